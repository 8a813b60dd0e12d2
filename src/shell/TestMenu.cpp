/*
 * Provides the test menu dialog and the text parsing behind its count boxes. The student picks a
 * test over all areas or over chosen areas, and the matching count boxes appear with the
 * catalogue's maximum beside each. Start Test reads the boxes with TypedCount and stores them in
 * gAreaProblemCount. It then sets gTestKind and gTestLength and accepts only in range; otherwise
 * it shows a message and stays open. Return to Main Menu sets gReturnToMainMenu and accepts.
 * WrapRadioButton draws its caption wrapped beside the indicator.
 */
#include "shell/TestMenu.h"

#include "display/Helpers.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ProductInfo.h"
#include "platform/WrapButton.h"
#include "shell/Catalogue.h"
#include "shell/ProblemTypes.h"
#include "session/SessionState.h"
#include "shell/WidgetLook.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

const QColor kBackground(255, 255, 192);

// Index 0 is empty because the boxes count from 1.
constexpr std::array<const char*, 5> kDescriptions = {
    "", "From: All problem set areas", "Systems of Equations and Determinants",
    "Polynomials and Rational Functions", "Advanced Functions and Conics"};

// "(Max: n)" beside box 1 (all the types) and boxes 2-4 (the types of areas 1-3).
QString MaximumText(size_t box)
{
    // Box 3, for example, counts the types of area 2; box 1 counts every type.
    int count = 0;
    for (const ProblemType& row : ProblemTypes())
        if (box == 1 || static_cast<size_t>(row.area) == box - 1)
            ++count;
    return QStringLiteral("(Max: %1)").arg(count);
}

QFont TextFont(double points = 9.75)
{
    return platform::resolveFont("MS Sans Serif", points, true);
}

QString TestTitle() { return QString::fromLatin1(platform::kProgramTitle) + " Test"; }

} // namespace

// Reads the number at the start of the text and ignores what follows: "-12abc" gives -12, "2.5e1x"
// gives 25 and "abc" gives 0.
double TypedNumber(const QString& text)
{
    std::string s;
    // Blanks, tabs and newlines are dropped wherever they stand, so "1 2" reads as 12. Non-ASCII
    // characters become '?', which ends the number.
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?');

    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string number;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        number.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            number.push_back(s[i++]);
            digits = true;
        }
    }
    // A point with no digits, as in "." or "-.", reads as 0.
    if (!digits)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        size_t start = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            exponent.push_back(s[j++]);
        // "3e" or "3e+" keeps the 3 and drops the unfinished exponent.
        if (j > start)
            number += exponent;
    }
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // For a value a double cannot hold, a negative exponent gives 0 and any other gives infinity.
    // The sign is still applied after.
    if (error == std::errc::result_out_of_range)
        value = number.find("e-") != std::string::npos ? 0 : HUGE_VAL;
    return negative ? -value : value;
}

int TypedCount(const QString& text)
{
    // Example: 2.5 gives 2, 3.5 gives 4 and 12.6 gives 13.
    double whole = std::nearbyint(TypedNumber(text)); // halves to even
    // Written as a negation so that anything not within plus or minus 32767, infinity included,
    // gives kTypedCountOutOfRange.
    if (!(std::fabs(whole) <= 32767))
        return kTypedCountOutOfRange;
    return static_cast<int>(whole);
}

void WrapRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The indicator keeps the style's size but is centred vertically, so it sits by the middle of
    // wrapped text.
    QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    indicator.moveTop((height() - indicator.height()) / 2);
    option.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    // The text starts 5 pixels right of the indicator and wraps in the rest of the widget.
    QRect textArea = rect().adjusted(indicator.right() + 5, 0, 0, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame surrounds the wrapped text's bounds, not the whole widget.
        focus.rect = painter.boundingRect(textArea, Qt::AlignLeft | Qt::AlignVCenter |
                                                        Qt::TextWordWrap, text());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The whole widget takes clicks, so a click on any line of wrapped text selects the button.
bool WrapRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

frmTestMnu2::frmTestMnu2(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmTestMnu2"));
    setWindowTitle(QStringLiteral("Test Menu"));
    buildControls();
}

void frmTestMnu2::buildControls()
{
    // Fixed size given in twips and converted to pixels.
    setFixedSize(platform::twipsToPixels(9405), platform::twipsToPixels(7125));
    shell::SetBackgroundColour(*this, kBackground);
    setFont(TextFont());

    auto makeFrame = [this](const char* name, const char* caption) {
        auto* frame = new QGroupBox(QString::fromLatin1(caption), this);
        frame->setObjectName(QLatin1String(name));
        frame->setFont(TextFont());
        shell::SetBackgroundColour(*frame, kBackground);
        return frame;
    };
    Frame1 = makeFrame("Frame1", "Type of Test");
    platform::placeTwips(*Frame1, 1920, 390, 5175, 1695);
    // optTest counts from 1, and slot 0 stays unused.
    optTest[1] = new WrapRadioButton(
        QStringLiteral("Do problems randomly selected from all problem set areas"), Frame1);
    platform::placeTwips(*optTest[1], 360, 360, 4335, 495);
    optTest[2] = new WrapRadioButton(
        QStringLiteral("Do problems randomly selected from specific problem set areas"), Frame1);
    platform::placeTwips(*optTest[2], 360, 960, 4455, 495);
    for (int i = 1; i <= 2; ++i) {
        optTest[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optTest_%1").arg(i));
        connect(optTest[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                &frmTestMnu2::optTest_Click);
    }

    Frame2 = makeFrame("Frame2", "Number of Problems in Test");
    platform::placeTwips(*Frame2, 1200, 2400, 6615, 3015);
    // Each of the four boxes gets a description, an edit box and a maximum label named with its
    // index. Their places are set in Form_Load.
    for (size_t i = 1; i <= 4; ++i) {
        lblProbSetDesc[i] = shell::MakeLabel(Frame2, "lblProbSetDesc",
                                             QString::fromLatin1(kDescriptions[i]), TextFont(),
                                             false);
        lblProbSetDesc[i]->setObjectName(QStringLiteral("lblProbSetDesc_%1").arg(i));
        txtNumProbs[i] = new QLineEdit(Frame2);
        txtNumProbs[i]->setObjectName(QStringLiteral("txtNumProbs_%1").arg(i));
        txtNumProbs[i]->setFont(TextFont());
        lblNumProbsMax[i] = shell::MakeLabel(Frame2, "lblNumProbsMax",
                                             MaximumText(i), TextFont(), false);
        lblNumProbsMax[i]->setObjectName(QStringLiteral("lblNumProbsMax_%1").arg(i));
    }

    cmdStart = new platform::WrapButton(QStringLiteral("Start Test"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setFont(TextFont(12));
    shell::SetBackgroundColour(*cmdStart, QColor(128, 255, 255));
    platform::placeTwips(*cmdStart, 1920, 5880, 1575, 735);
    cmdMenu = new platform::WrapButton(QStringLiteral("Return to Main Menu"), this);
    cmdMenu->setObjectName(QStringLiteral("cmdMenu"));
    cmdMenu->setFont(TextFont(12));
    shell::SetBackgroundColour(*cmdMenu, QColor(255, 192, 192));
    platform::placeTwips(*cmdMenu, 5280, 5880, 1695, 735);

    connect(cmdStart, &QPushButton::clicked, this, &frmTestMnu2::cmdStart_Click);
    connect(cmdMenu, &QPushButton::clicked, this, &frmTestMnu2::cmdMenu_Click);
}

void frmTestMnu2::Form_Load()
{
    CenterForm(*this);
    for (size_t i = 1; i <= 2; ++i) {
        // A checked auto-exclusive radio button cannot be unchecked by setChecked(false), so
        // exclusivity is turned off around the reset.
        optTest[i]->setAutoExclusive(false);
        optTest[i]->setChecked(false);
        optTest[i]->setAutoExclusive(true);
    }
    // Box 1 stands on its own row. Boxes 2-4 are 700 twips apart, so box 4's edit box sits at 675
    // + 1400 = 2075.
    platform::placeTwips(*lblProbSetDesc[1], 520, 1000, 3000, 250);
    platform::placeTwips(*txtNumProbs[1], 3800, 975, 500, 300);
    platform::placeTwips(*lblNumProbsMax[1], 4700, 1000, 1200, 250);
    for (int i = 2; i <= 4; ++i) {
        auto k = static_cast<size_t>(i);
        int step = 700 * (i - 2);
        platform::placeTwips(*lblProbSetDesc[k], 250, 700 + step, 4200, 250);
        platform::placeTwips(*txtNumProbs[k], 4500, 675 + step, 500, 300);
        platform::placeTwips(*lblNumProbsMax[k], 5100, 700 + step, 1200, 250);
    }
    for (size_t i = 1; i <= 4; ++i) {
        lblProbSetDesc[i]->hide();
        txtNumProbs[i]->hide();
        lblNumProbsMax[i]->hide();
    }
    // setChecked emits no clicked signal, so optTest_Click is called directly to show box 1 alone.
    optTest[1]->setChecked(true);
    optTest_Click();
    // Reset so the host sees no test unless Start Test accepts, and no return request unless the
    // menu button sets it.
    gTestLength = 0;
    gReturnToMainMenu = 0;
}

void frmTestMnu2::optTest_Click() { UpdateAreaInputs(); }

void frmTestMnu2::UpdateAreaInputs()
{
    bool allAreas = optTest[1]->isChecked();
    for (size_t i = 1; i <= 4; ++i) {
        // Box 1 shows exactly when the all-areas option is checked, and boxes 2-4 exactly when it
        // is not.
        bool shown = (i == 1) == allAreas;
        lblProbSetDesc[i]->setVisible(shown);
        txtNumProbs[i]->setVisible(shown);
        lblNumProbsMax[i]->setVisible(shown);
    }
}

void frmTestMnu2::cmdStart_Click()
{
    gTestKind = optTest[2]->isChecked() ? 2 : 1;
    const QString rangeMessage =
        QStringLiteral("The number of problems in the test must be between 1 and ") +
        QString::number(gProblemTypeCount);

    if (gTestKind == 1) {
        // Text such as "12.5" gives 12, and a blank box gives 0.
        int count = TypedCount(txtNumProbs[1]->text());
        // Text beyond the count range is stored as 0.
        gAreaProblemCount[1] =
            count == kTypedCountOutOfRange ? 0 : static_cast<std::int16_t>(count);
        // Outside 1 to gProblemTypeCount, the dialog stays open with the range message.
        if (count >= 1 && count <= gProblemTypeCount) {
            gTestLength = static_cast<std::int16_t>(count);
            accept();
        } else {
            platform::showMessage(rangeMessage, TestTitle());
        }
        return;
    }

    bool eachInRange = true;
    int total = 0;
    for (size_t area = 1; area <= 3; ++area) {
        // Area k reads box k + 1.
        int count = TypedCount(txtNumProbs[area + 1]->text());
        gAreaProblemCount[area] =
            count == kTypedCountOutOfRange ? 0 : static_cast<std::int16_t>(count);
        // A blank box reads as 0 and is allowed: that area adds no problems.
        if (count < 0 || count > gAreaTypeCount[area])
            eachInRange = false;
        total += count;
    }
    if (!eachInRange) {
        platform::showMessage(QStringLiteral("An invalid number of problems was entered for one "
                                             "or more problem set areas"),
                              TestTitle());
        return;
    }
    // Example: 3, 0 and 2 give a test of 5 problems.
    gTestLength = static_cast<std::int16_t>(total);
    // The total must also lie from 1 to gProblemTypeCount, so all boxes at 0 give the range
    // message.
    if (total >= 1 && total <= gProblemTypeCount)
        accept();
    else
        platform::showMessage(rangeMessage, TestTitle());
}

void frmTestMnu2::cmdMenu_Click()
{
    // The host reads this after the modal run ends and returns to the main menu instead of running
    // a test.
    gReturnToMainMenu = 1;
    accept();
}
