#pragma once

// The markup printer shared by the character-cell engines (the lesson panel, and the
// explanation window built the same way): colour runs, line breaks, raised stretches and word
// wrap at blanks with the glued-piece rule and a hanging indent. Each engine hands over its own
// print head, settings, shared state and drawing routines.

#include <cstdint>
#include <string>

namespace display {

struct MarkupEngine {
    // Print head (top-left of the next cell, pixels) and grid metrics.
    std::int16_t& curX;
    std::int16_t& curY;
    const std::int16_t& charWidth;
    const std::int16_t& lineHeight;
    const std::int16_t& leftMargin;
    // Settings.
    const std::uint32_t& textColor; // the default colour, 0xBBGGRR
    std::int16_t& noNewline;
    const std::int16_t& hangingIndentOn;
    const float& hangingIndentCol;
    // State shared by the nested calls of one print.
    std::int16_t& colorPass;
    std::int16_t& raised;
    std::int16_t& glued;
    std::int16_t& runGlued;
    std::string& segment;
    // The engine's routines.
    float (*wrapWidth)();                          // the wrap column of this print
    float (*cursorColumn)();                       // recomputes and returns the head's column
    void (*drawGlyphRun)(const std::string& text); // draws at the head, does not move it
    void (*printRaised)(const std::string& text);  // small raised characters, one a cell
    void (*printNested)(const std::string& text);  // the engine's no-new-line markup print
    void (*setForeground)(std::uint32_t color);
};

// One call of the markup printer (an outer call while colorPass is 0, else a nested one).
void RunMarkupPrinter(const MarkupEngine& engine, std::string text);

} // namespace display
