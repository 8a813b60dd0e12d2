#pragma once

// Small text routines of the fixed-width record fields (roster, progress records, list rows).

#include <string>
#include <string_view>

// The text padded with blanks on the right to width characters, and cut to width.
std::string FixWidth(std::string_view text, int width);

// The name field of a roster record or list entry: its first 21 characters.
std::string NameField(std::string_view text);

// The value of a numeric field as the record readers take it: blanks are ignored, digits are
// read up to the first other character, and a field that does not begin with a digit is 0.
int FieldValue(std::string_view field);
