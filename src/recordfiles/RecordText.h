#pragma once

// Small text routines of the fixed-width record fields (roster, progress records, class and
// student lists, list rows).

#include <cstddef>
#include <string>
#include <string_view>

// Where a field of a fixed-width record lies: its first character (from 0) and its width.
struct FieldSpan {
    std::size_t from;
    std::size_t width;
    constexpr std::size_t end() const { return from + width; }
};

// The field of text at the span; empty or cut where the text is short.
inline std::string_view FieldAt(std::string_view text, FieldSpan span)
{
    return span.from >= text.size() ? std::string_view() : text.substr(span.from, span.width);
}

// The text padded with blanks on the right to width characters, and cut to width.
std::string FixWidth(std::string_view text, int width);

// The value of a numeric field as every reader of the record files and of the session list
// takes it: blanks are ignored, digits are read up to the first other character, and a field
// that does not begin with a digit is 0.
int FieldValue(std::string_view field);
