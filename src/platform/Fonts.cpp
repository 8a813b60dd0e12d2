#include "platform/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

bool isFixedPitch(const QFont& font)
{
    struct Known {
        QFont font;
        bool fixed;
    };
    // The program uses a handful of fonts; kept for the whole run.
    static auto* known = new std::vector<Known>;
    for (const Known& k : *known)
        if (k.font == font)
            return k.fixed;
    const bool fixed = QFontInfo(font).fixedPitch();
    constexpr size_t kFontsKept = 16;
    if (known->size() == kFontsKept)
        known->erase(known->begin());
    known->push_back({font, fixed});
    return fixed;
}

int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

namespace {

QFont makeFont(std::string_view name, double points, bool bold, bool italic)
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

} // namespace

QFont resolveFont(std::string_view name, double points, bool bold, bool italic)
{
    // The text engines ask for the same few fonts over and over, and making a QFont costs more
    // than most text it draws. A font takes the screen's resolution when it is made, so fonts
    // are kept only while there is a screen, and for its resolution.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return makeFont(name, points, bold, italic);
    struct Made {
        std::string name;
        double points;
        bool bold;
        bool italic;
        qreal dpi;
        QFont font;
    };
    static auto* made = new std::vector<Made>;
    const qreal dpi = screen->logicalDotsPerInchY();
    for (const Made& m : *made)
        if (m.points == points && m.bold == bold && m.italic == italic && m.dpi == dpi &&
            m.name == name)
            return m.font;
    constexpr size_t kFontsKept = 32;
    if (made->size() == kFontsKept)
        made->erase(made->begin());
    made->push_back({std::string(name), points, bold, italic, dpi,
                     makeFont(name, points, bold, italic)});
    return made->back().font;
}

} // namespace platform
