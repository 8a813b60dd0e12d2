/*
 * Starts a thread that waits up to 60 seconds for the destructor to set stopped_ under the mutex,
 * and on timeout prints `what` and aborts the whole process.
 */
#include "support/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace testing_support {

Watchdog::Watchdog(const char* what)
    : thread_([this, what] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, std::chrono::seconds(60), [this] { return stopped_; })) {
              std::fprintf(stderr, "watchdog: %s did not finish\n", what);
              std::abort();
          }
      })
{
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    done_.notify_one();
    thread_.join();
}

} // namespace testing_support
