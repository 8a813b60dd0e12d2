#include "display/AnswerBoxes.h"

#include "display/DisplayState.h"
#include "display/GlyphShapes.h"
#include "display/ImageSurface.h"
#include "display/Markup.h"
#include "display/ProblemPictures.h"
#include "display/ProblemWindowModel.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/PictureStore.h"
#include "platform/ProgramExit.h"
#include "session/SessionState.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

const QColor kBoxColour(128, 255, 255);

std::string FontNameFor(const std::string& name)
{
    return QString::fromStdString(name).toUpper() == QLatin1String(kTimesNewRomanShortName)
               ? "Times New Roman"
               : name;
}

display::PictureBox& Box(std::int16_t index)
{
    if (index < 1 || index > 5)
        platform::failConsistency("Internal error: answer box number out of range.");
    return display::problemWindow().picAnswer[static_cast<size_t>(index)];
}

// While the ink of box texts is measured, the stand-ins the printers draw on instead.
std::array<display::Surface*, 6> gInkStandIn{};

display::Surface& BoxSurface(std::int16_t index)
{
    display::PictureBox& box = Box(index);
    if (display::Surface* standIn = gInkStandIn[static_cast<size_t>(index)])
        return *standIn;
    return box.surface();
}

// A box that draws nothing and finds out whether its ink would reach past its inner edge.
// Every piece is judged by how the box's own drawing code (an ImageSurface) draws it on a
// scratch picture, and pictures are drawn alike at every whole-pixel shift, so the rightmost
// ink column of a piece is found once, from its origin, and looked up after that: for each
// character of a font one character to a cell, for each glyph-shape line or box, and, for a
// text spaced by its font, only when its advance ends near the edge.
class InkReach final : public display::Surface {
public:
    InkReach(const display::Surface& box, int edge)
        : size_(box.size()), background_(box.background()), foreground_(box.foreground()),
          penWidth_(box.penWidth()), font_(box.font()), position_(box.drawPosition()),
          edge_(edge)
    {
    }

    // Whether some ink drawn so far stands at the inner edge's column or further right.
    bool passesEdge() const { return passes_; }

    QSize size() const override { return size_; }
    void resize(QSize size) override { size_ = size; }
    void setBackground(const QColor& colour) override { background_ = colour; }
    QColor background() const override { return background_; }
    void clear() override { passes_ = false; }
    void setForeground(const QColor& colour) override { foreground_ = colour; }
    QColor foreground() const override { return foreground_; }
    void setPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
    int penWidth() const override { return penWidth_; }
    void setFont(const QFont& font) override
    {
        font_ = font;
        fontSlot_ = nullptr;
    }
    QFont font() const override { return font_; }
    void setDrawPosition(QPointF position) override { position_ = position; }
    QPointF drawPosition() const override { return position_; }

