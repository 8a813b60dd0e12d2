#include "platform/Fonts.h"

#include <QString>
#include <array>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 6> kFamilies = {{
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Symbol", "DejaVu Sans"},
}};

} // namespace

QString fontFamilyFor(std::string_view name)
{
    for (const auto& [design, installed] : kFamilies)
        if (design == name)
            return QString::fromLatin1(installed);
    return QString::fromLatin1("Liberation Sans");
}

int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont resolveFont(std::string_view name, double points, bool bold, bool italic)
{
    QFont font(fontFamilyFor(name));
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    font.setStyleHint(name == "Times New Roman" ? QFont::Serif
                      : (name == "Courier New" || name == "Courier") ? QFont::TypeWriter
                                                                     : QFont::SansSerif);
    return font;
}

} // namespace platform
