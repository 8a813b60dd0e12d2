/*
 * Builds type 7 (2 x 2) and type 8 (3 x 3) determinant problems. Construct fills e1 to e9 in
 * detEntries and saves a copy. It then alters single entries to compute wrong candidate values,
 * which leaves detEntries changed, so Statement restores the saved copy before drawing.
 * ComputeDeterminant and DrawDeterminant both read the entries as row-major e1 to e9; a 2 x 2 uses
 * e1, e2, e4 and e5. FixedPage picks the explanation page by detSize.
 */
#include "generators/systems/MODPR06.h"

#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "generators/template/AnswerBoxPresets.h"

using generators::PageLine;
using generators::Step;

namespace MODPR06 {

int ComputeDeterminant(const std::array<int, 11>& e, int size)
{
    // For size 2 only e1, e2, e4 and e5 are read.
    if (size == 2)
        return e[1] * e[5] - e[2] * e[4];
    // This is the expansion along the third column. For the page example 2 5 1 / 4 8 2 / 0 3 4:
    // (16-20)·4 - 2·(6-0) + 1·(12-0) = -16.
    return (e[1] * e[5] - e[2] * e[4]) * e[9] - e[6] * (e[1] * e[8] - e[7] * e[2]) +
           e[3] * (e[4] * e[8] - e[7] * e[5]);
}

const std::array<PageLine, 20> Generator::kPage2x2 = {
    PageLine::Markup("A 2 x 2 determinant has two rows and two columns."),
    PageLine::Empty(),
    PageLine::Markup("Consider the following 2 x 2 determinant:"),
    PageLine::Bar(7.5, 5.5, 11, 5.5),
    PageLine::Bar(7.5, 12, 11, 12),
    PageLine::At(8, 7, "a  b"),
    PageLine::At(10, 7, "c  d"),
    PageLine::Empty(),
    PageLine::Empty(),
    PageLine::Markup("Its value is calculated as follow:"),
    PageLine::Empty(),
    PageLine::Line(" (a)(d) - (b)(c)"),
    PageLine::Empty(),
    PageLine::Markup("Using this formula we can calculate the value of the 2 x 2 determinant "
                     "below."),
    PageLine::Bar(20.5, 5.5, 24, 5.5),
    PageLine::Bar(20.5, 12, 24, 12),
    PageLine::At(21, 7, "2  5"),
    PageLine::At(23, 7, "4  8"),
    PageLine::At(21, 16, "Its value is:"),
    PageLine::At(23, 16, "(2)(8) - (5)(4) = -4"),
};

// The hard blanks keep "3 x 3" together.
const std::array<PageLine, 29> Generator::kPage3x3 = {
    PageLine::Markup("A 3 x 3 determinant has three rows and three columns."),
    PageLine::Empty(),
    PageLine::Markup("Consider the following 3 x 3 determinant:"),
    PageLine::Bar(7.5, 6, 13, 6),
    PageLine::Bar(7.5, 14.5, 13, 14.5),
    PageLine::At(8, 7, "a  b  c"),
    PageLine::At(10, 7, "d  e  f"),
    PageLine::At(12, 7, "g  h  i"),
    PageLine::Empty(),
    PageLine::Empty(),
    PageLine::Markup("It is more difficult to evaluate a 3"
                     "\xFF"
                     "x"
                     "\xFF"
                     "3 determinant than a 2 x 2 determinant."),
    PageLine::Empty(),
    PageLine::Markup("The value of the determinant above is calculated as follows:"),
    PageLine::Empty(),
    PageLine::Line(" a[ei - fh] - b[di - fg] + c[dh - eg]"),
    PageLine::Empty(),
    PageLine::Empty(),
    PageLine::Markup("Using this formula we can calculate the value of the 3 x 3 determinant "
                     "below."),
    PageLine::Bar(29, 4.5, 34.5, 4.5),
    PageLine::Bar(29, 13, 34.5, 13),
    PageLine::At(29.5, 5.5, "2  5  1"),
    PageLine::At(31.5, 5.5, "4  8  2"),
    PageLine::At(33.5, 5.5, "0  3  4"),
    PageLine::At(29, 16, "Its value is:"),
    PageLine::At(31, 16, "  2[(8)(4)-(2)(3)]"),
    PageLine::At(32, 16, " -5[(4)(4)-(2)(0)]"),
    PageLine::At(33, 16, " +1[(4)(3)-(8)(0)]"),
    PageLine::At(35, 16, " = 2[26] -5[16] +1[12]"),
    PageLine::At(36, 16, " = -16"),
};

generators::ExplanationSettings Generator::NewProblemSettings()
{
    if (problemType == 7)
        return {3, 28, 4, 37};
    // type 8
    return {3, 37, 4, 37};
}

Step Generator::Construct()
{
    RandomInts(1, 4);
    correctIndex = randomInts[1] + 1;
    RandomInts(10, 10);
    for (size_t i = 1; i <= 9; ++i)
        detEntries[i] = randomInts[i] + 1;
    bumpStep = randomInts[10] + 1;
    // detSize depends on the text of the type only, so any type other than "7" gets a 3 x 3.
    detSize = typeText == "7" ? 2 : 3;
    RandomDistinct(2, 9);
    // Two distinct entries are zeroed for a 3 x 3. A 2 x 2 reads only four entries and has none
    // zeroed.
    if (detSize == 3) {
        detEntries[static_cast<size_t>(distinctPicks[1])] = 0;
        detEntries[static_cast<size_t>(distinctPicks[2])] = 0;
    }
    RandomInts(9, 2);
    for (size_t i = 1; i <= 9; ++i) {
        // The factor 1 - 2r is 1 for r = 0 and -1 for r = 1, so this step changes only signs.
        detEntries[i] = (1 - 2 * randomInts[i]) * detEntries[i];
        savedDetEntries[i] = detEntries[i];
    }
    detValue = ComputeDeterminant(detEntries, detSize);
    choiceValues[1] = detValue;

    // Wrong values from altered entries; detValue stays the determinant's value.
    detEntries[2] = 0;
    // The candidates build on each other: candidate 1 zeroes e2. Candidate 2 restores e2 and
    // negates e4. Candidate 3 also zeroes e5, with e4 still negated.
    detCandidates[1] = ComputeDeterminant(detEntries, detSize);
    detEntries[2] = savedDetEntries[2];
    detEntries[4] = -detEntries[4];
    detCandidates[2] = ComputeDeterminant(detEntries, detSize);
    detEntries[5] = 0;
    detCandidates[3] = ComputeDeterminant(detEntries, detSize);
    detCandidates[6] = -detValue;
    detCandidates[5] = detValue;
    // Finds the smallest divisor from 2 to 9. For example, a value of 6 gives candidate 4 = 3. A
    // value of 0 stops at 2 and gives 0.
    int divisor = 2;
    while (divisor <= 9 && detValue % divisor != 0)
        ++divisor;
    if (divisor <= 9) {
        detCandidates[4] = detValue / divisor;
    } else {
        // No small divisor (1, -1, 13, -121, ...): twice the value instead.
        detCandidates[4] = 2 * detValue;
        // Only when twice the value was used, a candidate from 1 to 5 that equals the negated
        // value is moved by bumpStep, unless its index is correctIndex.
        for (int i = 1; i <= 5; ++i)
            if (detCandidates[static_cast<size_t>(i)] == detCandidates[6] && i != correctIndex)
                detCandidates[static_cast<size_t>(i)] += static_cast<int>(bumpStep);
    }

    // Three distinct candidates become choices 2 to 4. The swap then moves the right value from
    // slot 1 to correctIndex; for example, correctIndex 3 exchanges choices 1 and 3.
    RandomDistinct(3, 6);
    for (size_t i = 1; i <= 3; ++i)
        choiceValues[i + 1] = detCandidates[static_cast<size_t>(distinctPicks[i])];
    std::swap(choiceValues[1], choiceValues[static_cast<size_t>(correctIndex)]);

    RandomInts(1, 8);
    correctLetter = randomInts[1] == 0 ? "E" : "";
    return Step::ShowProblem;
}

void Generator::DrawDeterminant(double top, double left) const
{
    for (int r = 1; r <= detSize; ++r)
        for (int c = 1; c <= detSize; ++c) {
            // Row r and column c map to entry 3(r-1)+c, the same layout that ComputeDeterminant
            // reads.
            const std::string t = NumToStr(detEntries[static_cast<size_t>(3 * (r - 1) + c)]);
            LocateCursor(top + 2 * (r - 1), left - 4 + 4 * c);
            // Pads to four characters so the numbers are right-aligned; "-10" gets one leading
            // space.
            PrintTextNoNewline(std::string(4 - t.size(), ' ') + t + "   ");
        }
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintText("Consider the determinant");
    PrintText("to the right.");
    // Construct leaves detEntries altered by the candidate computations, so the saved entries are
    // restored before drawing.
    detEntries = savedDetEntries;
    DrawDeterminant(6, 26);
    if (detSize == 2) {
        DrawVerticalBar(25.7f, 6.0f, 8.5f, 3);
        DrawVerticalBar(35.2f, 6.0f, 8.5f, 3);
    } else {
        DrawVerticalBar(25.7f, 6.0f, 10.5f, 3);
        DrawVerticalBar(39.2f, 6.0f, 10.5f, 3);
    }
    LocateCursor(7, 1);
    PrintText("What is its value?");
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return generators::kTwoColumnsWidth18;
}

std::span<const PageLine> Generator::FixedPage() const
{
    if (detSize == 2)
        return kPage2x2;
    return kPage3x3;
}

} // namespace MODPR06
