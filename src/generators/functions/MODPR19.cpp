#include "generators/functions/MODPR19.h"

#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "generators/template/AnswerBoxPresets.h"
#include "platform/RandomSource.h"

#include <cmath>
#include <cstdlib>

using generators::PageLine;
using generators::Step;

namespace MODPR19 {
namespace {

long long Power(long long b, int e)
{
    long long p = 1;
    for (int i = 0; i < e; ++i)
        p *= b;
    return p;
}

// 10^-1 to 10^-8: the bounds of |x| and the precision units below 0.1.
constexpr std::array<double, 9> kTenths = {1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8};

} // namespace

// The same page for every problem: the laws of logarithms, each base written one row lower.
const std::array<PageLine, 30> Generator::kExplanationPage = {
    PageLine::Markup("The problems in this section can be solved by using the basic laws of "
                     "logarithms.  For all positive real numbers b,c,q, and r "
                     "and all real numbers x, "
                     "where b <> 1 and c <> 1, these properties of logarithms "
                     "hold true:"),
    PageLine::Empty(),
    PageLine::Markup("(1) log (q\xF8r) = log q + log r"),
    PageLine::Markup("       b           b       b"),
    PageLine::Empty(),
    PageLine::Markup("(2) log (q/r) = log q - log r "),
    PageLine::Markup("       b           b       b"),
    PageLine::Empty(),
    PageLine::Markup("          x"),
    PageLine::Markup("(3) log (q ) = xlog q"),
    PageLine::Markup("       b           b"),
    PageLine::Empty(),
    PageLine::Markup("(4) log q = (log q) / (log b)"),
    PageLine::Markup("       b        c         c"),
    PageLine::Empty(),
    PageLine::Markup("(5) log 1 = 0"),
    PageLine::Markup("       b"),
    PageLine::Empty(),
    PageLine::Markup("(6) log b = 1"),
    PageLine::Markup("       b"),
    PageLine::Empty(),
    PageLine::Markup("     (log q)"),
    PageLine::Markup("(7) b    b   = q"),
    PageLine::Empty(),
    PageLine::Markup("Furthermore, logarithms with different bases can often be expressed as "
                     "logarithms with the same base when one base is equal to "
                     "another base raised to a power."),
    PageLine::Empty(),
    PageLine::Line("For example:"),
    PageLine::Empty(),
    PageLine::Line("   if log 14 = x, then log 14 = 2x."),
    PageLine::Line("         9                3"),
};

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {3, 42, 4, 37};
}

Step Generator::Construct()
{
    command = kCommandShowing;
    correctLetter = "";

    const int r = UniformInt(0, 4);
    const double u = platform::nextRandom();
    nFlag = r + 0.5 - u > 2;

    RandomInts(4, 5); // the first value goes unused
    m0 = randomInts[2] - 2;
    m = m0 == 0 ? 3 : m0;
    c = randomInts[3] + 2;
    bumpStep = randomInts[4] + 2;

    RandomDistinct(4, 8);
    b1 = distinctPicks[1] + 1;
    b2 = distinctPicks[2] + 1;
    base = distinctPicks[3] + 1;
    k = distinctPicks[4] - 5;
    if (k == 0)
        k = 1;

    // Whole powers, so that a product of exactly 1 (no finite solution) is found as such.
    productNum = Power(b1, std::max(k, 0)) * Power(b2, std::max(2 * m, 0));
    productDen = Power(b1, std::max(-k, 0)) * Power(b2, std::max(-2 * m, 0));
    if (productNum == productDen || k == 1 || k == -1)
        return Step::NewProblem;

    // x = c * den / (num - den): one division of two exact whole numbers.
    x = static_cast<double>(c * productDen) / static_cast<double>(productNum - productDen);
    // A solution that its box would show as 0 is not one the student could pick.
    if (x > 0 && Round5(x) == 0)
        return Step::NewProblem;
    return Step::ShowProblem;
}

std::string Generator::EquationText() const
{
    const std::string s1 = k > 0 ? "+" : "";
    const std::string s2 = m > 0 ? "+" : "";
    return "log (x+" + NumToStr(c) + ")=log x" + s1 + NumToStr(k) + "log" + " " + NumToStr(b1) +
           s2 + NumToStr(2 * m) + "log " + NumToStr(b2);
}

std::string Generator::BaseText() const
{
    const std::string b = NumToStr(base);
    return "   " + b + std::string(9, ' ') + b + std::string(6, ' ') + b + std::string(6, ' ') + b;
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintText("Solve for x:");
    PrintText("");
    PrintText(EquationText());
    PrintText(BaseText());

    // A negative x makes log x undefined: no solution, "None of the above".
    correctIndex = x > 0 ? 1 : 5;
    // A retry shows the boxes as they were, choice 1 as the clash rounds left it.
    if (command == kCommandTryAgain)
        return;
    choiceValues[1] = x;
    MakeLogDistractors();
}

bool Generator::HundredXIsWhole() const
{
    // 100x = 100 c den / (num - den).
    return (100 * c * productDen) % (productNum - productDen) == 0;
}

void Generator::MakeLogDistractors()
{
    RandomDistinct(3, 19);
    for (int i = 2; i <= 4; ++i) {
        int& o = offset[static_cast<size_t>(i)];
        o = distinctPicks[static_cast<size_t>(i - 1)] - 10;
        if (o == 1 && (nFlag || m0 == 0))
            o = i;
    }

    unit = 1;
    if (std::fabs(x) < 0.1)
        for (size_t n = 1; n <= 7; ++n)
            if (std::fabs(x) < kTenths[n])
                unit = kTenths[n + 1];

    fractionFlag = HundredXIsWhole() ? 0 : 1;

    for (int i = 2; i <= 4; ++i) {
        const double u = platform::nextRandom();
        choiceValues[static_cast<size_t>(i)] =
            unit * (x + offset[static_cast<size_t>(i)] + fractionFlag * i * (0.5 - u));
    }
    // With box E right, no choice is held fixed: all four keep away from 0 (the fifth value)
    // and from one another.
    choiceValues[5] = 0;
    SeparateNumericChoices();
}

std::string Generator::ChoiceText(int choice) const
{
    return PlainText(Round5(choiceValues[static_cast<size_t>(choice)]));
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return generators::kTwoColumnsTimes18;
}

} // namespace MODPR19
