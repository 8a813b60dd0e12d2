/*
 * Supplies the clock the program reads: by default the system clock, held in a function-local seam
 * slot that setClock can replace.
 */
#include "platform/Clock.h"

#include "platform/Seam.h"

#include <QTime>

namespace platform {
namespace {

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    int secondsSinceMidnight() const override
    {
        int ms = QTime::currentTime().msecsSinceStartOfDay();
        // Adding 500 rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
        return (ms + 500) / 1000;
    }
};

SeamSlot<Clock, SystemClock>& slot()
{
    static SeamSlot<Clock, SystemClock> s;
    return s;
}

} // namespace

Clock& clock() { return slot().get(); }
void setClock(Clock* replacement) { slot().set(replacement); }

} // namespace platform
