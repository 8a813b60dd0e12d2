#pragma once

// The graph boxes picGraph (over the lesson panel) and picGraphExp (on the explanation text
// surface): white pictures that keep their drawing while hidden, drawn in user coordinates
// as the old picture boxes were: Scale, DrawWidth, ForeColor, BackColor, PSet, Line, Circle.

#include "display/ProblemWindowModel.h"

#include <QPointF>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace display {

// One drawing call made on a graph picture, with its arguments as the caller gave them (user
// coordinates, colours as their program value). A plain value, so that a graph of thousands of
// points is cheap to log and to copy.
struct GraphCall {
    enum class Kind : std::uint8_t {
        Scale,       // x1, y1, x2, y2
        ScalePixels, // (none)
        DrawWidth,   // width
        ForeColor,   // colour
        BackColor,   // colour (the picture was cleared just before)
        PSet,        // x, y
        Line,        // x1, y1, x2, y2
        Circle,      // x, y, radius[, aspect]
    };
    Kind kind;
    std::uint8_t argCount = 0;
    std::array<double, 4> args{};

    bool operator==(const GraphCall&) const = default;
};

// The call's name as the drawing operation is named: "Scale", "PSet", ...
const char* GraphCallName(GraphCall::Kind kind);

class GraphPicture {
public:
    explicit GraphPicture(PictureBox& box) : box_(box) {}

    // (x1, y1) becomes the top-left corner of the drawing area, (x2, y2) its bottom-right.
    void Scale(double x1, double y1, double x2, double y2);
    // Back to pixel coordinates.
    void ScalePixels();
    void SetDrawWidth(int width);
    void SetForeColor(std::uint32_t color);
    // Setting the background clears the picture.
    void SetBackColor(std::uint32_t color);
    void Cls();
    // A point of the pen's width in the foreground colour.
    void PSet(double x, double y);
    void Line(double x1, double y1, double x2, double y2);
    // An outline; aspect = height / width. The radius is in horizontal units, and is the
    // vertical semi-axis when the aspect exceeds 1.
    void Circle(double x, double y, double radius, std::optional<double> aspect = std::nullopt);
    void SetVisible(bool visible);
    bool Visible() const { return box_.visible; }

    // A point in user coordinates as pixels of the drawing area.
    QPointF toPixels(double x, double y) const;
    Surface& surface() const { return box_.surface(); }

    // The drawing calls since the picture was last cleared (Cls, BackColor, or
    // PlaceLessonGraph and HideExplanationWindow, which clear through Cls), in order; a
    // BackColor is the first entry after its clear. Visibility and refreshes are not logged.
    const std::vector<GraphCall>& calls() const { return calls_; }

private:
    QPointF pixelsPerUnit() const;
    void log(GraphCall::Kind kind, std::initializer_list<double> args);

    std::vector<GraphCall> calls_;
    mutable QRectF sizedPlace_{0, 0, -1, -1}; // the place and border inner_ was found for
    mutable bool sizedBorder_ = false;
    mutable QSize inner_;

    PictureBox& box_;
    bool scaled_ = false;
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 1;
    double y2_ = 1;
};

GraphPicture& picGraph();
GraphPicture& picGraphExp();

} // namespace display
