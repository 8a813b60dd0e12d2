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
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? static_cast<int>(screen->logicalDotsPerInchX() + 0.5) : -1;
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
