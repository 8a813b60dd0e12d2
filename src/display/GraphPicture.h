#pragma once

// The graph boxes picGraph (over the lesson panel) and picGraphExp (on the explanation text
// surface): white pictures that keep their drawing while hidden, drawn in user coordinates
// as the old picture boxes were: Scale, DrawWidth, ForeColor, BackColor, PSet, Line, Circle.

#include "display/ProblemWindowModel.h"

#include <QPointF>
#include <cstdint>
#include <optional>

namespace display {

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
    void Refresh();

    // A point in user coordinates as pixels of the drawing area.
    QPointF toPixels(double x, double y) const;
    Surface& surface() const { return box_.surface(); }

private:
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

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