    void drawText(QPointF topLeft, const std::string& text) override
    {
        // A lone character is drawn as a cell of its own (ImageSurface::drawText).
        if (text.size() == 1 && text[0] != ' ') {
            drawTextCells(topLeft, text, 0);
            return;
        }
        // The font places each character where the advances of those before it end, so its
        // ink ends about where the character's own ink ends in a cell at that place; only a
        // text that ends near the edge is drawn to see exactly.
        FontSlot& slot = CurrentFont();
        double pen = topLeft.x();
        double end = -1;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            const int reach = CharacterReach(slot, byte);
            if (reach != kNoInk)
                end = std::max(end, pen + reach);
            pen += CharacterAdvance(slot, byte);
        }
        if (end < 0 || end + kPlacementSlack < edge_)
            return;
        Piece('T', topLeft, text, pen - topLeft.x() + font_.pixelSize(),
              [&](display::Surface& s, QPointF at) { s.drawText(at, text); });
    }
    void drawTextCells(QPointF topLeft, const std::string& text, double pitch) override
    {
        if (topLeft.x() != std::floor(topLeft.x()) || topLeft.y() != std::floor(topLeft.y()) ||
            pitch != std::floor(pitch)) {
            Piece('C', topLeft, text + Bytes({QPointF(pitch, 0)}),
                  pitch * static_cast<double>(text.size()) + 2 * font_.pixelSize(),
                  [&](display::Surface& s, QPointF at) { s.drawTextCells(at, text, pitch); });
            return;
        }
        FontSlot& slot = CurrentFont();
        for (size_t i = 0; i < text.size(); ++i) {
            const int reach = CharacterReach(slot, static_cast<unsigned char>(text[i]));
            if (reach != kNoInk)
                Note(static_cast<int>(topLeft.x()) + static_cast<int>(pitch) * static_cast<int>(i) +
                     reach);
        }
    }
    double textWidth(const std::string& text) const override
    {
        return QFontMetricsF(font_).horizontalAdvance(platform::toQString(text));
    }
    double textHeight() const override { return QFontMetricsF(font_).height(); }

    void drawLine(QPointF from, QPointF to) override
    {
        Piece('L', from, Bytes({to - from}), Extent(to - from),
              [&](display::Surface& s, QPointF at) { s.drawLine(at, at + (to - from)); });
    }
    void drawRect(const QRectF& rect, bool filled) override
    {
        const QSizeF size = rect.size();
        Piece(filled ? 'B' : 'R', rect.topLeft(), Bytes({QPointF(size.width(), size.height())}),
              Extent(QPointF(size.width(), size.height())),
              [&](display::Surface& s, QPointF at) { s.drawRect(QRectF(at, size), filled); });
    }
    void drawEllipse(QPointF centre, double radiusX, double radiusY) override
    {
        Piece('E', centre, Bytes({QPointF(radiusX, radiusY)}), Extent(QPointF(radiusX, radiusY)),
              [&](display::Surface& s, QPointF at) { s.drawEllipse(at, radiusX, radiusY); });
    }
    void setPixel(QPointF at) override
    {
        Piece('P', at, {}, Extent(QPointF()), [](display::Surface& s, QPointF to) { s.setPixel(to); });
    }
    void fillRect(const QRect& rect, const QColor& colour) override
    {
        if (!rect.isEmpty() && (colour.rgb() & 0xFFFFFF) != (background_.rgb() & 0xFFFFFF))
            Note(rect.right());
    }
    void drawImage(QPoint topLeft, const QImage& image) override
    {
        const int right = RightmostInk(image, background_.rgb());
        if (right >= 0)
            Note(topLeft.x() + right);
    }
    void copyRect(const QRect&, Surface&, QPoint) const override {}
    QImage image() const override { return {}; }
    void refresh() override {}

