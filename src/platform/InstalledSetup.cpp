#include "platform/InstalledSetup.h"

#include "platform/ByteText.h"
#include "platform/Environment.h"

#include <QHash>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A set-up file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxSetupFileBytes = 64 * 1024;

// The file's bytes, or why they cannot be had. It is opened without waiting and must be an
// ordinary file: a pipe would block the start-up and a device read without end. A missing file
// is no failure (missing is set when it is absent).
QString readSetupBytes(const std::string& path, QByteArray& bytes, bool& missing)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        missing = errno == ENOENT;
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    QString problem;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        problem = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISREG(info.st_mode))
        problem = QStringLiteral("it is not an ordinary file");
    else if (info.st_size > kMaxSetupFileBytes)
        problem = QStringLiteral("it is far larger than a set-up file can be");
    char buffer[4096];
    while (problem.isEmpty()) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            problem = QString::fromLocal8Bit(std::strerror(errno));
        else if (got == 0)
            break;
        else if (bytes.size() + got > kMaxSetupFileBytes)
            problem = QStringLiteral("it is far larger than a set-up file can be");
        else
            bytes.append(buffer, got);
    }
    ::close(fd);
    return problem;
}

// The decoders below take the text whole or not at all: a stream decoder that is simply not
// fed more would drop a sequence cut at the file's end without a word ("Mode=3\xE9" read as
// "Mode=3").

// UTF-16 in whole units, every surrogate in its pair.
bool decodeUtf16(QByteArrayView bytes, bool bigEndian, QString& text)
{
    if (bytes.size() % 2 != 0)
        return false;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype units = bytes.size() / 2;
    text.clear();
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const auto unit = [&](qsizetype index) {
            const unsigned char* pair = at + 2 * index;
            return static_cast<char16_t>(bigEndian ? (pair[0] << 8) | pair[1]
                                                   : (pair[1] << 8) | pair[0]);
        };
        const char16_t first = unit(i);
        if (QChar::isLowSurrogate(first))
            return false;
        text.append(QChar(first));
        if (QChar::isHighSurrogate(first)) {
            if (i + 1 == units || !QChar::isLowSurrogate(unit(i + 1)))
                return false;
            text.append(QChar(unit(++i)));
        }
    }
    return true;
}

// UTF-32 in whole units, each a Unicode scalar value.
bool decodeUtf32(QByteArrayView bytes, bool bigEndian, QString& text)
{
    if (bytes.size() % 4 != 0)
        return false;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    text.clear();
    for (qsizetype i = 0; i < bytes.size(); i += 4) {
        const unsigned char* b = at + i;
        const char32_t value = bigEndian ? (char32_t(b[0]) << 24) | (char32_t(b[1]) << 16) |
                                               (char32_t(b[2]) << 8) | b[3]
                                         : (char32_t(b[3]) << 24) | (char32_t(b[2]) << 16) |
                                               (char32_t(b[1]) << 8) | b[0];
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        text.append(QChar::fromUcs4(value));
    }
    return true;
}

// The text of the file: Unicode with its byte-order mark (Windows editors save "Unicode" as
// UTF-16), else UTF-8 when the bytes are UTF-8 throughout, else the single-byte text of older
// editors. Returns why the bytes are no text, or an empty string: a NUL byte without a mark,
// or marked text that its bytes are not (the mark names the encoding, so no guess is made).
QString decodeSetup(const QByteArray& bytes, QString& text)
{
    enum class Kind { Utf8, Utf16, Utf32 };
    struct Mark {
        QByteArrayView bytes;
        Kind kind;
        bool bigEndian;
        const char* name;
    };
    // UTF-32LE's mark begins with UTF-16LE's, so it is looked for first.
    static const Mark marks[] = {
        {QByteArrayView("\xFF\xFE\0\0", 4), Kind::Utf32, false, "UTF-32"},
        {QByteArrayView("\0\0\xFE\xFF", 4), Kind::Utf32, true, "UTF-32"},
        {QByteArrayView("\xEF\xBB\xBF", 3), Kind::Utf8, false, "UTF-8"},
        {QByteArrayView("\xFF\xFE", 2), Kind::Utf16, false, "UTF-16"},
        {QByteArrayView("\xFE\xFF", 2), Kind::Utf16, true, "UTF-16"},
    };
    for (const Mark& mark : marks) {
        if (!bytes.startsWith(mark.bytes))
            continue;
        const QByteArrayView body = QByteArrayView(bytes).sliced(mark.bytes.size());
        bool whole = false;
        switch (mark.kind) {
        case Kind::Utf8:
            whole = isWholeUtf8(body);
            if (whole)
                text = QString::fromUtf8(body);
            break;
        case Kind::Utf16:
            whole = decodeUtf16(body, mark.bigEndian, text);
            break;
        case Kind::Utf32:
            whole = decodeUtf32(body, mark.bigEndian, text);
            break;
        }
        if (whole)
            return {};
        return QStringLiteral("it is marked as %1 text but is not %1 text throughout")
            .arg(QLatin1String(mark.name));
    }
    if (bytes.contains('\0'))
        return QStringLiteral("it is not a text file");
    text = fromUtf8OrSingleByte(bytes);
    return {};
}

QString valueText(QString value)
{
    value = value.trimmed();
    if (value.startsWith(QLatin1Char('"'))) {
        const qsizetype close = value.indexOf(QLatin1Char('"'), 1);
        if (close > 0)
            return value.mid(1, close - 1);
    }
    const qsizetype comment = value.indexOf(QLatin1Char(';'));
    return (comment < 0 ? value : value.left(comment)).trimmed();
}

