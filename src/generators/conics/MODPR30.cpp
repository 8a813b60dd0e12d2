/*
 * Builds one graph-matching problem. Construct draws signed coefficients and a graph kind, then
 * one of three builders fills the four choice equations. The builders share the coefficients c,
 * the terms t, the term count, the left count and the term order, and each call of
 * BuildConicEquation prints their current state. The builders change c between choices, so the
 * order of their steps decides which choice has which shape, and the kind decides correctIndex.
 * Statement plots the kind through PlotGraphKind, and ExplanationBody steps through kPages,
 * drawing each sample and waiting between pages.
 */
#include "generators/conics/MODPR30.h"

#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"

#include <cmath>
#include <cstdlib>

using display::GraphPicture;
using generators::PageLine;
using generators::Step;

namespace MODPR30 {
namespace {

constexpr std::uint32_t kRed = 255;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kLightYellow = 0x80FFFF;

// x = ±0.3 √(2y² + 4): the hyperbola of the graphs and of the explanation.
double HyperbolaBranch(double t) { return 0.3 * std::sqrt(2 * t * t + 4); }

// The raised-two text that the builders append to squared letters; ChoiceText turns superscript
// codes into markup.
const std::string kSquared = GlyphText(GlyphSup2);

// The page texts, each equation with the superscript-two code after its squared letters.
constexpr std::array<PageLine, 5> kCirclePage = {
    PageLine::Markup("This conic section is a circle."),
    PageLine::Empty(),
    PageLine::Line("Its basic equation is:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("x\x91+y\x91=(radius)\x91"),
};
constexpr std::array<PageLine, 5> kParabolaPage = {
    PageLine::Markup("This conic section is a parabola."),
    PageLine::Empty(),
    PageLine::Line("Its basic equation is:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("x\x91 = Ay or y\x91 = Ax"),
};
constexpr std::array<PageLine, 5> kEllipsePage = {
    PageLine::Markup("This conic section is an ellipse."),
    PageLine::Empty(),
    PageLine::Line("Its basic equation is:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("x\x91/A\x91 + y\x91/B\x91 = 1"),
};
constexpr std::array<PageLine, 7> kHyperbolaPage = {
    PageLine::Markup("This conic section is a hyperbola."),
    PageLine::Empty(),
    PageLine::Line("Its basic equation is:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("x\x91/A\x91 - y\x91/B\x91 = 1, or"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("y\x91/A\x91 - x\x91/B\x91 = 1"),
};

} // namespace

// This order is the order of the explanation's pages.
const std::array<ConicPage, 4> Generator::kPages = {{
    {ConicPage::Sample::Circle, kCirclePage},
    {ConicPage::Sample::Parabola, kParabolaPage},
    {ConicPage::Sample::Ellipse, kEllipsePage},
    {ConicPage::Sample::Hyperbola, kHyperbolaPage},
}};

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {1, 24, 4, 37};
}

Step Generator::Construct()
{
    correctLetter = "";
    // Magnitudes first: each of c1-c5 is one more than its draw.
    RandomInts(5, 9);
    for (size_t i = 1; i <= 5; ++i)
        c[i] = 1 + randomInts[i];
    // One pick from 1 to 9. Kinds 1-4 are parabolas, 5-6 hyperbolas, and 7-9 the two ellipses and
    // the circle, as both the branches below and PlotGraphKind treat them.
    RandomDistinct(1, 9);
    graphKind = distinctPicks[1];
    // Each coefficient is then multiplied by 2r - 1 from a second draw: r = 0 flips its sign and r
    // = 1 keeps it.
    RandomInts(5, 2);
    for (size_t i = 1; i <= 5; ++i)
        c[i] = (2 * randomInts[i] - 1) * c[i];

    if (graphKind <= 4)
        BuildParabolaChoices();
    else if (graphKind <= 6)
        BuildHyperbolaChoices();
    else
        BuildEllipseChoices();
    return Step::ShowProblem;
}

void Generator::DrawLeftCount()
{
    // L runs from 1 to N; at N every term is on the left and the right side is 0.
    RandomDistinct(1, termCount);
    leftCount = distinctPicks[1];
}

void Generator::DrawTermOrder()
{
    // A full ordering of terms 1..N; BuildConicEquation puts the first L of them left of the
    // equals sign.
    RandomDistinct(termCount, termCount);
    for (size_t p = 1; p <= static_cast<size_t>(termCount); ++p)
        termOrder[p] = distinctPicks[p];
}

// All four share the term order and the split: they differ only in letters and signs.
void Generator::BuildParabolaChoices()
{
    // Kind k's curve opens the way choice k does, so the kind is the answer's index.
    correctIndex = graphKind;
    termCount = 3;
    t = {"", "y" + kSquared, "x", "", ""};
    DrawLeftCount();
    DrawTermOrder();
    // c1 y² + c2 x + c3 = 0 gives x = -(c1/c2) y² - c3/c2. Opposite signs make the y² factor
    // positive, which opens right like kind 1's x = 0.7y² - 5. E.g. c1 = 3, c2 = 2 becomes c1 =
    // -3, so x = 1.5y² - c3/2.
    if (c[1] * c[2] > 0)
        c[1] = -c[1];
    choiceTexts[1] = BuildConicEquation(); // opens right
    c[2] = -c[2];
    choiceTexts[2] = BuildConicEquation(); // opens left
    // The same signs as choice 2 give y = -(c1/c2) x² - c3/c2 with a negative factor, which is why
    // this choice opens down.
    t[1] = "x" + kSquared;
    t[2] = "y";
    choiceTexts[3] = BuildConicEquation(); // opens down
    c[1] = -c[1];
    choiceTexts[4] = BuildConicEquation(); // opens up
}

void Generator::BuildHyperbolaChoices()
{
    // Both hyperbola kinds put the matching equation first.
    correctIndex = 1;
    termCount = 3;
    t = {"", "y" + kSquared, "x" + kSquared, "", ""};
    DrawLeftCount();
    DrawTermOrder();
    // c1 y² + c2 x² + c3 = 0 with c1 and c2 of opposite sign is a hyperbola. Making c3 opposite to
    // c1 puts the positive y² term against a positive constant, which opens up and down like kind
    // 6. E.g. c = 3, 5, 2: c1 becomes -3, giving 3y² - 5x² = 2.
    if (c[1] * c[2] > 0)
        c[1] = -c[1];
    if (c[1] * c[3] > 0)
        c[3] = -c[3];
    // Kind 5 opens left and right: the y² coefficient and the constant alike.
    if (graphKind == 5)
        c[3] = -c[3];
    choiceTexts[1] = BuildConicEquation();
    c[3] = -c[3];
    choiceTexts[2] = BuildConicEquation(); // turned the other way
    c[1] = -c[1];
    choiceTexts[3] = BuildConicEquation(); // x² and y² alike
    // A quadratic in x with a linear y term: a parabola.
    termCount = 4;
    // Four terms now: x, x², y and the constant c4, with a new split and order drawn for four.
    t = {"", "x", "x" + kSquared, "y", " "};
    DrawLeftCount();
    DrawTermOrder();
    choiceTexts[4] = BuildConicEquation();
}

// The four share the split; each has a term order of its own.
void Generator::BuildEllipseChoices()
{
    // Kinds 7, 8 and 9 map to choices 1, 2 and 3, so choice 4, the hyperbola, is never the answer.
    correctIndex = graphKind - 6;
    termCount = 3;
    t = {"", "x" + kSquared, "y" + kSquared, "", ""};
    // The squared coefficients are fixed at 9 and 2, and c3 is made negative so that the constant
    // sits opposite the positive squares. E.g. c3 = -5 reads 9x² + 2y² - 5 = 0 whatever the split.
    c[1] = 9;
    c[2] = 2;
    if (c[3] > 0)
        c[3] = -c[3];
    DrawLeftCount();
    DrawTermOrder();
    choiceTexts[1] = BuildConicEquation(); // taller than wide
    std::swap(c[1], c[2]);
    DrawTermOrder();
    choiceTexts[2] = BuildConicEquation(); // wider than tall
    // After the swap c1 = 2 and c2 = 9; this sets c1 to 9, so the squares are equal.
    c[1] = c[2];
    DrawTermOrder();
    choiceTexts[3] = BuildConicEquation(); // a circle
    c[1] = -c[1];
    DrawTermOrder();
    choiceTexts[4] = BuildConicEquation(); // a hyperbola
}

// Writes the coefficient's sign and size. A magnitude of 1 is left out except on the constant
// (term N), and a plus sign goes only between terms on one side. E.g. -1 on x gives "-x", and a
// constant of 1 that is first on its side gives "1".
std::string Generator::FormatConicCoefficient(int term, bool firstOnSide) const
{
    const int value = c[static_cast<size_t>(term)];
    std::string text = std::to_string(std::abs(value));
    if (std::abs(value) == 1 && term != termCount)
        text.clear();
    if (value < 0)
        text = "-" + text;
    else if (!firstOnSide)
        text = "+" + text;
    return text;
}

// No blanks: the boxes put them round the equals sign.
std::string Generator::BuildConicEquation()
{
    std::string text;
    for (int p = 1; p <= leftCount; ++p) {
        const int term = termOrder[static_cast<size_t>(p)];
        text += FormatConicCoefficient(term, p == 1) + t[static_cast<size_t>(term)];
    }
    text += "=";
    // When L = N no term is moved and the right side is 0.
    if (leftCount == termCount)
        return text + "0";
    // Each term moved right is negated for its text and restored at once, so c is unchanged after
    // the call and the builders can derive the next choice from it. E.g. c = 9, 2, -5 with order
    // 1, 3, 2 and L = 2 gives "9x²-5=-2y²".
    for (int p = leftCount + 1; p <= termCount; ++p) {
        const int term = termOrder[static_cast<size_t>(p)];
        int& coefficient = c[static_cast<size_t>(term)];
        coefficient = -coefficient;
        text += FormatConicCoefficient(term, p == leftCount + 1) + t[static_cast<size_t>(term)];
        coefficient = -coefficient;
    }
    return text;
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintMarkupWrapAt("Which equation below might represent the graph shown to the right?", 22);
    DrawConicGraph();
}

void Generator::PlotGraphKind(GraphPicture& graph, int kind)
{
    switch (kind) {
    case 1:
        ForEachParameter(-4, 4, [&](double y) { graph.PSet(0.7 * y * y - 5, y); });
        break;
    case 2:
        ForEachParameter(-4, 4, [&](double y) { graph.PSet(-0.7 * y * y + 5, y); });
        break;
    case 3:
        ForEachParameter(-4, 4, [&](double x) { graph.PSet(x, -0.7 * x * x + 5); });
        break;
    case 4:
        ForEachParameter(-4, 4, [&](double x) { graph.PSet(x, 0.7 * x * x - 5); });
        break;
    case 5:
        // Each parameter value sets two points, one on each branch, mirrored across the axis.
        ForEachParameter(-6, 6, [&](double y) {
            graph.PSet(HyperbolaBranch(y), y);
            graph.PSet(-HyperbolaBranch(y), y);
        });
        break;
    case 6:
        ForEachParameter(-6, 6, [&](double x) {
            graph.PSet(x, HyperbolaBranch(x));
            graph.PSet(x, -HyperbolaBranch(x));
        });
        break;
    case 7: graph.Circle(0, 0, 7, 2); break;
    case 8: graph.Circle(0, 0, 7, 0.5); break;
    case 9: graph.Circle(0, 0, 7); break;
    default: UnknownKind("graph");
    }
}

// Drawn while the picture is hidden; it keeps the drawing until it shows.
void Generator::DrawConicGraph()
{
    PlaceLessonGraph(5, 24, 15, 10);
    GraphPicture& graph = display::picGraph();
    graph.Scale(-10, 10, 10, -10);
    graph.SetDrawWidth(2);
    graph.SetForeColor(kRed);
    PlotGraphKind(graph, graphKind);
    graph.SetVisible(true);
}

std::string Generator::ChoiceText(int choice) const
{
    // The stored text has no blanks and raw superscript codes; both become the shown form only
    // here.
    return SuperscriptCodesToMarkup(SpaceAroundEquals(choiceTexts[static_cast<size_t>(choice)]));
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 4, .layout = 1, .row = 16, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 39.4, .height = 43, .gap = 11, .fontName = std::nullopt,
            .fontSize = std::nullopt, .textYOffset = 0, .textY = 8, .textX = 55};
}

void Generator::DrawSample(GraphPicture& graph, ConicPage::Sample sample)
{
    switch (sample) {
    case ConicPage::Sample::Circle: graph.Circle(0, 0, 5); break;
    case ConicPage::Sample::Parabola:
        ForEachParameter(-4, 4, [&](double x) { graph.PSet(x, 0.7 * x * x - 4); });
        break;
    case ConicPage::Sample::Ellipse: graph.Circle(0, 0, 6, 0.5); break;
    // The hyperbola sample is graph kind 5's curve, drawn in the explanation's pen.
    case ConicPage::Sample::Hyperbola: PlotGraphKind(graph, 5); break;
    }
}

// The same four pages for every problem, each waiting for "Click to Proceed".
Step Generator::ExplanationBody()
{
    ExpPrintMarkup("The problems in this group deal with the four types of conic sections: "
                   "circle, parabola, ellipse, and hyperbola.");
    gExpLineWidth = 22;
    GraphPicture& graph = display::picGraphExp();
    for (const ConicPage& page : kPages) {
        // The picture is placed and set up again for each page, since the previous page ends by
        // hiding it.
        PlaceExpGraph(6.5, 25, 12, 8);
        graph.SetBackColor(kLightYellow);
        graph.SetForeColor(kBlack);
        graph.Scale(-10, 10, 10, -10);
        graph.SetDrawWidth(2);
        DrawSample(graph, page.sample);
        ExpLocateCursor(7, 1);
        generators::PrintPage(page.lines);
        graph.SetVisible(true);
        // A failed wait ends the whole procedure instead of moving on to the next page.
        if (!WaitForContinue())
            return Step::ProcedureEnd;
        graph.SetVisible(false);
        // Blanks erase the page's text for the next page.
        ExpLocateCursor(7, 1);
        for (int row = 1; row <= 8; ++row)
            ExpPrintLine(std::string(20, ' '));
    }
    return Step::AfterExplanation;
}

} // namespace MODPR30