private:
    static constexpr int kNoInk = std::numeric_limits<int>::min();
    static constexpr int kUnknown = std::numeric_limits<int>::max();

    // How much further right than its reach from a whole-pixel cell a character's ink may
    // stand where the font places it (at a fraction of a pixel).
    static constexpr double kPlacementSlack = 4;

    // What is known of one font: the reach of each character drawn in a cell of its own, and
    // its advance.
    struct FontSlot {
        QFont font;
        std::array<int, 256> characterReach;
        std::array<double, 256> advance;
        std::optional<QFontMetricsF> metrics;
    };
    // Shared by every measurement of the run: the fonts, the reaches of other pieces (by the
    // piece's kind, pen or font, colours, fraction of its origin and its own bytes), and the
    // scratch picture.
    struct Memory {
        int generation = 0; // counts the times the fonts were forgotten
        std::vector<std::unique_ptr<FontSlot>> fonts;
        std::unordered_map<std::string, int> pieces;
        std::unique_ptr<display::ImageSurface> scratch;
    };
    static Memory& Remembered()
    {
        static Memory memory;
        return memory;
    }

    // How far a shape with this span reaches from its origin at most, its pen included.
    double Extent(QPointF span) const
    {
        return std::fabs(span.x()) + std::fabs(span.y()) + penWidth_;
    }

    static std::string Bytes(std::initializer_list<QPointF> points)
    {
        std::string bytes;
        for (const QPointF& p : points) {
            const double xy[2] = {p.x(), p.y()};
            bytes.append(reinterpret_cast<const char*>(xy), sizeof xy);
        }
        return bytes;
    }

    // The rightmost column of the image that shows anything but the background; -1 for none.
    static int RightmostInk(const QImage& image, QRgb background)
    {
        const QImage picture = image.format() == QImage::Format_RGB32 ||
                                       image.format() == QImage::Format_ARGB32
                                   ? image
                                   : image.convertToFormat(QImage::Format_RGB32);
        const QRgb ground = background & 0xFFFFFF;
        int right = -1;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = picture.width() - 1; x > right; --x)
                if ((row[x] & 0xFFFFFF) != ground) {
                    right = x;
                    break;
                }
        }
        return right;
    }

    FontSlot& CurrentFont()
    {
        Memory& memory = Remembered();
        if (fontSlot_ && generation_ == memory.generation)
            return *fontSlot_;
        generation_ = memory.generation;
        for (const auto& slot : memory.fonts)
            if (slot->font == font_)
                return *(fontSlot_ = slot.get());
        constexpr size_t kFontsKept = 64;
        if (memory.fonts.size() == kFontsKept) {
            memory.fonts.clear();
            memory.pieces.clear();
            generation_ = ++memory.generation;
        }
        auto slot = std::make_unique<FontSlot>();
        slot->font = font_;
        slot->characterReach.fill(kUnknown);
        slot->advance.fill(-1);
        memory.fonts.push_back(std::move(slot));
        return *(fontSlot_ = memory.fonts.back().get());
    }

    int CharacterReach(FontSlot& slot, unsigned char byte)
    {
        if (byte == ' ')
            return kNoInk;
        int& reach = slot.characterReach[byte];
        if (reach == kUnknown) {
            const std::string character(1, static_cast<char>(byte));
            reach = Measure(QPointF(), 2.0 * font_.pixelSize(), true,
                            [&](display::Surface& s, QPointF at) {
                                s.drawTextCells(at, character, 16);
                            });
        }
        return reach;
    }

    double CharacterAdvance(FontSlot& slot, unsigned char byte)
    {
        double& advance = slot.advance[byte];
        if (advance < 0) {
            if (!slot.metrics)
                slot.metrics.emplace(slot.font);
            advance = slot.metrics->horizontalAdvance(
                platform::toQString(std::string(1, static_cast<char>(byte))));
        }
        return advance;
    }

    void Note(int column)
    {
        if (column >= edge_)
            passes_ = true;
    }

    // One drawing call at `origin`, `detail` the rest of what it draws: `draw` draws it on a
    // surface at a point.
    template <typename Draw>
    void Piece(char kind, QPointF origin, const std::string& detail, double extent, Draw draw)
    {
        const double wholeX = std::floor(origin.x());
        const double wholeY = std::floor(origin.y());
        const QPointF fraction(origin.x() - wholeX, origin.y() - wholeY);
        const bool text = kind == 'T' || kind == 'C';
        const FontSlot* font = text ? &CurrentFont() : nullptr;
        std::string key(1, kind);
        const std::uintptr_t numbers[4] = {reinterpret_cast<std::uintptr_t>(font),
                                           static_cast<std::uintptr_t>(penWidth_),
                                           foreground_.rgb(), background_.rgb()};
        key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
        key += Bytes({fraction});
        key += detail;

        Memory& memory = Remembered();
        auto found = memory.pieces.find(key);
        if (found == memory.pieces.end()) {
            constexpr size_t kPiecesKept = 20'000;
            if (memory.pieces.size() >= kPiecesKept)
                memory.pieces.clear();
            found = memory.pieces.emplace(std::move(key), Measure(fraction, extent, text, draw))
                        .first;
        }
        if (found->second != kNoInk)
            Note(static_cast<int>(wholeX) + found->second);
    }

    // Draws a piece that reaches at most `extent` from its origin (a text: to the right) on
    // the scratch picture, at a whole-pixel origin plus the fraction of its own, and returns
    // its rightmost ink from that origin (kNoInk for none).
    template <typename Draw>
    int Measure(QPointF fraction, double extent, bool text, Draw draw)
    {
        constexpr int kMargin = 48;
        const int reach = static_cast<int>(std::ceil(extent));
        const QPoint origin(kMargin, text ? kMargin : kMargin + reach);
        const QSize size(reach + 2 * kMargin,
                         text ? std::max(2 * kMargin, 3 * font_.pixelSize())
                              : 2 * (kMargin + reach));
        auto& scratch = Remembered().scratch;
        if (!scratch)
            scratch = std::make_unique<display::ImageSurface>(size, background_);
        scratch->resize(size);
        scratch->setBackground(background_);
        scratch->clear();
        scratch->setForeground(foreground_);
        scratch->setPenWidth(penWidth_);
        scratch->setFont(font_);
        draw(*scratch, QPointF(origin) + fraction);
        const int right = RightmostInk(scratch->image(), background_.rgb());
        return right < 0 ? kNoInk : right - origin.x();
    }

    QSize size_;
    QColor background_;
    QColor foreground_;
    int penWidth_ = 1;
    QFont font_;
    FontSlot* fontSlot_ = nullptr;
    int generation_ = 0;
    QPointF position_;
    int edge_;
    bool passes_ = false;
};

