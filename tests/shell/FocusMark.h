#pragma once

// Reading the focus mark off a control: what taking the keyboard focus changed in its picture.

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace focus_mark {

// The control's window shown and active, as the student sees it.
inline void ShowActive(QWidget& control)
{
    QWidget* window = control.window();
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

// The control drawn without the focus and then with it, as Tab gives it.
struct Pictures {
    QImage unfocused;
    QImage focused;
};
inline Pictures Grab(QWidget& control)
{
    ShowActive(control);
    control.clearFocus();
    Pictures pictures;
    pictures.unfocused = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    control.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(control.hasFocus());
    pictures.focused = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return pictures;
}

// The classic focus mark: the pixels the focus changed are dots of one rectangle's edge (every
// other pixel, never two side by side), all of one colour that stands out from what they cover,
// and nothing else changed. Returns the rectangle (empty when the focus changed nothing).
inline QRect DottedRectangle(const Pictures& pictures)
{
    const QImage& before = pictures.unfocused;
    const QImage& after = pictures.focused;
    EXPECT_EQ(before.size(), after.size());
    QRect box;
    std::set<QRgb> colours;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
                colours.insert(after.pixel(x, y));
            }
    if (box.isEmpty())
        return box;
    EXPECT_EQ(colours.size(), 1u) << "one colour";
    const auto changed = [&](int x, int y) {
        return box.contains(x, y) && before.pixel(x, y) != after.pixel(x, y);
    };
    int dots = 0;
    int standingOut = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!changed(x, y))
                continue;
            ++dots;
            const bool onEdge = x == box.left() || x == box.right() || y == box.top() ||
                                y == box.bottom();
            EXPECT_TRUE(onEdge) << "changed inside the mark at " << x << ", " << y;
            EXPECT_FALSE(changed(x + 1, y) && (y == box.top() || y == box.bottom()))
                << "a solid line at " << x << ", " << y;
            EXPECT_FALSE(changed(x, y + 1) && (x == box.left() || x == box.right()))
                << "a solid line at " << x << ", " << y;
            if (std::abs(qGray(after.pixel(x, y)) - qGray(before.pixel(x, y))) >= 100)
                ++standingOut;
        }
    // Dots all round: at least a third of the edge's pixels. Nearly all stand out from what
    // they cover (a caption's ink may lie under a few).
    const int edge = 2 * (box.width() + box.height());
    EXPECT_GE(dots * 3, edge) << "dots all round the rectangle";
    EXPECT_GE(standingOut * 10, dots * 9) << "dots that stand out";
    return box;
}

} // namespace focus_mark
