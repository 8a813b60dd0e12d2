/*
 * Performs and records drawing in user coordinates on a picture box of the problem window. Each
 * drawing call appends a GraphCall to the log, converts its points with toPixels, draws on the
 * box's surface and refreshes it. Scale stores the user rectangle, and pixelsPerUnit derives
 * pixels per unit from the box's inner size, which is found again only when the box's place or
 * border changes. Cls and SetBackColor empty the log.
 */
#include "display/GraphPicture.h"

#include "platform/Colour.h"

#include <algorithm>
#include <cmath>

namespace display {

const char* GraphCallName(GraphCall::Kind kind)
{
    switch (kind) {
    case GraphCall::Kind::Scale: return "Scale";
    case GraphCall::Kind::ScalePixels: return "ScalePixels";
    case GraphCall::Kind::DrawWidth: return "DrawWidth";
    case GraphCall::Kind::ForeColor: return "ForeColor";
    case GraphCall::Kind::BackColor: return "BackColor";
    case GraphCall::Kind::PSet: return "PSet";
    case GraphCall::Kind::Line: return "Line";
    case GraphCall::Kind::Circle: return "Circle";
    }
    return "";
}

// At most four arguments fit in a call; emplace_back zero-fills the unused slots, so calls with
// the same arguments compare equal.
void GraphPicture::log(GraphCall::Kind kind, std::initializer_list<double> args)
{
    GraphCall& call = calls_.emplace_back();
    call.kind = kind;
    call.argCount = static_cast<std::uint8_t>(args.size());
    std::copy(args.begin(), args.end(), call.args.begin());
}

void GraphPicture::Scale(double x1, double y1, double x2, double y2)
{
    log(GraphCall::Kind::Scale, {x1, y1, x2, y2});
    scaled_ = true;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void GraphPicture::ScalePixels()
{
    log(GraphCall::Kind::ScalePixels, {});
    scaled_ = false;
}

// A graph sets thousands of points: the box's size in pixels is worked out again only when
// its place or border has changed.
QPointF GraphPicture::pixelsPerUnit() const
{
    if (!scaled_)
        return QPointF(1, 1);
    // sizedPlace_ starts with width -1, so the first scaled call always finds the inner size.
    const QRectF& place = box_.place;
    // Exact comparison (QRectF's own is fuzzy).
    if (place.x() != sizedPlace_.x() || place.y() != sizedPlace_.y() ||
        place.width() != sizedPlace_.width() || place.height() != sizedPlace_.height() ||
        box_.border != sizedBorder_) {
        sizedPlace_ = box_.place;
        sizedBorder_ = box_.border;
        inner_ = box_.innerSize();
    }
    // Equal ends give 1 rather than a division by zero. For Scale(0, 10, 10, 0) on a 200 x 100
    // inner area this gives (20, -10), and toPixels maps (5, 5) to (100, 50), so y grows upward.
    return QPointF(x2_ == x1_ ? 1 : inner_.width() / (x2_ - x1_),
                   y2_ == y1_ ? 1 : inner_.height() / (y2_ - y1_));
}

QPointF GraphPicture::toPixels(double x, double y) const
{
    if (!scaled_)
        return QPointF(x, y);
    const QPointF perUnit = pixelsPerUnit();
    return QPointF((x - x1_) * perUnit.x(), (y - y1_) * perUnit.y());
}

void GraphPicture::SetDrawWidth(int width)
{
    log(GraphCall::Kind::DrawWidth, {static_cast<double>(width)});
    surface().setPenWidth(width);
}

void GraphPicture::SetForeColor(std::uint32_t color)
{
    log(GraphCall::Kind::ForeColor, {static_cast<double>(color)});
    surface().setForeground(platform::bgrColour(color));
}

void GraphPicture::SetBackColor(std::uint32_t color)
{
    // Clearing before logging makes the BackColor call the first entry of the fresh log.
    surface().setBackground(platform::bgrColour(color));
    Cls();
    log(GraphCall::Kind::BackColor, {static_cast<double>(color)});
}

void GraphPicture::Cls()
{
    // The log keeps its room: a graph of thousands of points is drawn again and again.
    calls_.clear();
    surface().clear();
    surface().refresh();
}

// Drawing shows at the window's next paint, as on the old persistent pictures.
void GraphPicture::PSet(double x, double y)
{
    log(GraphCall::Kind::PSet, {x, y});
    surface().setPixel(toPixels(x, y));
    surface().refresh();
}

void GraphPicture::Line(double x1, double y1, double x2, double y2)
{
    log(GraphCall::Kind::Line, {x1, y1, x2, y2});
    surface().drawLine(toPixels(x1, y1), toPixels(x2, y2));
    surface().refresh();
}

void GraphPicture::Circle(double x, double y, double radius, std::optional<double> aspect)
{
    if (aspect)
        log(GraphCall::Kind::Circle, {x, y, radius, *aspect});
    else
        log(GraphCall::Kind::Circle, {x, y, radius});
    const double ratio = aspect.value_or(1.0);
    // The radius is measured along x; with an aspect above 1 it is the vertical semi-axis.
    const double radiusPixels = std::fabs(radius * pixelsPerUnit().x());
    // With radius 2, 10 pixels per unit and aspect 2, radiusPixels is 20 and the semi-axes are 10
    // across by 20 down; with aspect 0.5 they are 20 by 10. fabs keeps the radius positive when
    // the x scale is negative.
    double rx = radiusPixels;
    double ry = radiusPixels * std::fabs(ratio);
    if (std::fabs(ratio) > 1) {
        ry = radiusPixels;
        rx = radiusPixels / std::fabs(ratio);
    }
    surface().drawEllipse(toPixels(x, y), rx, ry);
    surface().refresh();
}

void GraphPicture::SetVisible(bool visible)
{
    // Visibility is not logged.
    box_.visible = visible;
    problemWindowChanged();
}

GraphPicture& picGraph()
{
    // Built on the first call and bound to the problem window's box for the rest of the program.
    static GraphPicture graph(problemWindow().picGraph);
    return graph;
}

GraphPicture& picGraphExp()
{
    static GraphPicture graph(problemWindow().picGraphExp);
    return graph;
}

} // namespace display
