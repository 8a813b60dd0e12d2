#pragma once

// The equation texts of the systems generators: fixed-width columns for the x, y (and z)
// terms, so that the equations of a system stand one under the other.

#include <string>
#include <vector>

namespace generators {

// "  2x -  3y =  7", "  4x       -  3z =  10": each term right-aligned in a column of four
// characters after the first, with its sign in the character before it; a missing term leaves
// its column blank ("   0" in the last column when every coefficient is 0); then " = " and
// the constant in sign-slot form. A term longer than four characters widens its column rather
// than losing its sign or digits.
std::string FormatEquation(const std::vector<int>& coefficients, int constant);

} // namespace generators
