#include "platform/ScreenInfo.h"

#include "platform/Seam.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

class QtScreenInfo final : public ScreenInfo {
public:
    int logicalDpiX() const override
    {
        // Qt scales the whole interface when the desktop is set above 96 DPI and then reports
        // 96 logical pixels per inch; the desktop's own setting is the two together.
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return -1;
        return static_cast<int>(screen->logicalDotsPerInchX() * screen->devicePixelRatio() + 0.5);
    }
    QSize screenSize() const override
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize(1024, 768);
    }
    OsVersion osVersion() const override { return {}; }
};

SeamSlot<ScreenInfo, QtScreenInfo>& slot()
{
    static SeamSlot<ScreenInfo, QtScreenInfo> s;
    return s;
}

} // namespace

ScreenInfo& screenInfo() { return slot().get(); }
void setScreenInfo(ScreenInfo* replacement) { slot().set(replacement); }

} // namespace platform
