#pragma once

// A fixed explanation page as data: the explanation-window printer calls of the page, in
// order, in a constexpr table. PrintPage runs them; a module whose whole explanation is such a
// page derives from FixedPageGenerator and only names it.

#include "generators/template/GeneratorTemplate.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace generators {

struct PageLine {
    enum class Kind {
        Markup,              // ExpPrintMarkup
        SuperscriptMarkup,   // ExpPrintMarkup after SuperscriptCodesToMarkup
        MarkupIndented,      // ExpPrintMarkupIndented, continuation lines at column col
        MarkupIndentedWrapAt, // ExpPrintMarkupIndentedWrapAt(text, col, width)
        SuperscriptMarkupIndentedWrapAt, // the same after SuperscriptCodesToMarkup
        Line,                // ExpPrintLine
        Text,                // ExpPrintText
        TextIndented,        // ExpPrintTextIndented(text, indent)
        Empty,               // ExpPrintLine of an empty text
        At,                  // ExpLocateCursor(row, col), then ExpPrintLine
        Bar,                 // ExpDrawLine from (row, col) to (row2, col2) in colour, width
        FilledBar,           // ExpDrawBar(row, col, endCol = col2, colour, width)
        Gap,                 // the print head moves down by `width` pixels
    };
    Kind kind;
    std::string_view text = {};
    double row = 0;
    double col = 0;
    double row2 = 0;
    double col2 = 0;
    std::uint32_t colour = 0; // 0x00BBGGRR, as the old colour values
    double width = 2;         // line width, bar thickness, wrap width or gap in pixels

    static constexpr PageLine Markup(std::string_view t) { return {Kind::Markup, t}; }
    static constexpr PageLine SuperscriptMarkup(std::string_view t)
    {
        return {Kind::SuperscriptMarkup, t};
    }
    static constexpr PageLine MarkupIndented(std::string_view t, double indentCol)
    {
        return {Kind::MarkupIndented, t, 0, indentCol};
    }
    static constexpr PageLine MarkupIndentedWrapAt(std::string_view t, double indentCol,
                                                   int wrapWidth)
    {
        return {Kind::MarkupIndentedWrapAt, t, 0, indentCol, 0, 0, 0, double(wrapWidth)};
    }
    static constexpr PageLine SuperscriptMarkupIndentedWrapAt(std::string_view t,
                                                              double indentCol, int wrapWidth)
    {
        return {Kind::SuperscriptMarkupIndentedWrapAt, t, 0, indentCol, 0, 0, 0,
                double(wrapWidth)};
    }
    static constexpr PageLine Line(std::string_view t) { return {Kind::Line, t}; }
    static constexpr PageLine Text(std::string_view t) { return {Kind::Text, t}; }
    static constexpr PageLine TextIndented(std::string_view t, int indent)
    {
        return {Kind::TextIndented, t, 0, double(indent)};
    }
    static constexpr PageLine Empty() { return {Kind::Empty}; }
    static constexpr PageLine At(double r, double c, std::string_view t)
    {
        return {Kind::At, t, r, c};
    }
    // A black line 2 pixels wide, unless said.
    static constexpr PageLine Bar(double r1, double c1, double r2, double c2,
                                  std::uint32_t colour = 0, double lineWidth = 2)
    {
        return {Kind::Bar, {}, r1, c1, r2, c2, colour, lineWidth};
    }
    static constexpr PageLine FilledBar(double r, double c, double endCol, std::uint32_t colour,
                                        double thickness)
    {
        return {Kind::FilledBar, {}, r, c, 0, endCol, colour, thickness};
    }
    static constexpr PageLine Gap(double pixels) { return {Kind::Gap, {}, 0, 0, 0, 0, 0, pixels}; }
};

// Prints the page's lines in the explanation window, from where its print head stands.
void PrintPage(std::span<const PageLine> page);

// A generator whose explanation is one fixed page (or one of a few, chosen by the problem): the
// template prints the page the module names below the explanation's header, then finishes the
// explanation (the proceed wait).
class FixedPageGenerator : public GeneratorTemplate {
protected:
    virtual std::span<const PageLine> FixedPage() const = 0;
    Step ExplanationBody() final;
};

} // namespace generators
