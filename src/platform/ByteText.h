#pragma once

#include <QString>
#include <string>

// Problem and record text is single-byte text (Windows-1252 for ordinary characters; codes
// 127-255 of problem text are glyph codes that the display engines draw themselves). These two
// functions are the only crossing between that byte text and Qt's Unicode strings.
namespace platform {

QString toQString(const std::string& bytes);

// Characters outside the single-byte set become '?'.
std::string toBytes(const QString& text);

// True when every character of the text has a single-byte code.
bool isSingleByteText(const QString& text);

} // namespace platform
