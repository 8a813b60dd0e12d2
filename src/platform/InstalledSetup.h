#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace platform {

// The set-up fixed when the program is installed, kept in calvero.ini beside the program:
//
//   [RecordKeeping]
//   Mode=2              ; 2 = single computer (the default), 3 = network
//   ScrambleAmount=40   ; the shift of the network student list's passwords
//
//   [Support]
//   WebAddress=https://support.example.invalid   ; shown by Help > Technical Support
//   Telephone=(555) 555-0100
//
// Section and key names are read in any case. The file may be UTF-8, single-byte text
// (Windows-1252: whatever is not UTF-8 throughout, to its last byte) or, with its byte-order
// mark, UTF-8, UTF-16 or UTF-32; marked text must decode exactly. A missing file or key gives
// the default. A value that is not allowed, a key outside any section (read by nobody) and a
// file that cannot be read as a set-up (not an ordinary file, not text, marked text that its
// bytes are not, a line that is no section, setting or comment) are reported; the default is
// then used (for an unreadable file: every default). The support defaults are placeholders:
// the product's real contact values belong in the installed file.
struct InstalledSetup {
    static constexpr int kSingleComputer = 2;
    static constexpr int kNetwork = 3;
    static constexpr int kDefaultScrambleAmount = 40;
    static constexpr const char* kDefaultSupportWebAddress = "https://support.example.invalid";
    static constexpr const char* kDefaultSupportTelephone = "(555) 555-0100";

    int recordMode = kSingleComputer;
    int scrambleAmount = kDefaultScrambleAmount;
    QString supportWebAddress = QString::fromLatin1(kDefaultSupportWebAddress);
    QString supportTelephone = QString::fromLatin1(kDefaultSupportTelephone);
    // One clear sentence for each value that was present but unusable (the default was used).
    QStringList problems;
};

// calvero.ini in the program's folder, as bytes; empty when that folder cannot be found (the
// start-up then ends the program).
std::string installedSetupPath();
// An empty path reads as a missing file.
InstalledSetup readInstalledSetup(const std::string& path);

} // namespace platform
