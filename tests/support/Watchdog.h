#pragma once

// Ends the test run with a message when a test that drives the real windows does not finish
// within a minute: a lost event would otherwise leave the run hanging.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace testing_support {

class Watchdog {
public:
    explicit Watchdog(const char* what);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool stopped_ = false;
    std::thread thread_;
};

} // namespace testing_support