// The circled letter of the box's stored strip moved to the left edge, centred from top to
// bottom; the strip's own letter covered.
void PrepareBox(std::int16_t index)
{
    display::Surface& surface = BoxSurface(index);
    surface.clear();
    surface.drawImage(QPoint(0, 0),
                      platform::pictureStore().picture(platform::PictureSet::AnswerLetter, index));
    const int y0 = platform::roundPixel((Box(index).innerSize().height() - 34) / 2.0);
    surface.copyRect(QRect(100, 0, 34, 34), surface, QPoint(5, y0));
    surface.fillRect(QRect(100, 0, 35, 35), kBoxColour);
}

} // namespace

void picAnswerSetParameters(std::int16_t layout, double row, double col1, double col2,
                            double col3, double width, double height, double gap,
                            std::optional<std::string> fontName, std::optional<double> fontSize,
                            std::optional<double> textYOffset)
{
    gAnswerLayout = layout;
    gAnswerRow = row;
    gAnswerCol1 = col1;
    gAnswerCol2 = col2;
    gAnswerCol3 = col3;
    gAnswerWidth = width;
    gAnswerHeight = height;
    gAnswerGap = gap;
    gAnswerFontName = fontName ? FontNameFor(*fontName) : kAnswerBoxFontName;
    gAnswerFontSize = fontSize.value_or(kAnswerBoxFontSize);
    gAnswerTextYOffset = textYOffset.value_or(0);
}

double RowOrColumnInTwips(const std::string& what, double value)
{
    const QString which = QString::fromStdString(what).toUpper();
    const double tx = platform::kTwipsPerPixel;
    const double ty = platform::kTwipsPerPixel;
    if (which == QLatin1String("R"))
        return display::kLessonPanelTopTwips + (gTopMargin + (value - 2) * gLineHeight) * ty;
    if (which == QLatin1String("C"))
        return display::kLessonPanelLeftTwips + (gLeftMargin + (value - 1) * gCharWidth) * tx;
    platform::failConsistency("Function RowOrColumnInTwips: Improper parameter");
}

