#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The set-up fixed when the program is installed, kept in calvero.ini beside the program:
//
//   [RecordKeeping]
//   Mode=2              ; 2 = single computer (the default), 3 = network
//   ScrambleAmount=40   ; the shift of the network student list's passwords
//
// A missing file or key gives the default.
struct InstalledSetup {
    static constexpr int kSingleComputer = 2;
    static constexpr int kNetwork = 3;
    static constexpr int kDefaultScrambleAmount = 40;

    int recordMode = kSingleComputer;
    int scrambleAmount = kDefaultScrambleAmount;
    // One clear sentence for each value that was present but unusable (the default was used).
    QStringList problems;
};

QString installedSetupPath(); // calvero.ini in the program's folder
InstalledSetup readInstalledSetup(const QString& path);

} // namespace platform
