#pragma once

// A fixed explanation page as data: the explanation-window printer calls of the page, in
// order, in a constexpr table. PrintPage runs them.

#include <span>
#include <string_view>

namespace generators {

struct PageLine {
    enum class Kind {
        Markup,            // ExpPrintMarkup
        SuperscriptMarkup, // ExpPrintMarkup after SuperscriptCodesToMarkup
        MarkupIndented,    // ExpPrintMarkupIndented, continuation lines at column col
        Line,              // ExpPrintLine
        Empty,             // ExpPrintLine of an empty text
        At,                // ExpLocateCursor(row, col), then ExpPrintLine
        Bar,               // ExpDrawLine from (row, col) to (row2, col2), black, 2 pixels wide
    };
    Kind kind;
    std::string_view text = {};
    double row = 0;
    double col = 0;
    double row2 = 0;
    double col2 = 0;

    static constexpr PageLine Markup(std::string_view t) { return {Kind::Markup, t}; }
    static constexpr PageLine SuperscriptMarkup(std::string_view t)
    {
        return {Kind::SuperscriptMarkup, t};
    }
    static constexpr PageLine MarkupIndented(std::string_view t, double indentCol)
    {
        return {Kind::MarkupIndented, t, 0, indentCol};
    }
    static constexpr PageLine Line(std::string_view t) { return {Kind::Line, t}; }
    static constexpr PageLine Empty() { return {Kind::Empty}; }
    static constexpr PageLine At(double r, double c, std::string_view t)
    {
        return {Kind::At, t, r, c};
    }
    static constexpr PageLine Bar(double r1, double c1, double r2, double c2)
    {
        return {Kind::Bar, {}, r1, c1, r2, c2};
    }
};

// Prints the page's lines in the explanation window, from where its print head stands.
void PrintPage(std::span<const PageLine> page);

} // namespace generators