void picAnswerShowBoxes()
{
    if (gAnswerLayout < 1 || gAnswerLayout > 4)
        platform::failConsistency("Internal error: answer-box layout out of range.");
    display::ProvideProblemPictures();
    const auto L = [](double col) { return RowOrColumnInTwips("C", col); };
    const double T = RowOrColumnInTwips("R", gAnswerRow);
    const double step = (gAnswerHeight + gAnswerGap) * platform::kTwipsPerPixel;
    const double width = gAnswerWidth * gCharWidth * platform::kTwipsPerPixel;
    const double height = gAnswerHeight * platform::kTwipsPerPixel;
    struct Place {
        double left;
        double top;
    };
    Place places[6] = {};
    switch (gAnswerLayout) {
    case 1:
        for (int n = 1; n <= 5; ++n)
            places[n] = {L(gAnswerCol1), T + (n - 1) * step};
        break;
    case 2:
    case 3:
        places[1] = {L(gAnswerCol1), T};
        places[2] = {L(gAnswerCol2), T};
        places[3] = {L(gAnswerCol1), T + step};
        places[4] = {L(gAnswerCol2), T + step};
        // Layout 3 centres box 5 on the 40-column grid; its column may be fractional.
        places[5] = {gAnswerLayout == 2 ? L(gAnswerCol1) : L(1 + (40 - gAnswerWidth) / 2),
                     T + 2 * step};
        break;
    default:
        places[1] = {L(gAnswerCol1), T};
        places[2] = {L(gAnswerCol2), T};
        places[3] = {L(gAnswerCol3), T};
        places[4] = {L(gAnswerCol1), T + step};
        places[5] = {L(gAnswerCol2), T + step};
        break;
    }
    display::ProblemWindowModel& model = display::problemWindow();
    for (size_t n = 1; n <= 5; ++n) {
        model.picAnswer[n].place = QRectF(places[n].left, places[n].top, width, height);
        model.picAnswer[n].fitSurface();
    }
    if (gChoiceCount == 0) {
        display::problemWindowChanged();
        platform::failConsistency("gChoiceCount% hasn't been set!");
    }
    for (std::int16_t n = 1; n <= gChoiceCount && n <= 5; ++n) {
        PrepareBox(n);
        model.picAnswer[static_cast<size_t>(n)].visible = true;
        picAnswerSetFont(n, gAnswerFontName, true,
                         static_cast<std::int16_t>(std::lround(gAnswerFontSize)));
        BoxSurface(n).refresh();
    }
    model.lblSelectBestVisible = true;
    display::problemWindowChanged();
}

void picAnswerLocate(std::int16_t index, std::int16_t y, std::int16_t x)
{
    const auto n = static_cast<size_t>(index);
    Box(index);
    gAnswerCurX[n] = x;
    gAnswerCurY[n] = static_cast<std::int16_t>(y + std::lround(gAnswerTextYOffset));
    BoxSurface(index).setDrawPosition(QPointF(gAnswerCurX[n], gAnswerCurY[n]));
}

void picAnswerPrint(std::int16_t index, const std::string& text)
{
    const auto n = static_cast<size_t>(index);
    BoxSurface(index).setDrawPosition(QPointF(gAnswerCurX[n], gAnswerCurY[n]));
    picAnswerDrawGlyphRun(index, text);
}

void picAnswerPrintNoNewline(std::int16_t index, const std::string& text)
{
    picAnswerPrint(index, text);
}

void picAnswerDrawGlyphRun(std::int16_t index, const std::string& text)
{
    display::Surface& surface = BoxSurface(index);
    const auto n = static_cast<size_t>(index);
    const display::GlyphTable& table = display::ExplanationGlyphTable();
    for (const display::GlyphRunPiece& run : display::CutIntoRuns(text, table)) {
        int x = gAnswerCurX[n];
        const int y = gAnswerCurY[n];
        surface.setDrawPosition(QPointF(x, y));
        if (run.code == 0) {
            // One character per 16-pixel cell, as the text position moves, so that a long
            // answer never drifts past its box with the font's own advance. A proportional
            // font (the sentence of box E) keeps its own spacing.
            const std::string characters = text.substr(run.first, run.length);
            if (platform::isFixedPitch(surface.font()))
                surface.drawTextCells(QPointF(x, y), characters, 16);
            else
                surface.drawText(QPointF(x, y), characters);
            x += 16 * static_cast<int>(run.length);
        } else {
            display::DrawGlyphShape(surface, QPoint(x, y), *table.find(run.code));
            x += 16;
        }
        surface.refresh();
        gAnswerCurX[n] = static_cast<std::int16_t>(x);
        gAnswerCurY[n] = static_cast<std::int16_t>(y);
    }
}

