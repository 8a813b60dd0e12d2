/*
 * Converts between single-byte text and Qt strings using Windows-1252. Bytes 0x80-0x9F go through
 * a table, and every other byte maps to the code point of the same value. The reverse search gives
 * a character's byte or -1, which toBytes writes as '?'. isWholeUtf8 lets fromUtf8OrSingleByte
 * choose between decoding as UTF-8 and converting byte by byte.
 */
#include "platform/ByteText.h"

#include <array>

namespace platform {
namespace {

// Windows-1252 codes 0x80-0x9F; 0 where the code page leaves a code undefined (those map to
// the C1 control of the same value, as the system's converter does).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t unicodeOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
        return kHighControls[byte - 0x80];
    return byte;
}

int byteOf(char16_t unicode)
{
    // For example, U+2014 is found at table index 23 and gives 0x97. Undefined C1 codes map back
    // to themselves, matching unicodeOf, so those bytes make a round trip.
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF))
        return unicode;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == unicode)
            return 0x80 + i;
    if (unicode >= 0x80 && unicode <= 0x9F && kHighControls[unicode - 0x80] == 0)
        return unicode;
    return -1;
}

} // namespace

bool isWholeUtf8(QByteArrayView bytes)
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = at + bytes.size();
    while (at < end) {
        const unsigned char lead = *at++;
        if (lead < 0x80)
            continue;
        int more = 0;
        // Only the second byte's range is narrowed: E0 needs A0 or above (no overlong forms), ED
        // at most 9F (no surrogates), F0 at least 90 and F4 at most 8F (nothing past U+10FFFF).
        // Leads C0, C1, F5-FF and bare continuation bytes fail in the else branch.
        unsigned char low = 0x80; // the second byte's range
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // The length test comes first, so *at is never read past the end of a truncated sequence.
        if (end - at < more || *at < low || *at > high)
            return false;
        for (int i = 1; i < more; ++i)
            if (at[i] < 0x80 || at[i] > 0xBF)
                return false;
        at += more;
    }
    return true;
}


QString toQString(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        text.append(QChar(unicodeOf(static_cast<unsigned char>(c))));
    return text;
}

std::string toBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        int code = byteOf(c.unicode());
        // Each QChar is one UTF-16 unit, so a character outside the Basic Multilingual Plane
        // becomes two '?' bytes.
        bytes.push_back(static_cast<char>(code < 0 ? '?' : code));
    }
    return bytes;
}

bool isSingleByteText(const QString& text)
{
    for (QChar c : text)
        if (byteOf(c.unicode()) < 0)
            return false;
    return true;
}

QString fromUtf8OrSingleByte(QByteArrayView bytes)
{
    if (isWholeUtf8(bytes))
        return QString::fromUtf8(bytes);
    return toQString(std::string(bytes.data(), static_cast<size_t>(bytes.size())));
}

} // namespace platform
