#pragma once

#include <QDate>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // Seconds since midnight, rounded to the nearest whole second (0 to 86400).
    virtual int secondsSinceMidnight() const = 0;
};

Clock& clock();
void setClock(Clock* replacement); // nullptr: the real one

} // namespace platform
