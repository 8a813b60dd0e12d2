/*
 * Converts geometry designed in twips to whole pixels through roundPixel and applies it to windows
 * and child controls; setOuterSizeTwips takes off the frame Qt reports at the moment of the call,
 * so the size it sets depends on when it is called.
 */
#include "platform/Geometry.h"

#include <QWidget>
#include <cmath>

namespace platform {

int roundPixel(double value)
{
    double below = std::floor(value);
    double fraction = value - below;
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where lround alone would give 3
    // and 4.
    if (std::fabs(fraction - 0.5) <= 1e-6) {
        auto whole = static_cast<long long>(below);
        return static_cast<int>(whole % 2 == 0 ? whole : whole + 1);
    }
    return static_cast<int>(std::lround(value));
}

int twipsToPixels(double twips) { return roundPixel(twips / kTwipsPerPixel); }

void setOuterSizeTwips(QWidget& window, int widthTwips, int heightTwips, bool fixed)
{
    int frameWidth = window.frameGeometry().width() - window.geometry().width();
    int frameHeight = window.frameGeometry().height() - window.geometry().height();
    QSize size(twipsToPixels(widthTwips) - frameWidth, twipsToPixels(heightTwips) - frameHeight);
    if (fixed)
        window.setFixedSize(size);
    else
        window.resize(size);
}

void placeTwips(QWidget& control, int left, int top, int width, int height)
{
    control.setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

} // namespace platform
