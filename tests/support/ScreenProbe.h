#pragma once

// The test program started again as a child with "--screen-probe": it reports, on one line,
// what the screen-query seam says of the desktop's DPI and the main menu's outer size in
// logical pixels, as Qt set itself up from that child's environment (QT_FONT_DPI,
// QT_SCALE_FACTOR, ...), which a running test cannot change for itself.

#include <QSize>
#include <QStringList>

namespace testing_support {

inline constexpr const char* kScreenProbeArgument = "--screen-probe";

// In the child: prints "dpi <n> menu <width> <height>" and returns the exit code.
int RunScreenProbe();

struct ScreenProbeResult {
    bool ran = false;
    int dpi = 0;
    QSize mainMenu;
    QString output; // what the child wrote, for failure messages
};

// In a test: starts the child with the environment variables ("NAME=value") added.
ScreenProbeResult ProbeScreen(const QStringList& environment);

} // namespace testing_support