void picAnswerisPrintExponentExpression(std::int16_t index, const std::string& text,
                                        std::int16_t size)
{
    // Without carets the text prints whole (the count is even, so nothing can fail).
    if (text.find('^') == std::string::npos) {
        picAnswerPrint(index, text);
        return;
    }
    PrintExponentChars(
        text, "isPrintExponentExpression",
        [index](const std::string& c) { picAnswerPrintNoNewline(index, c); },
        [index, size](const std::string& c) { picAnswerPrintSmallText(index, c, size); });
}

void picAnswerPrintSmallText(std::int16_t index, const std::string& text, std::int16_t size)
{
    if (size < 10 || size > 15)
        platform::failConsistency("Internal error: small text size out of range.");
    if (text.empty())
        return;
    const auto n = static_cast<size_t>(index);
    const std::int16_t sx = gAnswerCurX[n];
    const std::int16_t sy = gAnswerCurY[n];
    // Font size set and the shift of each character, by size (11 and 13 keep the box's size).
    struct Shift {
        int fontSize;
        int dx;
        int dy;
    };
    static constexpr Shift kShifts[] = {{10, 1, 1}, {0, 0, 0}, {12, 0, -7},
                                        {0, 0, 0},  {14, 0, 0}, {15, 0, -3}};
    const Shift& shift = kShifts[size - 10];
    for (size_t i = 0; i < text.size(); ++i) {
        if (shift.fontSize != 0)
            picAnswerSetFontSize(index, static_cast<std::int16_t>(shift.fontSize));
        gAnswerCurX[n] = static_cast<std::int16_t>(gAnswerCurX[n] + shift.dx);
        gAnswerCurY[n] = static_cast<std::int16_t>(gAnswerCurY[n] + shift.dy);
        picAnswerPrintNoNewline(index, text.substr(i, 1));
        picAnswerResetFontSize(index);
        gAnswerCurX[n] = static_cast<std::int16_t>(sx + 16 * static_cast<int>(i + 1));
        gAnswerCurY[n] = sy;
        BoxSurface(index).setDrawPosition(QPointF(gAnswerCurX[n], gAnswerCurY[n]));
    }
}

void picAnswerSetFont(std::int16_t index, const std::string& fontName, bool bold,
                      std::int16_t size)
{
    BoxSurface(index).setFont(platform::resolveFont(FontNameFor(fontName), size, bold));
}

void picAnswerSetDefaultFont(std::int16_t index)
{
    BoxSurface(index).setFont(platform::resolveFont(kAnswerBoxFontName, kAnswerBoxFontSize, true));
}

void picAnswerSetFontSize(std::int16_t index, std::int16_t size)
{
    display::Surface& surface = BoxSurface(index);
    QFont font = surface.font();
    font.setPixelSize(platform::pointsToPixels(size));
    surface.setFont(font);
}

void picAnswerResetFontSize(std::int16_t index)
{
    picAnswerSetFontSize(index, kAnswerBoxFontSize);
}

std::int16_t picAnswerInkPastEdge(const std::function<void()>& print)
{
    std::array<std::unique_ptr<InkReach>, 6> reach;
    for (std::int16_t n = 1; n <= 5; ++n) {
        const display::PictureBox& box = Box(n);
        reach[static_cast<size_t>(n)] =
            std::make_unique<InkReach>(box.surface(), box.innerSize().width());
    }
    // The printers move the text positions; the boxes' own are given back, also when a
    // printer ends the program.
    struct Restore {
        std::array<std::int16_t, 6> curX = gAnswerCurX;
        std::array<std::int16_t, 6> curY = gAnswerCurY;
        double textYOffset = gAnswerTextYOffset;
        ~Restore()
        {
            gInkStandIn.fill(nullptr);
            gAnswerCurX = curX;
            gAnswerCurY = curY;
            gAnswerTextYOffset = textYOffset;
        }
    } restore;
    for (size_t n = 1; n <= 5; ++n)
        gInkStandIn[n] = reach[n].get();
    print();
    for (std::int16_t n = 1; n <= 5; ++n)
        if (reach[static_cast<size_t>(n)]->passesEdge())
            return n;
    return 0;
}
