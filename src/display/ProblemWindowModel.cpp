#include "display/ProblemWindowModel.h"

#include "display/ImageSurface.h"
#include "platform/Geometry.h"
#include "session/SessionState.h"

namespace display {
namespace {

const QColor kAnswerBoxColour(128, 255, 255);
const QColor kExplanationColour(192, 255, 255);

// The view given to setProblemWindowView; while it is null, problemWindowChanged does nothing.
ProblemWindowView* gView = nullptr;

} // namespace

void PictureBox::design(Units units, bool withBorder, const QColor& colour)
{
    units_ = units;
    border = withBorder;
    background_ = colour;
    surface().setBackground(colour);
}

QRect PictureBox::pixelRect() const
{
    // Twips boxes convert each value with twipsToPixels and pixel boxes only round; width and
    // height are converted on their own, not taken from the converted right and bottom edges.
    if (units_ == Units::Twips)
        return QRect(platform::twipsToPixels(place.left()), platform::twipsToPixels(place.top()),
                     platform::twipsToPixels(place.width()),
                     platform::twipsToPixels(place.height()));
    return QRect(platform::roundPixel(place.left()), platform::roundPixel(place.top()),
                 platform::roundPixel(place.width()), platform::roundPixel(place.height()));
}

QSize PictureBox::innerSize() const
{
    // The border takes kBoxBorder on each side, so picGraphExp, 200 x 200 pixels with a border,
    // draws on 196 x 196; expandedTo keeps a box smaller than its border at 0 x 0 instead of a
    // negative size.
    const int inset = border ? 2 * kBoxBorder : 0;
    return pixelRect().size().shrunkBy(QMargins(0, 0, inset, inset)).expandedTo(QSize(0, 0));
}

Surface& PictureBox::surface() const
{
    if (surface_)
        return *surface_;
    if (!standIn_)
        standIn_ = std::make_unique<ImageSurface>(innerSize().expandedTo(QSize(1, 1)), background_);
    return *standIn_;
}

void PictureBox::installSurface(Surface* replacement)
{
    // Only a raw pointer is kept: the caller must keep the replacement alive while it is
    // installed.
    surface_ = replacement;
    surface().setBackground(background_);
}

void PictureBox::fitSurface() { surface().resize(innerSize()); }

ProblemWindowModel::ProblemWindowModel()
{
    for (PictureBox& box : picAnswer)
        box.design(PictureBox::Units::Twips, true, kAnswerBoxColour);
    for (PictureBox& box : picGalleryImage)
        box.design(PictureBox::Units::Twips, false, Qt::white);
    picGraph.design(PictureBox::Units::Twips, true, Qt::white);
    for (PictureBox& box : picGraph2D)
        box.design(PictureBox::Units::Twips, true, Qt::white);
    PicGraph2.design(PictureBox::Units::Twips, true, Qt::white);
    picExpWindowMain.design(PictureBox::Units::Pixels, false, kExplanationColour);
    // The heading pictures are white: the strip is white around them.
    picExpWindowHeading.design(PictureBox::Units::Pixels, false, Qt::white);
    picExpWindowScrolling.design(PictureBox::Units::Pixels, false, kExplanationColour);
    picGraphExp.design(PictureBox::Units::Pixels, true, Qt::white);
    reset();
}

std::vector<PictureBox*> ProblemWindowModel::boxes()
{
    std::vector<PictureBox*> all;
    // Index 0 of each array is left out, so reset and uninstallSurfaces never touch it.
    for (size_t i = 1; i <= 5; ++i)
        all.push_back(&picAnswer[i]);
    for (size_t i = 1; i <= 2; ++i)
        all.push_back(&picGalleryImage[i]);
    all.push_back(&picGraph);
    for (size_t i = 1; i <= 5; ++i)
        all.push_back(&picGraph2D[i]);
    all.push_back(&PicGraph2);
    for (PictureBox* box : {&picExpWindowMain, &picExpWindowHeading, &picExpWindowScrolling,
                            &picGraphExp})
        all.push_back(box);
    return all;
}

void ProblemWindowModel::reset()
{
    for (PictureBox* box : boxes())
        box->visible = false;
    galleryPicture.fill(0);
    picGraph.place = QRectF(340, 40, 200, 200);
    picExpWindowMain.place = QRectF(kExpAreaLeft, kExpAreaTop, kExpAreaWidth, kExpAreaHeight);
    picExpWindowHeading.place = QRectF(kExpAreaLeft, kExpAreaTop, kExpAreaWidth, 4 * 25 + 8);
    picExpWindowScrolling.place = QRectF(0, 0, kExpAreaWidth, kExpAreaHeight);
    picGraphExp.place = QRectF(8, 4, 200, 200);
    for (PictureBox* box : boxes())
        box->fitSurface();
    vScrollExpWindow = ScrollBarState{};
    // The scroll bar lies along the area's right edge: x 20 + 632 - 17 = 635, from y 45, for 520
    // pixels.
    vScrollExpWindow.place =
        QRect(kExpAreaLeft + kExpAreaWidth - kScrollBarWidth, kExpAreaTop, kScrollBarWidth,
              kExpAreaHeight);
    lblSelectBestVisible = false;
    lblPracticeResultsVisible = false;
    lblPracticeResultsText.clear();
    cmdProceedVisible = false;
    cmdExpNavigateVisible.fill(false);
    feedback = FeedbackState{};
}

void ProblemWindowModel::uninstallSurfaces()
{
    for (PictureBox* box : boxes())
        box->installSurface(nullptr);
}

ProblemWindowModel& problemWindow()
{
    // Lives for the whole run (never destroyed after the application's end).
    static auto* model = new ProblemWindowModel;
    return *model;
}

void setProblemWindowView(ProblemWindowView* view) { gView = view; }
ProblemWindowView* problemWindowView() { return gView; }

void problemWindowChanged()
{
    if (gView)
        gView->showState();
}

void ChooseFeedbackOption(int nextAction)
{
    gNextAction = nextAction;
    // Only option 1 marks a retry; ChooseFeedbackOption(3), for example, sets gNextAction to 3 and
    // gRetryingProblem to 0, so ShowPracticeResult counts the next answer. The flag set next ends
    // RunFeedbackWindow's wait when no view is registered.
    gRetryingProblem = nextAction == 1 ? 1 : 0;
    problemWindow().feedback.optionChosen = true;
}

} // namespace display
