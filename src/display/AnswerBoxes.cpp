#include "display/AnswerBoxes.h"

#include "display/DisplayState.h"
#include "display/GlyphShapes.h"
#include "display/Markup.h"
#include "display/ProblemPictures.h"
#include "display/ProblemWindowModel.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/PictureStore.h"
#include "platform/ProgramExit.h"
#include "session/SessionState.h"

#include <QFontInfo>
#include <QString>
#include <cmath>

namespace {

const QColor kBoxColour(128, 255, 255);

std::string FontNameFor(const std::string& name)
{
    return QString::fromStdString(name).toUpper() == QLatin1String("TNR") ? "Times New Roman"
                                                                          : name;
}

display::PictureBox& Box(std::int16_t index)
{
    if (index < 1 || index > 5)
        platform::failConsistency("Internal error: answer box number out of range.");
    return display::problemWindow().picAnswer[static_cast<size_t>(index)];
}

display::Surface& BoxSurface(std::int16_t index) { return Box(index).surface(); }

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
            if (QFontInfo(surface.font()).fixedPitch())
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
