/*
 * Lays out linear-equation text in aligned columns. FormatEquation walks the coefficients in x, y,
 * z order, pads each term to width with Column, and uses Magnitude to drop a magnitude of 1.
 */
#include "generators/systems/EquationText.h"

#include "display/NumberText.h"

#include <cstdlib>

namespace generators {
namespace {

std::string Column(const std::string& term)
{
    return term.size() >= 4 ? term : std::string(4 - term.size(), ' ') + term;
}

std::string Magnitude(int coefficient)
{
    int size = std::abs(coefficient);
    return size == 1 ? std::string() : std::to_string(size);
}

} // namespace

std::string FormatEquation(const std::vector<int>& coefficients, int constant)
{
    static constexpr char kNames[] = "xyz";
    std::string text;
    bool termBefore = false;
    for (size_t i = 0; i < coefficients.size(); ++i) {
        const int e = coefficients[i];
        // A zero coefficient leaves an empty term, which Column pads to four blanks.
        std::string term = e == 0 ? std::string() : Magnitude(e) + kNames[i];
        if (i == 0) {
            if (e < 0)
                term.insert(0, 1, '-');
        } else {
            // A '+' appears only after an earlier non-zero term, so {0, 3} puts a blank, not '+',
            // before 3y.
            char sign = e < 0 ? '-' : (e > 0 && termBefore ? '+' : ' ');
            // This is the all-zero case: only here is the last column given a "0" in place of
            // blanks.
            if (i + 1 == coefficients.size() && !termBefore && e == 0)
                term = "0";
            text += ' ';
            text += sign;
        }
        text += Column(term);
        termBefore = termBefore || e != 0;
    }
    return text + " = " + SignSlotText(constant);
}

} // namespace generators
