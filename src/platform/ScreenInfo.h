#pragma once

#include <QSize>

namespace platform {

struct OsVersion {
    int major = 0;
    int minor = 0;
};

// What the program asks of the screen and the operating system.
class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    // The pixels per inch the desktop is set to along the screen's width, whether Qt shows it by
    // scaling the interface or by larger fonts; -1 when there is no screen.
    virtual int logicalDpiX() const = 0;
    // The screen's size in pixels.
    virtual QSize screenSize() const = 0;
    // Linux reports no version of the old family; {0, 0} then.
    virtual OsVersion osVersion() const = 0;
};

ScreenInfo& screenInfo();
void setScreenInfo(ScreenInfo* replacement); // nullptr: the real one

} // namespace platform
