/*
 * Builds the feedback dialog from a fixed layout in twips: a verdict picture box, two hidden
 * labels holding the correct and incorrect pictures, three message labels, and five wrapping
 * option buttons taken from a table. showFeedback copies a FeedbackState onto these controls. It
 * enables each button, copies the matching hidden picture into picResult, sets the verdict word
 * and its colour, and shows or hides the first two labels. A button click reports its 1-based
 * number through display::ChooseFeedbackOption and then ends the dialog as accepted. paintEvent
 * draws a two-line groove between the message side and the buttons, on top of the base painting.
 */
#include "shell/FeedbackWindow.h"

#include "display/Helpers.h"
#include "display/ProblemPictures.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/PictureStore.h"
#include "shell/WidgetLook.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The dialog and each picture label share this background, so the labels blend into the window.
const QColor kBackground(231, 231, 231);
const QColor kGrooveGrey(132, 132, 132);

// One option button: its caption, its top edge in twips and its font size in points. Every button
// shares the same left edge (3000), width (2175) and height (615).
struct Option {
    const char* caption; // exactly as stored: the blanks make the caption wrap where intended
    int top;
    double points;
};
constexpr Option kOptions[5] = {
    {"Try problem again", 400, 9.75},
    {"Try a Different   Problem", 1347, 9.75},
    {"See Explanation of Problem", 2309, 9.75},
    {"Return to PRACTICE MODE MENU", 3255, 8.25},
    {"        Return to          MAIN MENU", 4200, 9.75},
};

// Makes a 660 x 750 twip picture label. Index 0 leaves it empty, as picResult starts. Any positive
// index fills it from the Verdict picture set, after ProvideProblemPictures has registered that
// set.
QLabel* pictureLabel(QWidget* parent, const char* name, int left, int top, int index)
{
    QLabel* label = shell::makeLabel(parent, name, {}, parent->font(), left, top, 660, 750);
    shell::SetBackgroundColour(*label, kBackground);
    if (index > 0) {
        display::ProvideProblemPictures();
        label->setPixmap(QPixmap::fromImage(
            platform::pictureStore().picture(platform::PictureSet::Verdict, index)));
    }
    return label;
}

} // namespace

frmCorrect::frmCorrect(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmCorrect"));
    setWindowTitle(QStringLiteral(" "));
    shell::setClientSizeTwips(*this, 5460, 5145);
    shell::SetBackgroundColour(*this, kBackground);

    // picResult starts empty. The two verdict labels stay hidden and serve only as sources that
    // showFeedback copies from.
    picResult = pictureLabel(this, "picResult", 0, 600, 0);
    picCorrect = pictureLabel(this, "picCorrect", 600, 3360, display::kVerdictCorrect);
    picCorrect->hide();
    picIncorrect = pictureLabel(this, "picIncorrect", 1560, 3360, display::kVerdictIncorrect);
    picIncorrect->hide();

    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    lblInfo1 = shell::makeLabel(this, "lblInfo1", QStringLiteral("Your answer is:"),
                                platform::resolveFont("Arial", 12, true), 720, 600, 1935, 330,
                                centred);
    shell::SetTextColour(*lblInfo1, Qt::black);
    lblInfo2 = shell::makeLabel(this, "lblInfo2", {}, platform::resolveFont("Arial", 18, true),
                                720, 960, 1935, 495, centred);
    lblInfo3 = shell::makeLabel(this, "lblInfo3",
                                QStringLiteral("Please select one of the choices to the right"),
                                platform::resolveFont("MS Sans Serif", 12, true), 720, 1920,
                                1815, 1335);
    shell::SetTextColour(*lblInfo3, Qt::blue);

    for (int i = 0; i < 5; ++i) {
        const Option& option = kOptions[i];
        const QByteArray name = "cmdOption_" + QByteArray::number(i);
        QPushButton* button = shell::makeButton(
            this, name.constData(), QString::fromLatin1(option.caption),
            platform::resolveFont("MS Sans Serif", option.points, true), 3000, option.top, 2175,
            615, shell::Caption::Wraps);
        shell::useStandardColours(*button);
        // i is captured by value, so each button reports its own index rather than the loop's
        // final value.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption[static_cast<size_t>(i)] = button;
    }
}

void frmCorrect::Form_Load() { CenterForm(*this); }

void frmCorrect::showFeedback(const display::FeedbackState& state)
{
    // Exactly five flags are read, one per button, in table order.
    for (size_t i = 0; i < 5; ++i)
        cmdOption[i]->setEnabled(state.optionEnabled[i]);
    using Verdict = display::FeedbackState::Verdict;
    // With Verdict::None, picResult and lblInfo2 keep whatever they showed before; only the
    // enabled states and the visibility below change.
    if (state.verdict != Verdict::None) {
        const bool correct = state.verdict == Verdict::Correct;
        picResult->setPixmap((correct ? picCorrect : picIncorrect)->pixmap());
        lblInfo2->setText(correct ? QStringLiteral("Correct") : QStringLiteral("Incorrect"));
        // Correct and incorrect get different text colours, each written as a value in the byte
        // order bgrColour reads.
        shell::SetTextColour(*lblInfo2, platform::bgrColour(correct ? 0xFF0000 : 0x0000FF));
    }
    lblInfo1->setVisible(state.infoLabelsVisible);
    lblInfo2->setVisible(state.infoLabelsVisible);
}

void frmCorrect::cmdOption_Click(int index)
{
    // The number passed on runs from 1 to 5, not 0 to 4: button 0 reports 1.
    display::ChooseFeedbackOption(index + 1);
    // The choice is recorded first; done(Accepted) then ends the modal run the caller started.
    done(QDialog::Accepted);
}

void frmCorrect::paintEvent(QPaintEvent* event)
{
    // The base painting runs first, so the lines drawn afterwards lie over the filled background.
    platform::NoCloseDialog::paintEvent(event);
    // The groove between the message and the options.
    QPainter painter(this);
    const auto px = [](int twips) { return platform::twipsToPixels(twips); };
    painter.setPen(QPen(kGrooveGrey, 2));
    painter.drawLine(px(2760), px(240), px(2760), px(4920));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(px(2730), px(240), px(2730), px(4080));
}
