#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// The program writes colours as 0xBBGGRR (blue in the high byte), as the window system took
// them: 0xFF0000 is blue, 0x0000FF red.
inline QColor bgrColour(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

inline std::uint32_t bgrValue(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) |
           (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

} // namespace platform
