/*
 * Checks the platform layer's pixel arithmetic, font lookup, single-byte text conversion, set-up
 * file reader, caption wrapping and picture store, mostly through tables of cases run in loops.
 * The set-up tests share a fixture whose temporary folder holds one calvero.ini, rewritten by each
 * case, so every case starts from a fresh file. Most attention goes to readInstalledSetup: each
 * test checks the values it returns and the exact problems it reports, including files that are no
 * text, pipes, devices, huge files, broken encodings and folders named in other encodings.
 */
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/InstalledSetup.h"
#include "platform/PictureStore.h"
#include "platform/WrapButton.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QStringConverter>

#include "support/DeviceNode.h"
#include "support/TemporaryFolder.h"
#include "support/Watchdog.h"

#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

TEST(RoundPixel, NearestWithHalvesToEven)
{
    struct Case {
        double value;
        int expected;
    };
    // Exact halves go to the even neighbour (42.5 to 42, 43.5 to 44, -0.5 to 0, -1.5 to -2), while
    // values just off a half go to the nearest whole pixel.
    for (Case c : {Case{42.5, 42}, Case{43.5, 44}, Case{42.4999995, 42}, Case{43.5000004, 44},
                   Case{42.49, 42}, Case{42.51, 43}, Case{-0.5, 0}, Case{-1.5, -2},
                   Case{7.0, 7}}) {
        EXPECT_EQ(platform::roundPixel(c.value), c.expected) << c.value;
    }
    // Both expected results are the twips divided by 15: 13005 / 15 = 867 and 1620 / 15 = 108.
    EXPECT_EQ(platform::twipsToPixels(13005), 867);
    EXPECT_EQ(platform::twipsToPixels(1620), 108);
}

TEST(Fonts, DesignNamesResolveToInstalledTwinsInPixels)
{
    // Sizes are points turned into pixels at 4/3: 48 gives 64, 20.25 gives 27 and 13.5 gives 18,
    // each a whole number, so no rounding is tested here.
    QFont title = platform::resolveFont("Times New Roman", 48, true);
    EXPECT_EQ(title.pixelSize(), 64);
    EXPECT_TRUE(title.bold());
    EXPECT_EQ(QFontInfo(title).family(), "Liberation Serif");
    EXPECT_EQ(platform::resolveFont("Arial", 20.25).pixelSize(), 27);
    EXPECT_EQ(platform::resolveFont("MS Sans Serif", 13.5).pixelSize(), 18);
    EXPECT_EQ(QFontInfo(platform::resolveFont("Courier New", 12)).family(), "Liberation Mono");
    EXPECT_FALSE(platform::resolveFont("Arial", 12).kerning());
}

