/*
 * Builds and runs the two-page test results dialog, and a picture box that draws texts placed in
 * its own scale. ShowTestResults makes a fresh dialog and calls Form_Load, which places every
 * control, shows the first page and loads the skill categories. It then calls Form_Activate, which
 * fills the problem list and summary and leaves the totals in gTestAttempted and gTestCorrect, and
 * runs the dialog modally. Proceed computes the skill results from the categories Form_Load
 * loaded, so Form_Load must come first. Either second-page button records a choice in
 * gShowResultsAgain and accepts the dialog.
 */
#include "shell/TestResults.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ListChoice.h"
#include "platform/ProductInfo.h"
#include "platform/WrapButton.h"
#include "session/SessionState.h"
#include "shell/WidgetLook.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

namespace {

const QColor kBackground(255, 255, 192);

QFont LabelFont() { return platform::resolveFont("MS Sans Serif", 9.75, true); }

QLabel* MakeBlueLabel(QWidget* parent, const char* name, const char* text, const QFont& font,
                      bool centred = true)
{
    QLabel* label = shell::MakeLabel(parent, name, QString::fromLatin1(text), font, centred);
    shell::SetTextColour(*label, Qt::blue);
    return label;
}

platform::WrapButton* MakeButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new platform::WrapButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(platform::resolveFont("MS Sans Serif", 8.25, true));
    shell::SetBackgroundColour(*button, QColor(128, 255, 255));
    return button;
}

} // namespace

// A sunken panel two pixels wide: contentsRect, which pixelAt and paintEvent measure from, is the
// area inside this border.
TextPictureBox::TextPictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void TextPictureBox::setScale(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    update();
}

// One scale unit becomes one twip, measured on the inner size at the time of the call. With 15
// twips to the pixel, an inner width of 580 pixels gives a scale width of 8700. The box must
// already be placed, and a later resize keeps the old twip count.
void TextPictureBox::setTwipScale()
{
    QSize inner = contentsRect().size();
    setScale(0, 0, inner.width() * platform::kTwipsPerPixel,
             inner.height() * platform::kTwipsPerPixel);
}

void TextPictureBox::setTexts(std::vector<PlacedText> texts)
{
    texts_ = std::move(texts);
    update();
}

// A zero width or height means no scale was set, and the point is taken as a pixel offset.
// Otherwise each axis is mapped proportionally. For the summary's scale (-0.5, -1, 30.5, 4.5) and
// an inner size of 300 by 60, the point (0, -0.6) lands about 5 pixels right of the inner left
// edge and about 5 pixels down.
QPoint TextPictureBox::pixelAt(double x, double y) const
{
    QRect inner = contentsRect();
    if (width_ == 0 || height_ == 0)
        return inner.topLeft() + QPoint(platform::roundPixel(x), platform::roundPixel(y));
    return inner.topLeft() +
           QPoint(platform::roundPixel((x - left_) / width_ * inner.width()),
                  platform::roundPixel((y - top_) / height_ * inner.height()));
}

// Texts are drawn in the WindowText colour, so SetTextColour decides their colour. Clipping keeps
// them off the border. pixelAt gives a text's top, while drawText takes a baseline, so the font's
// ascent is added.
void TextPictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    int ascent = painter.fontMetrics().ascent();
    for (const PlacedText& placed : texts_)
        painter.drawText(pixelAt(placed.x, placed.y) + QPoint(0, ascent),
                         platform::toQString(placed.text));
}

frmTestResults::frmTestResults(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmTestResults"));
    buildControls();
}

