#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>

// Problem and record text is single-byte text (Windows-1252 for ordinary characters; codes
// 127-255 of problem text are glyph codes that the display engines draw themselves). These
// functions are the only crossing between that byte text and Qt's Unicode strings.
namespace platform {

QString toQString(const std::string& bytes);

// Characters outside the single-byte set become '?'.
std::string toBytes(const QString& text);

// True when every character of the text has a single-byte code.
bool isSingleByteText(const QString& text);

// Well-formed UTF-8 to the last byte: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing past U+10FFFF.
bool isWholeUtf8(QByteArrayView bytes);

// Bytes that are UTF-8 to the last byte as UTF-8, any others as single-byte text: how
// calvero.ini without a byte-order mark is read, and how a path is shown whose folder names
// are in another encoding (Latin-1 "Sch\xFCler" shows as "Schüler", not with stand-ins).
QString fromUtf8OrSingleByte(QByteArrayView bytes);

} // namespace platform