bool hasControl(const QString& line)
{
    for (QChar c : line)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) ||
            (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return true;
    return false;
}

// Section and key names in any case, as the old set-up files were read; within a section the
// first line that gives a key counts.
struct SetupFile {
    QHash<QString, QHash<QString, QString>> sections; // names case-folded
    QStringList keysOutside;                          // keys before any section, as written

    QString value(const char* section, const char* key) const
    {
        return sections.value(QString::fromLatin1(section).toCaseFolded())
            .value(QString::fromLatin1(key).toCaseFolded());
    }
    bool contains(const char* section, const char* key) const
    {
        return sections.value(QString::fromLatin1(section).toCaseFolded())
            .contains(QString::fromLatin1(key).toCaseFolded());
    }
};

// Lines are blank, comments (";" or "#"), "[Section]" or "Name=Value" (a ";" after the value
// starts a comment; a value in double quotes is taken as it stands). Returns the number of the
// first line that is none of these, or 0.
int parseSetup(const QString& text, SetupFile& file)
{
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    joined.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = joined.split(QLatin1Char('\n'));
    QString section;
    bool inSection = false;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString line = lines[at].trimmed();
        const int number = static_cast<int>(at) + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (hasControl(line))
            return number;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            const QString after = close < 0 ? QString() : line.mid(close + 1).trimmed();
            if (close < 0 || !(after.isEmpty() || after.startsWith(QLatin1Char(';'))))
                return number;
            section = line.mid(1, close - 1).trimmed().toCaseFolded();
            inSection = true;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? QString() : line.left(equals).trimmed();
        if (key.isEmpty())
            return number;
        if (!inSection) {
            file.keysOutside << key;
            continue;
        }
        QHash<QString, QString>& keys = file.sections[section];
        if (!keys.contains(key.toCaseFolded()))
            keys.insert(key.toCaseFolded(), valueText(line.mid(equals + 1)));
    }
    return 0;
}

// Reads a whole number; a value that is present but not a number in [low, high] is a problem.
void readNumber(const SetupFile& file, const char* section, const char* key, int low, int high,
                int& value, QStringList& problems, const QString& shownPath)
{
    if (!file.contains(section, key))
        return;
    QString text = file.value(section, key);
    bool ok = false;
    int number = text.toInt(&ok);
    if (ok && number >= low && number <= high) {
        value = number;
        return;
    }
    problems << QStringLiteral("The set-up file %1 gives %2 the value \"%3\", which is not "
                               "allowed. The program uses %4 instead.")
                    .arg(shownPath, QLatin1String(key), text)
                    .arg(value);
}

// Reads a text; a blank value keeps the default.
void readText(const SetupFile& file, const char* section, const char* key, QString& value)
{
    QString text = file.value(section, key);
    if (!text.isEmpty())
        value = text;
}

QString sectionOfKey(const QString& key)
{
    for (const char* name : {"Mode", "ScrambleAmount"})
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QStringLiteral("RecordKeeping");
    for (const char* name : {"WebAddress", "Telephone"})
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Support");
    return {};
}

} // namespace

std::string installedSetupPath()
{
    const std::optional<std::string> folder = programFolder();
    return folder ? *folder + "/calvero.ini" : std::string();
}

InstalledSetup readInstalledSetup(const std::string& path)
{
    InstalledSetup setup;
    if (path.empty())
        return setup;
    const QString shownPath = fromUtf8OrSingleByte(path);
    const auto unreadable = [&](const QString& reason) {
        setup.problems << QStringLiteral("The set-up file %1 cannot be read: %2. The program "
                                         "uses the single-computer set-up.")
                              .arg(shownPath, reason);
        return setup;
    };

    QByteArray bytes;
    bool missing = false;
    const QString problem = readSetupBytes(path, bytes, missing);
    if (missing)
        return setup;
    if (!problem.isEmpty())
        return unreadable(problem);
    QString text;
    if (const QString notText = decodeSetup(bytes, text); !notText.isEmpty())
        return unreadable(notText);
    SetupFile file;
    if (int line = parseSetup(text, file))
        return unreadable(QStringLiteral("line %1 is not a [section], a name=value setting or "
                                         "a ; comment")
                              .arg(line));

    // A key above every section is read by nobody (a section's keys are looked for only in it).
    for (const QString& key : file.keysOutside) {
        const QString section = sectionOfKey(key);
        setup.problems << QStringLiteral("The set-up file %1 gives %2 outside any section, where "
                                         "it is not read.")
                                  .arg(shownPath, key) +
                              (section.isEmpty()
                                   ? QString()
                                   : QStringLiteral(" It belongs under [%1].").arg(section));
    }

    readNumber(file, "RecordKeeping", "Mode", InstalledSetup::kSingleComputer,
               InstalledSetup::kNetwork, setup.recordMode, setup.problems, shownPath);
    // Scrambled codes stay within a byte, so the amount does too.
    readNumber(file, "RecordKeeping", "ScrambleAmount", 0, 255, setup.scrambleAmount,
               setup.problems, shownPath);
    readText(file, "Support", "WebAddress", setup.supportWebAddress);
    readText(file, "Support", "Telephone", setup.supportTelephone);
    return setup;
}

} // namespace platform
