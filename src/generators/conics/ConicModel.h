#pragma once

// A conic section with a whole-number centre (or vertex), as the conic problems draw it: a
// parabola, a circle, an ellipse or a hyperbola, its derived values (foci, directrix, axes,
// eccentricity, latus rectum) and its two equation texts, the standard form and the general
// form Ax² + Bxy + Cy² + Dx + Ey + F = 0. Texts hold the superscript code of a raised 2
// (GlyphSup2), which SuperscriptCodesToMarkup turns into markup before printing.

#include <array>
#include <string>

namespace conics {

enum Kind { Parabola = 1, Circle = 2, Ellipse = 3, Hyperbola = 4 };

struct Point {
    double x = 0;
    double y = 0;
};

struct Conic {
    int kind = Parabola;
    int h = 0; // the centre, or the vertex of a parabola
    int k = 0;
    // 0: a parabola opens along y, an ellipse or hyperbola has A under the x term (its
    // transverse axis horizontal); 1: the other way round.
    int orientation = 0;
    int p = 1; // parabola: (x - h)² = p(y - k) or (y - k)² = p(x - h)
    int r = 1; // circle radius
    // Ellipse and hyperbola: A half the transverse axis, B half the conjugate axis, C the
    // distance from the centre to a focus (A² = B² + C² or C² = A² + B²).
    int A = 0;
    int B = 0;
    int C = 0;
};

// The general-form coefficients, entries 1-6: x², xy, y², x, y and the constant.
using Coefficients = std::array<long long, 7>;

// The signed form of a number (" 3", "-2.5", " .75") and the plain form ("3", "0.75").
std::string S(double value);
std::string P(double value);

// Parabola: the focus, p/4 from the vertex towards the open side, and the directrix text, the
// same distance the other way ("y = 3.25", "y =-2.5").
Point ParabolaFocus(const Conic& conic);
std::string DirectrixText(const Conic& conic);

// Ellipse and hyperbola: the two foci on the transverse axis (focus 1 on the positive side),
// the eccentricity C/A, the latus rectum 2B²/A, and the axes' equation texts: the transverse
// axis without blanks round its "=" ("y=-3"), the conjugate axis with them ("x = 2").
Point Focus1(const Conic& conic);
Point Focus2(const Conic& conic);
double Eccentricity(const Conic& conic);
double LatusRectum(const Conic& conic);
std::string TransverseAxisText(const Conic& conic);
std::string ConjugateAxisText(const Conic& conic);

// The coefficients of the conic's general form.
Coefficients GeneralCoefficients(const Conic& conic);

// The standard-form text: "(x - 3)² = 4 · (y + 2)", "(x - 3)² +(y + 2)² =  25",
// "(x - 2)²/ 25 + (y + 3)²/ 9 = 1". radiusOnRight writes a circle's r where r² belongs (a
// distractor).
std::string BuildStandardForm(const Conic& conic, bool radiusOnRight = false);

// The general-form text of the coefficients: "x² +y² - 6x + 4y - 12 = 0".
std::string BuildGeneralForm(const Coefficients& g);

// The tidy of an equation before it is shown: blanks trimmed, one blank each side of the "=",
// and one after a sign before "y" or "(" ("x² + y² - 6x + 4y - 12 = 0").
std::string EquationTidy(std::string text);
// The equation tidy, then no blank after an opening parenthesis.
std::string ChoiceTidy(std::string text);

// Every occurrence of `from`, left to right in one pass, replaced by `to`.
std::string ReplaceEvery(const std::string& text, const std::string& from, const std::string& to);

} // namespace conics