void frmTestResults::buildControls()
{
    setFixedSize(platform::twipsToPixels(9375), platform::twipsToPixels(7095));
    shell::SetBackgroundColour(*this, kBackground);

    // First page.
    Label2 =
        MakeBlueLabel(this, "Label2", "Test Results", platform::resolveFont("Arial", 20.25, true));
    // The left, top, width and height of a heading, in twips within the dialog.
    struct Heading {
        const char* text;
        int left, top, width, height;
        bool centred;
    };
    static constexpr std::array<Heading, 6> kHeadings = {{
        {" Test     Prob. ", 360, 960, 795, 495, true},
        {"Problem Type #", 1170, 960, 900, 525, true},
        {"Problem Type Description", 2370, 1200, 2865, 345, false},
        {"Your Answer", 5865, 960, 945, 570, true},
        {" Correct Answer", 6870, 960, 975, 525, true},
        {" Correct? ", 7935, 1200, 1035, 255, true},
    }};
    for (size_t i = 0; i < kHeadings.size(); ++i) {
        const Heading& h = kHeadings[i];
        // Every heading is made under one name and then renamed with its index, so the six labels
        // get distinct object names, Label1_0 to Label1_5.
        Label1[i] = MakeBlueLabel(this, "Label1", h.text, LabelFont(), h.centred);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        platform::placeTwips(*Label1[i], h.left, h.top, h.width, h.height);
    }
    List1 = new platform::KeepsChoice<QListWidget>(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(platform::resolveFont("Courier New", 11.25, true));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label5 =
        MakeBlueLabel(this, "Label5", "Test Summary", platform::resolveFont("Arial", 15.75, true));
    picSummary = new TextPictureBox(this);
    picSummary->setObjectName(QStringLiteral("picSummary"));
    shell::SetBackgroundColour(*picSummary, QColor(192, 255, 192));
    picSummary->setFont(platform::resolveFont("Courier New", 12, true));
    cmdProceed = MakeButton(this, "cmdProceed", "Proceed");

    // Second page.
    Label3 = MakeBlueLabel(this, "Label3", "Analysis of Test Results",
                           platform::resolveFont("Arial", 20.25, true));
    static constexpr std::array<Heading, 4> kSkillHeadings = {{
        {"Skill Category", 1080, 895, 2055, 255, true},
        {"# of Probs in Test", 4740, 700, 1365, 525, true},
        {"Number Correct", 6600, 700, 900, 525, true},
        {"Pct. Correct", 7680, 700, 975, 525, true},
    }};
    for (size_t i = 0; i < kSkillHeadings.size(); ++i) {
        const Heading& h = kSkillHeadings[i];
        Label4[i] = MakeBlueLabel(this, "Label4", h.text, LabelFont());
        Label4[i]->setObjectName(QStringLiteral("Label4_%1").arg(i));
        platform::placeTwips(*Label4[i], h.left, h.top, h.width, h.height);
    }
    picSkillResults = new TextPictureBox(this);
    picSkillResults->setObjectName(QStringLiteral("picSkillResults"));
    shell::SetBackgroundColour(*picSkillResults, Qt::white);
    shell::SetTextColour(*picSkillResults, Qt::black);
    picSkillResults->setFont(platform::resolveFont("MS Sans Serif", 12, true));
    Label6 = MakeBlueLabel(this, "Label6",
                           "Each skill category consists of various problem types, as follows:",
                           LabelFont());
    picSkillSummary = new TextPictureBox(this);
    picSkillSummary->setObjectName(QStringLiteral("picSkillSummary"));
    shell::SetBackgroundColour(*picSkillSummary, QColor(255, 224, 192));
    shell::SetTextColour(*picSkillSummary, Qt::black);
    picSkillSummary->setFont(LabelFont());
    cmdMainMenu = MakeButton(this, "cmdMainMenu", " Return to Main Menu");
    cmdShowAgain = MakeButton(this, "cmdShowAgain", "  Show Test Results Again");
    setCancelButton(cmdMainMenu);

    connect(cmdProceed, &QPushButton::clicked, this, &frmTestResults::cmdProceed_Click);
    connect(cmdMainMenu, &QPushButton::clicked, this, &frmTestResults::cmdMainMenu_Click);
    connect(cmdShowAgain, &QPushButton::clicked, this, &frmTestResults::cmdShowAgain_Click);
}

// Both pages' controls share the dialog's area. What was placed for the second page stays hidden
// until showPage(2).
void frmTestResults::Form_Load()
{
    setWindowTitle(QString::fromLatin1(platform::kProgramTitle));
    CenterForm(*this);
    platform::placeTwips(*Label2, 3000, 120, 2535, 495);
    platform::placeTwips(*List1, 240, 1560, 8775, 3200);
    platform::placeTwips(*Label5, 3500, 4850, 2415, 375);
    platform::placeTwips(*picSummary, 2800, 5200, 3900, 1000);
    // On this scale, the summary's three texts at y -0.6, 0.8 and 2 fall inside the 4.5-unit
    // height that starts at -1.
    picSummary->setScale(-0.5, -1, 30.5, 4.5);
    platform::placeTwips(*cmdProceed, 3900, 6350, 1575, 615);
    platform::placeTwips(*Label3, 2040, 120, 4935, 525);
    platform::placeTwips(*picSkillResults, 240, 1175, 8775, 2200);
    // setTwipScale reads the inner size, so it has to come after placeTwips.
    picSkillResults->setTwipScale();
    platform::placeTwips(*Label6, 600, 3950, 8400, 255);
    platform::placeTwips(*picSkillSummary, 550, 4260, 8400, 1950);
    picSkillSummary->setTwipScale();
    platform::placeTwips(*cmdMainMenu, 2600, 6350, 1575, 615);
    platform::placeTwips(*cmdShowAgain, 5300, 6350, 1575, 615);
    showPage(1);
    SkillCategories = LoadSkillCategories();
}

// A page number other than 1 or 2 hides the controls of both pages.
void frmTestResults::showPage(int page)
{
    const std::initializer_list<QWidget*> first = {Label2, List1, Label5, picSummary, cmdProceed};
    const std::initializer_list<QWidget*> second = {Label3, picSkillResults, Label6,
                                                    picSkillSummary, cmdMainMenu, cmdShowAgain};
    for (QWidget* w : first)
        w->setVisible(page == 1);
    for (QLabel* label : Label1)
        label->setVisible(page == 1);
    for (QWidget* w : second)
        w->setVisible(page == 2);
    for (QLabel* label : Label4)
        label->setVisible(page == 2);
    // Proceed took the focus away with it: the page brought up in its place gets it, on its
    // first button in the tab order, so that Enter and the focus mark work without a Tab.
    if (page == 2)
        cmdMainMenu->setFocus();
}

// isHidden reflects the page that was chosen even before the dialog is on screen, while isVisible
// would stay false until then.
bool frmTestResults::onFirstPage() const { return !List1->isHidden(); }

void frmTestResults::Form_Activate()
{
    // Clearing first lets a second call rebuild the rows instead of adding them again.
    List1->clear();
    int correct = 0;
    // Problems and answers are indexed from 1 to gTestProblemCount. A count of 0 leaves the list
    // empty, with 0 correct. For example, 10 problems with 7 matching answers give correct = 7.
    for (int i = 1; i <= gTestProblemCount; ++i) {
        auto n = static_cast<size_t>(i);
        List1->addItem(platform::toQString(TestResultRow(i)));
        if (gTestGivenAnswers[n] == gTestCorrectAnswers[n])
            ++correct;
    }
    platform::ShowNoChoice(*List1);
    std::array<std::string, 3> summary = TestSummaryTexts(gTestProblemCount, correct);
    picSummary->setTexts({{0, -0.6, summary[0]}, {0, 0.8, summary[1]}, {0, 2, summary[2]}});
    // The totals are narrowed to 16 bits for the globals.
    gTestAttempted = static_cast<std::int16_t>(gTestProblemCount);
    gTestCorrect = static_cast<std::int16_t>(correct);
}

void frmTestResults::cmdProceed_Click()
{
    // The results depend on SkillCategories, which is loaded in Form_Load.
    SkillResults = ComputeSkillResults(SkillCategories);
    showPage(2);
    picSkillResults->setTexts(SkillResultTexts(SkillCategories, SkillResults));

    std::vector<PlacedText> legend;
    // The line height is the drawing font's pixel height in twips, so the legend lines do not
    // overlap. A 16-pixel height at 15 twips per pixel puts the lines at 70, 310, 550 and so on.
    int lineTwips = picSkillSummary->fontMetrics().height() * platform::kTwipsPerPixel;
    for (size_t k = 0; k < kSkillLegend.size(); ++k)
        legend.push_back({0, 70.0 + lineTwips * static_cast<double>(k), kSkillLegend[k]});
    picSkillSummary->setTexts(std::move(legend));
}

void frmTestResults::cmdMainMenu_Click()
{
    gShowResultsAgain = 0;
    accept();
}

void frmTestResults::cmdShowAgain_Click()
{
    gShowResultsAgain = 1;
    accept();
}

// A local dialog, so each call starts again from the first page and the dialog is destroyed once
// runModal returns.
void ShowTestResults()
{
    frmTestResults results;
    results.Form_Load();
    results.Form_Activate();
    platform::interaction().runModal(results);
}