TEST(ByteText, RoundTripsSingleByteText)
{
    // Every byte but NUL, so the round trip covers the whole single-byte range, including the
    // codes from 0x80 to 0x9F.
    std::string all;
    for (int code = 1; code < 256; ++code)
        all.push_back(static_cast<char>(code));
    EXPECT_EQ(platform::toBytes(platform::toQString(all)), all);
    // Byte 0x80 reads as U+20AC, the Windows-1252 mapping, not as the Latin-1 control character.
    EXPECT_EQ(platform::toQString("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(platform::toBytes(QString::fromUtf8("caf\xC3\xA9")), "caf\xE9");
    // A character with no single-byte form becomes one "?", not several bytes.
    EXPECT_EQ(platform::toBytes(QString::fromUtf8("\xE4\xB8\xAD")), "?");
    EXPECT_TRUE(platform::isSingleByteText(QString::fromUtf8("Jos\xC3\xA9")));
    EXPECT_FALSE(platform::isSingleByteText(QString::fromUtf8("\xE4\xB8\xAD")));
}

class InstalledSetupTest : public ::testing::Test {
protected:
    // The set-up file's path, as the reader takes it (bytes).
    std::string write(const QByteArray& content)
    {
        // Every write goes to the same name, and WriteOnly truncates, so each call replaces what
        // the previous case left.
        QString path = dir.filePath("calvero.ini");
        QFile file(path);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The QFile is closed when it goes out of scope on return, so the content is on disk
        // before the caller hands the path to the reader.
        return QFile::encodeName(path).toStdString();
    }
    testing_support::TemporaryFolder dir;
};

TEST_F(InstalledSetupTest, MissingFileGivesTheSingleComputerDefaults)
{
    // The file is never created, so the reader sees a missing file, and no problem is reported for
    // it.
    platform::InstalledSetup setup =
        platform::readInstalledSetup(QFile::encodeName(dir.filePath("none.ini")).toStdString());
    EXPECT_EQ(setup.recordMode, 2);
    EXPECT_EQ(setup.scrambleAmount, platform::InstalledSetup::kDefaultScrambleAmount);
    EXPECT_TRUE(setup.problems.isEmpty());
}

TEST_F(InstalledSetupTest, ReadsTheNetworkSetUpAndTheScrambleAmount)
{
    auto setup = platform::readInstalledSetup(
        write("[RecordKeeping]\nMode=3\nScrambleAmount=17\n"));
    EXPECT_EQ(setup.recordMode, 3);
    EXPECT_EQ(setup.scrambleAmount, 17);
    EXPECT_TRUE(setup.problems.isEmpty());
}

TEST_F(InstalledSetupTest, BadValuesAreReportedAndReplacedByDefaults)
{
    // Both files give one bad Mode and one bad ScrambleAmount, out of range in the first and not a
    // number or negative in the second, so each must report exactly two problems.
    for (const char* content : {"[RecordKeeping]\nMode=7\nScrambleAmount=300\n",
                                "[RecordKeeping]\nMode=network\nScrambleAmount=-1\n"}) {
        auto setup = platform::readInstalledSetup(write(content));
        EXPECT_EQ(setup.recordMode, 2) << content;
        EXPECT_EQ(setup.scrambleAmount, platform::InstalledSetup::kDefaultScrambleAmount);
        ASSERT_EQ(setup.problems.size(), 2) << content;
        // Mode comes before ScrambleAmount in both files, and its problem is expected first.
        EXPECT_TRUE(setup.problems[0].contains("Mode"));
    }
}

// Staff edit the file by hand, in any case, and Windows editors may save it as UTF-16.
TEST_F(InstalledSetupTest, NamesInAnyCaseAndUnicodeFilesAreRead)
{
    // CRLF line endings and a blank line between sections, as a Windows editor would save them.
    const QByteArray usual = "[RecordKeeping]\r\nMode=3\r\nScrambleAmount=17\r\n\r\n[Support]\r\n"
                             "WebAddress=https://help.example.invalid\r\n"
                             "Telephone=(555) 555-0199\r\n";
    // Writes the byte-order mark first, so the reader can tell UTF-16LE from UTF-16BE.
    const auto utf16 = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        // fromLatin1 is enough because the text is all ASCII.
        return QByteArray(encoder(QString::fromLatin1(usual)));
    };
    // The cases cover lower case, upper and mixed case, blanks inside the brackets and around "=",
    // trailing ";" comments, quoted values, a UTF-8 mark, and UTF-16 in both byte orders. Each
    // must give the same four values.
    const QByteArray cases[] = {
        "[recordkeeping]\nmode=3\nscrambleamount=17\n[support]\nwebaddress=https://help.example."
        "invalid\ntelephone=(555) 555-0199\n",
        "; installed by the school\n[ RECORDKEEPING ]  ; record keeping\nMODE = 3 ; network\n"
        "ScrambleAMOUNT=17\n[SUPPORT]\nWebAddress = \"https://help.example.invalid\"\n"
        "TELEPHONE=\"(555) 555-0199\"\n",
        "\xEF\xBB\xBF" + usual,
        utf16(QStringConverter::Utf16LE),
        utf16(QStringConverter::Utf16BE),
    };
    for (const QByteArray& content : cases) {
        // The first 20 bytes, as hex, are enough to tell the cases apart in a failure message.
        SCOPED_TRACE(content.toHex().left(40).toStdString());
        platform::InstalledSetup setup = platform::readInstalledSetup(write(content));
        EXPECT_EQ(setup.recordMode, 3);
        EXPECT_EQ(setup.scrambleAmount, 17);
        EXPECT_EQ(setup.supportWebAddress, "https://help.example.invalid");
        EXPECT_EQ(setup.supportTelephone, "(555) 555-0199");
        EXPECT_TRUE(setup.problems.isEmpty()) << setup.problems.join(' ').toStdString();
    }
}

// A file that is no set-up at all is reported at start-up, and every default is used. A pipe,
// a device or a huge file is reported without being read (reading would wait or never end).
TEST_F(InstalledSetupTest, FilesThatCannotBeReadAsASetUpAreReported)
{
    testing_support::Watchdog watchdog("reading set-up files that are none");
    // Bytes of any value but NUL: they pass for single-byte text until their lines are read.
    QByteArray random(512, ' ');
    // A fixed seed gives the same 512 bytes on every run. 1 + engine() % 255 keeps every byte from
    // 1 to 255, so no NUL appears.
    std::mt19937 engine(7);
    for (char& c : random)
        c = static_cast<char>(1 + engine() % 255);
    // The length is given because the literal starts with NUL, and a plain char pointer would end
    // there. 1 NUL + 15 for "[RecordKeeping]" + 1 newline + 6 for "Mode=3" + 1 newline = 24.
    QByteArray nulFirst("\0[RecordKeeping]\nMode=3\n", 24);
    QByteArray utf16WithoutMark = QByteArray("[RecordKeeping]\nMode=3\n");
    // The QString's own UTF-16 units, taken as raw bytes in host order with no mark. Every ASCII
    // letter gets a NUL beside it, so the file reads as no text file.
    utf16WithoutMark = QByteArray(reinterpret_cast<const char*>(
                                      QString::fromLatin1(utf16WithoutMark).utf16()),
                                  utf16WithoutMark.size() * 2);
    struct Case {
        const char* what;
        std::function<std::string()> make;
        const char* reason;
    };
    const QString at = dir.filePath("calvero.ini");
    const std::string atBytes = QFile::encodeName(at).toStdString();
    // Filled only if the zero device cannot be made. The loop then skips that case, and the test
    // ends as skipped after the others have run.
    std::string notTried; // why the device could not be made here
    const Case cases[] = {
        {"random bytes", [&] { return write(random); }, "is not a [section]"},
        {"a NUL before the section", [&] { return write(nulFirst); }, "it is not a text file"},
        {"UTF-16 without its mark", [&] { return write(utf16WithoutMark); },
         "it is not a text file"},
        {"a line that is no setting",
         [&] { return write("[RecordKeeping]\nMode=3\nNetwork on\n"); },
         "line 3 is not a [section], a name=value setting or a ; comment"},
        {"an unclosed section", [&] { return write("[RecordKeeping\nMode=3\n"); },
         "line 1 is not a [section]"},
        {"a pipe",
         [&] {
             // A FIFO at the set-up file's own path. Opening it for reading would wait for a
             // writer, so the reader must reject it without opening it for a read.
             EXPECT_EQ(::mkfifo(atBytes.c_str(), 0666), 0);
             return atBytes;
         },
         "it is not an ordinary file"},
        // The test's own device, beside the set-up file: a fault reaches no other.
        {"a link to a zero device",
         [&] {
             const std::string zero = QFile::encodeName(dir.filePath("zero")).toStdString();
             // MakeDevice returns an empty string on success, or else why the device could not be
             // made.
             notTried = testing_support::MakeDevice(zero, testing_support::kZeroDevice);
             if (!notTried.empty())
                 return std::string();
             // The link target is relative, so it resolves to the zero device beside calvero.ini
             // in the test's folder.
             EXPECT_EQ(::symlink("zero", atBytes.c_str()), 0);
             return atBytes;
         },
         "it is not an ordinary file"},
        {"a sparse file of 2 GB",
         [&] {
             // Written as a real set-up first, so only the size can make it unreadable.
             write("[RecordKeeping]\nMode=3\n");
             // Grows the file to 2,000,000,000 bytes without writing them. The reader must turn it
             // down by its size, not by reading it.
             EXPECT_EQ(::truncate(atBytes.c_str(), 2'000'000'000), 0);
             return atBytes;
         },
         "it is far larger than a set-up file can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the previous case left at the path, whether a file, FIFO or link.
        // Otherwise mkfifo and symlink would fail on an existing name.
        QFile::remove(at);
        const std::string made = c.make();
        if (made.empty())
            continue; // nothing to read: notTried says why
        platform::InstalledSetup setup = platform::readInstalledSetup(made);
        EXPECT_EQ(setup.recordMode, 2);
        EXPECT_EQ(setup.scrambleAmount, platform::InstalledSetup::kDefaultScrambleAmount);
        // A file that cannot be read gives exactly one problem. The next three checks pin its
        // opening with the path, its reason and its closing sentence.
        ASSERT_EQ(setup.problems.size(), 1);
        EXPECT_TRUE(setup.problems[0].startsWith("The set-up file " + at + " cannot be read: "))
            << setup.problems[0].toStdString();
        EXPECT_TRUE(setup.problems[0].contains(c.reason)) << setup.problems[0].toStdString();
        EXPECT_TRUE(setup.problems[0].endsWith("The program uses the single-computer set-up."));
    }
    // Skipping only after the loop lets every other case count before the device case is reported
    // as not tried.
    if (!notTried.empty())
        GTEST_SKIP() << "the rest was tried, not the device (" << notTried << ")";
}

namespace {

// Unicode text in the given form, unit by unit as written, so that broken text (a lone
// surrogate, a value past U+10FFFF) can be made too.
QByteArray utf16Units(const std::u16string& units, bool bigEndian)
{
    // Two bytes per unit, low byte first unless bigEndian. For example, 0xFEFF becomes FF FE
    // little-endian and FE FF big-endian. Nothing is checked, so lone surrogates pass through as
    // written.
    QByteArray bytes;
    for (char16_t unit : units)
        for (int i = 0; i < 2; ++i)
            bytes += static_cast<char>(unit >> (bigEndian ? 8 - 8 * i : 8 * i));
    return bytes;
}

QByteArray utf32Units(const std::u32string& units, bool bigEndian)
{
    // The same for 32-bit units, four bytes each. For example, 0x110000 big-endian becomes 00 11
    // 00 00.
    QByteArray bytes;
    for (char32_t unit : units)
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>(unit >> (bigEndian ? 24 - 8 * i : 8 * i));
    return bytes;
}

} // namespace

// The file's text is decided by the whole of it, to the last byte: a file saved without a final
// newline reads as the same file with one. Without a byte-order mark, text that is not UTF-8
// throughout (a sequence cut at the very end included) is single-byte text; with a mark, text
// that is not exactly what the mark says cannot be read, and every default is used.
TEST_F(InstalledSetupTest, TheTextIsDecodedWholeToItsLastByte)
{
    enum Outcome { Read, Unreadable };
    struct Case {
        const char* what;
        // The file's bytes, with or without a newline ending its last setting line.
        std::function<QByteArray(bool newline)> bytes;
        Outcome outcome;
        int mode;              // when read
        const char* telephone; // when read, as UTF-8; nullptr: the default
        const char* problem;   // when read: a part of the one problem reported; nullptr: none
    };
    // Each case is built twice, with and without the trailing newline, and both must give the same
    // result.
    const auto nl = [](bool newline) { return QByteArray(newline ? "\n" : ""); };
    // Typed as strings so that a lone char16_t or char32_t can be appended with +.
    const std::u16string support16 = u"[Support]\nTelephone=555";
    const std::u32string support32 = U"[Support]\nTelephone=555";
    const Case cases[] = {
        // Without a mark.
        {"single-byte \xC3\xA9 after the mode",
         [&](bool n) { return "[RecordKeeping]\nMode=3\xE9" + nl(n); }, Read, 2, nullptr,
         "gives Mode the value \"3\xC3\xA9\", which is not allowed"},
        {"single-byte \xC3\xA9 ending the telephone",
         [&](bool n) { return "[Support]\nTelephone=caf\xE9" + nl(n); }, Read, 2,
         "caf\xC3\xA9", nullptr},
        {"UTF-8 \xC3\xA9 ending the telephone",
         [&](bool n) { return "[Support]\nTelephone=caf\xC3\xA9" + nl(n); }, Read, 2,
         "caf\xC3\xA9", nullptr},
        {"UTF-8 of four bytes ending the telephone",
         [&](bool n) { return "[Support]\nTelephone=555\xF0\x9F\x93\x9E" + nl(n); }, Read, 2,
         "555\xF0\x9F\x93\x9E", nullptr},
        {"UTF-8 cut after its first byte",
         [&](bool n) { return "[Support]\nTelephone=caf\xC3" + nl(n); }, Read, 2,
         "caf\xC3\x83", nullptr},
        {"UTF-8 cut after three of four bytes",
         [&](bool n) { return "[Support]\nTelephone=555\xF0\x9F\x93" + nl(n); }, Read, 2,
         "555\xC3\xB0\xC5\xB8\xE2\x80\x9C", nullptr},
        {"UTF-8 earlier, a single-byte \xC3\xA9 last",
         [&](bool n) { return "[Support]\nTelephone=\xC3\xA9t\xE9" + nl(n); }, Read, 2,
         "\xC3\x83\xC2\xA9t\xC3\xA9", nullptr},
        {"UTF-8 of a surrogate",
         [&](bool n) { return "[Support]\nTelephone=555\xED\xA0\x80" + nl(n); }, Read, 2,
         "555\xC3\xAD\xC2\xA0\xE2\x82\xAC", nullptr},

        // With a mark: whole text is read.
        {"UTF-8 after its mark",
         [&](bool n) { return "\xEF\xBB\xBF[Support]\nTelephone=caf\xC3\xA9" + nl(n); }, Read,
         2, "caf\xC3\xA9", nullptr},
        {"UTF-16LE with a surrogate pair last",
         [&](bool n) {
             // U+1F4DE is written as a surrogate pair, the last two units before any newline, so
             // cutting at the end would split it.
             return utf16Units(u"\uFEFF" + support16 + u"\U0001F4DE" + (n ? u"\n" : u""), false);
         },
         Read, 2, "555\xF0\x9F\x93\x9E", nullptr},
        {"UTF-32BE",
         [&](bool n) { return utf32Units(U"\uFEFF" + support32 + (n ? U"\n" : U""), true); },
         Read, 2, "555", nullptr},
        {"UTF-32LE",
         [&](bool n) {
             // std::u32string is named here because the literal on the left is a raw array, and +
             // with a ternary of two arrays would not give a string.
             return utf32Units(U"\uFEFF[RecordKeeping]\nMode=3" + std::u32string(n ? U"\n" : U""),
                               false);
         },
         Read, 3, nullptr, nullptr},

        // With a mark: text that is not what the mark says.
        {"UTF-8 cut after its mark",
         [&](bool n) { return "\xEF\xBB\xBF[Support]\nTelephone=caf\xC3" + nl(n); }, Unreadable,
         0, nullptr, "it is marked as UTF-8 text but is not UTF-8 text throughout"},
        {"single-byte text after a UTF-8 mark",
         [&](bool n) { return "\xEF\xBB\xBF[Support]\nTelephone=caf\xE9" + nl(n); }, Unreadable,
         0, nullptr, "it is marked as UTF-8 text but is not UTF-8 text throughout"},
        {"UTF-16LE with an odd byte last",
         [&](bool n) {
             // One extra byte leaves an odd byte count, which no sequence of 16-bit units can
             // fill.
             return utf16Units(u"\uFEFF" + support16 + (n ? u"\n" : u""), false) + "0";
         },
         Unreadable, 0, nullptr, "it is marked as UTF-16 text but is not UTF-16 text throughout"},
        {"UTF-16BE with an odd byte last",
         [&](bool n) {
             return utf16Units(u"\uFEFF" + support16 + (n ? u"\n" : u""), true) + "0";
         },
         Unreadable, 0, nullptr, "it is marked as UTF-16 text but is not UTF-16 text throughout"},
        {"UTF-16LE with a lone high surrogate inside",
         [&](bool n) {
             // The high surrogate is followed by "0", not by a low surrogate, so it stands alone
             // inside the text rather than at its end.
             return utf16Units(u"\uFEFF" + support16 + u'\xD800' + u"0199" + (n ? u"\n" : u""),
                               false);
         },
         Unreadable, 0, nullptr, "UTF-16"},
        {"UTF-16BE with a lone high surrogate last",
         [&](bool n) {
             return utf16Units(u"\uFEFF" + support16 + u'\xDBFF' + (n ? u"\n" : u""), true);
         },
         Unreadable, 0, nullptr, "UTF-16"},
        {"UTF-16LE with a lone low surrogate",
         [&](bool n) {
             return utf16Units(u"\uFEFF" + support16 + u'\xDC00' + (n ? u"\n" : u""), false);
         },
         Unreadable, 0, nullptr, "UTF-16"},
        {"UTF-32LE with a partial unit last",
         [&](bool n) {
             // Two bytes after whole 4-byte units leave a partial unit at the end.
             return utf32Units(U"\uFEFF" + support32 + (n ? U"\n" : U""), false) +
                    QByteArray("0\0", 2);
         },
         Unreadable, 0, nullptr, "it is marked as UTF-32 text but is not UTF-32 text throughout"},
        {"UTF-32BE with a value past U+10FFFF",
         [&](bool n) {
             // 0x110000 is one past the largest code point, so it is no valid UTF-32.
             return utf32Units(U"\uFEFF" + support32 + char32_t(0x110000) + (n ? U"\n" : U""),
                               true);
         },
         Unreadable, 0, nullptr, "UTF-32"},
        {"UTF-32LE with a surrogate value",
         [&](bool n) {
             // A surrogate value is no code point, so it is invalid in UTF-32 even though it fits
             // in 32 bits.
             return utf32Units(U"\uFEFF" + support32 + char32_t(0xD800) + U"0199" +
                                   (n ? U"\n" : U""),
                               false);
         },
         Unreadable, 0, nullptr, "UTF-32"},
    };
    // A problem's path is the fixture's file path, the same for every case, since write always
    // uses calvero.ini.
    const QString at = dir.filePath("calvero.ini");
    for (const Case& c : cases) {
        for (bool newline : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (newline ? ", with a final newline" : ""));
            platform::InstalledSetup setup = platform::readInstalledSetup(write(c.bytes(newline)));
            const std::string problems = setup.problems.join('|').toStdString();
            if (c.outcome == Unreadable) {
                EXPECT_EQ(setup.recordMode, 2);
                EXPECT_EQ(setup.supportTelephone,
                          platform::InstalledSetup::kDefaultSupportTelephone);
                EXPECT_EQ(setup.problems.size(), 1) << problems;
                // Stops before problems[0] is read when the count check has already failed, to
                // avoid indexing an empty list.
                if (setup.problems.size() != 1)
                    continue;
                // Every unreadable case has a byte-order mark, so each reason must start with "it
                // is marked as".
                EXPECT_TRUE(setup.problems[0].startsWith("The set-up file " + at +
                                                         " cannot be read: it is marked as "))
                    << problems;
                EXPECT_TRUE(setup.problems[0].contains(QString::fromUtf8(c.problem))) << problems;
                continue;
            }
            EXPECT_EQ(setup.recordMode, c.mode);
            // A null telephone in the table means the reader's own default is expected.
            EXPECT_EQ(setup.supportTelephone,
                      QString::fromUtf8(c.telephone
                                            ? c.telephone
                                            : platform::InstalledSetup::kDefaultSupportTelephone));
            // Cases with no expected problem must report none at all, not merely lack a matching
            // one.
            if (!c.problem) {
                EXPECT_TRUE(setup.problems.isEmpty()) << problems;
                continue;
            }
            EXPECT_EQ(setup.problems.size(), 1) << problems;
            if (setup.problems.size() == 1) {
                EXPECT_TRUE(setup.problems[0].contains(QString::fromUtf8(c.problem))) << problems;
            }
        }
    }
}

// Keys are looked for only in their own section, as the old set-up files were read: a key above
// every section is read by nobody, and the staff are told where it belongs.
// The message names the set-up file by its folder's bytes: a folder named in Latin-1 on an old
// file server shows as "Schüler", as its bytes read as Windows-1252, never with stand-ins.
TEST_F(InstalledSetupTest, AFolderNamedInAnotherEncodingShowsByItsBytes)
{
    const std::string base = QFile::encodeName(dir.path()).toStdString();
    // Three folder names: a Latin-1 byte 0xFC, its UTF-8 form, and a lone 0x80. The first two must
    // both show as "Schüler".
    for (const std::string folder : {"Sch\xFCler", "Sch\xC3\xBCler", "Kosten \x80"}) {
        SCOPED_TRACE(folder);
        const std::string path = base + "/" + folder + "/calvero.ini";
        ASSERT_EQ(::mkdir((base + "/" + folder).c_str(), 0755), 0);
        // A FIFO gives a quick "cannot be read" problem that names the path, without any file
        // content being read.
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
        const platform::InstalledSetup setup = platform::readInstalledSetup(path);
        ASSERT_EQ(setup.problems.size(), 1);
        // Only the "Kosten" folder ends in byte 0x80, which shows as the euro sign.
        const QString shown = folder.back() == '\x80' ? QString::fromUtf8("Kosten €")
                                                      : QString::fromUtf8("Schüler");
        EXPECT_TRUE(setup.problems[0].startsWith(
            "The set-up file " + dir.path() + "/" + shown + "/calvero.ini cannot be read: "))
            << setup.problems[0].toStdString();
    }
}

TEST_F(InstalledSetupTest, AKeyOutsideAnySectionIsReportedAndNotRead)
{
    const QString at = dir.filePath("calvero.ini");
    // Three keys come before any section. Mode and telephone are known keys, telephone only in
    // another case. Colour is unknown, and only the first two get a "belongs under" hint. The
    // Telephone under [Support] is still read.
    auto setup = platform::readInstalledSetup(
        write("Mode=3\ntelephone=1\nColour=red\n[Support]\nTelephone=(555) 555-0199\n"));
    // The Mode above every section is not read, so the default stays.
    EXPECT_EQ(setup.recordMode, 2);
    EXPECT_EQ(setup.supportTelephone, "(555) 555-0199");
    EXPECT_EQ(setup.problems,
              QStringList({"The set-up file " + at +
                               " gives Mode outside any section, where it is not read. It "
                               "belongs under [RecordKeeping].",
                           "The set-up file " + at +
                               " gives telephone outside any section, where it is not read. It "
                               "belongs under [Support].",
                           "The set-up file " + at +
                               " gives Colour outside any section, where it is not read."}));
}

TEST(WrapButton, WrapsAtBlanksKeepingTheLeadingOnes)
{
    QFont font = platform::resolveFont("Arial", 20.25, true);
    QFontMetrics metrics(font);
    // The width of 180 pixels fits "      Test" but not "Mode" after it. The six leading blanks
    // stay on the first line, and the seven blanks where the line breaks are dropped.
    QStringList lines =
        platform::WrapButton::wrapCaption("      Test       Mode", metrics, 180);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "      Test");
    EXPECT_EQ(lines[1], "Mode");

    // With room for everything, the caption comes back as one line, with its leading blank kept.
    EXPECT_EQ(platform::WrapButton::wrapCaption(" End Program", metrics, 1000),
              QStringList{" End Program"});
    // A word wider than the button stays whole.
    EXPECT_EQ(platform::WrapButton::wrapCaption("Extraordinarily", metrics, 20),
              QStringList{"Extraordinarily"});
}

TEST(PictureStore, DrawsEachPictureOnceAndCountsEmptyEntries)
{
    platform::PictureStore store;
    int painted = 0;
    // Thirty entries, and the painter returns a real image only for index 27. It counts its own
    // calls, so the test can see how often it is used.
    store.provide(platform::PictureSet::Gallery, 30, [&painted](int index) {
        ++painted;
        return index == 27 ? QImage(10, 10, QImage::Format_RGB32) : QImage();
    });
    // The count includes the entries whose image is empty. A set never provided counts 0.
    EXPECT_EQ(store.count(platform::PictureSet::Gallery), 30);
    EXPECT_EQ(store.count(platform::PictureSet::Heading), 0);
    // Asked for twice, 27 must still reach the painter only once: the count of 2 at the end is 27
    // once plus 3 once.
    EXPECT_FALSE(store.picture(platform::PictureSet::Gallery, 27).isNull());
    EXPECT_FALSE(store.picture(platform::PictureSet::Gallery, 27).isNull());
    EXPECT_TRUE(store.picture(platform::PictureSet::Gallery, 3).isNull());
    // Indexes past the end or negative return a null image and never reach the painter.
    EXPECT_TRUE(store.picture(platform::PictureSet::Gallery, 31).isNull());
    EXPECT_TRUE(store.picture(platform::PictureSet::Gallery, -65536).isNull());
    EXPECT_EQ(painted, 2);
}
