#pragma once

// Reads a conic equation as the student is shown it and works out the curve on its own, for the
// checkers of the conic problems: any equation of degree 2 in x and y with terms on both sides
// ("x2 + y2 - 6x + 4y - 12 = 0", "(x - 2)^2^/ 25 + (y + 3)^2^/ 9 = 1", "-2x+5 = -3y2",
// "(x - 3)2 = 4 \xF8 (y + 2)"), a raised 2 written between carets or read back as a "2" after a
// letter or a closing parenthesis, a product as a dot glyph, blanks or nothing.

#include <array>
#include <optional>
#include <string>

namespace conic_reading {

// a x² + b xy + c y² + d x + e y + f, as the left side less the right side.
struct Quadratic {
    std::array<double, 6> c{}; // x², xy, y², x, y, 1
};

std::optional<Quadratic> ParseEquation(const std::string& text);

// Whether the two equations have the same solutions because one is a multiple of the other.
bool SameEquation(const Quadratic& a, const Quadratic& b);

enum class Shape { None, Parabola, Circle, Ellipse, Hyperbola };

// The name of a conic as the boxes write it ("parabola", ...).
std::string ShapeName(Shape shape);

// The kind of conic the squared terms make (the signs of the eigenvalues of the quadratic
// part): ellipse (circle when the part is a multiple of x² + y²), hyperbola, parabola, or None
// without squared terms. The constant and linear terms do not enter, so an equation without
// real points is named like the real curve of its kind.
Shape KindOfSquaredTerms(const Quadratic& q);

// A real, non-degenerate conic with axes parallel to the coordinate axes, found by completing
// the squares.
struct Curve {
    Shape shape = Shape::None;
    double h = 0; // centre, or the vertex of a parabola
    double k = 0;
    // Parabola: (x - h)² = p(y - k) when it opens along y, else (y - k)² = p(x - h).
    bool opensAlongY = false;
    double p = 0;
    double r = 0; // circle
    // Ellipse and hyperbola: semi-axes A (transverse) and B, focal distance C.
    bool transverseAlongX = false;
    double A = 0;
    double B = 0;
    double C = 0;
};

// Completes the squares; nullopt for an xy term, no real points, a point or lines.
std::optional<Curve> CompleteSquares(const Quadratic& q);

} // namespace conic_reading
