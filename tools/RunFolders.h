#pragma once

// The folders a tool makes for its run go when the run ends, however it ends: a return from
// main() or exit(), LeaveHeadlessRun, or a signal whose default action would end the program.
// A folder goes with what it holds; a link inside is removed, never followed. A signal's
// handler removes them with async-signal-safe calls alone and then raises the signal again
// with its default action, so the run still ends as that signal ends it (exit status, core).
// Only the process that made a folder removes it: a child forked without exec leaves it alone.

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace run_folders {

enum SlotState : int { kFree, kBusy, kHeld };

struct Slot {
    std::atomic<int> state{kFree};
    pid_t owner = 0;
    char path[PATH_MAX] = {};
};

// What a signal's handler reads: fixed storage, no allocation.
struct Registry {
    Slot slots[4]; // a runtime folder and a data folder, with room to spare
    std::atomic<pid_t> child{0}; // a child process that ends with the run
    pid_t childOwner = 0;
    sigset_t handled{}; // the signals whose handler is ours
    std::atomic_flag ending; // set by the first signal that ends the run
};

constinit inline Registry gRegistry;

// How deep a folder's content is walked; each level holds a small buffer on the stack.
constexpr int kDepth = 32;

// Empties the open folder `folder`: files and links are unlinked (a link is never followed),
// folders are emptied and removed. Passes over the folder again while a pass removed something,
// since entries may be skipped while the folder changes under the reading.
inline void EmptyFolder(int folder, int depth)
{
    alignas(8) char buffer[1024];
    for (int pass = 0; pass < 16; ++pass) {
        bool seen = false;
        bool removed = false;
        if (lseek(folder, 0, SEEK_SET) != 0)
            return;
        for (ssize_t got = 0; (got = getdents64(folder, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
                at += entry->d_reclen;
                const char* name = entry->d_name;
                if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                    continue;
                seen = true;
                if (unlinkat(folder, name, 0) == 0 || errno == ENOENT) {
                    removed = true;
                    continue;
                }
                if (errno != EISDIR || depth == 0)
                    continue;
                const int inner =
                    openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner >= 0) {
                    EmptyFolder(inner, depth - 1);
                    close(inner);
                }
                if (unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT)
                    removed = true;
            }
        }
        if (!seen || !removed)
            return;
    }
}

// Removes the folder at `path` with what it holds; a link standing there is not followed.
inline void RemoveFolder(const char* path)
{
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        EmptyFolder(folder, kDepth);
        close(folder);
    }
    rmdir(path);
}

// Holds back the signals whose handler is ours in this thread while the records change or a
// folder is removed: one that comes meanwhile is handled once the records are whole again.
class SignalsHeld {
public:
    SignalsHeld() { pthread_sigmask(SIG_BLOCK, &gRegistry.handled, &before_); }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    // The thread's signal mask before, for a child process to start with.
    const sigset_t& before() const { return before_; }

private:
    sigset_t before_{};
};

// Removes the recorded folders of this process. `signalled`: from a signal's handler, which
// waits a little for a record that another thread is writing or removing.
inline void RemoveRecorded(bool signalled)
{
    const pid_t self = getpid();
    for (Slot& slot : gRegistry.slots) {
        int state = slot.state.load();
        for (int tries = 0; signalled && state == kBusy && tries < 2000; ++tries) {
            const timespec pause{0, 1000000};
            nanosleep(&pause, nullptr);
            state = slot.state.load();
        }
        if (slot.owner != self)
            continue;
        if (state == kHeld && slot.state.compare_exchange_strong(state, kBusy)) {
            RemoveFolder(slot.path);
            if (!signalled)
                slot.state.store(kFree);
        } else if (signalled && state == kBusy) {
            RemoveFolder(slot.path); // still being removed elsewhere: removal may run twice
        }
    }
}

// Removes every recorded folder of this process: at exit, or when the run is left at once.
inline void RemoveAll()
{
    const SignalsHeld held;
    RemoveRecorded(false);
}

inline void EndBySignal(int signal)
{
    if (!gRegistry.ending.test_and_set()) {
        const pid_t self = getpid();
        const pid_t child = gRegistry.child.exchange(0);
        if (child > 0 && gRegistry.childOwner == self) {
            kill(child, SIGTERM);
            while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        RemoveRecorded(true);
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        raise(signal);
        _exit(128 + signal);
    }
    // Another thread's signal is ending the run already.
    for (;;)
        pause();
}

// Takes, once, every signal that would end the program and is still left to its default
// action (one that is ignored, or that someone else handles, a sanitizer for one, stays so).
inline void TakeEndingSignals()
{
    static const bool taken = [] {
        static constexpr int kEnding[] = {
            SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
            SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
            SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
        sigset_t handled;
        sigemptyset(&handled);
        const auto take = [&handled](int signal) {
            struct sigaction now {};
            if (sigaction(signal, nullptr, &now) == 0 && !(now.sa_flags & SA_SIGINFO) &&
                now.sa_handler == SIG_DFL)
                sigaddset(&handled, signal);
        };
        for (int signal : kEnding)
            take(signal);
        for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
            take(signal);
        gRegistry.handled = handled;
        struct sigaction action {};
        action.sa_handler = EndBySignal;
        action.sa_mask = handled;
        action.sa_flags = SA_RESTART;
        for (int signal = 1; signal < NSIG; ++signal)
            if (sigismember(&handled, signal) == 1)
                sigaction(signal, &action, nullptr);
        std::atexit(RemoveAll);
        return true;
    }();
    (void)taken;
}

// Makes a fresh private folder from `pattern` (a path ending in "XXXXXX", as mkdtemp takes
// it) and records it; its path, or empty when none could be made and recorded.
inline std::string Make(std::string pattern)
{
    TakeEndingSignals();
    if (pattern.size() >= PATH_MAX)
        return {};
    const SignalsHeld held;
    for (Slot& slot : gRegistry.slots) {
        int free = kFree;
        if (!slot.state.compare_exchange_strong(free, kBusy))
            continue;
        if (!mkdtemp(pattern.data())) {
            slot.state.store(kFree);
            return {};
        }
        std::memcpy(slot.path, pattern.c_str(), pattern.size() + 1);
        slot.owner = getpid();
        slot.state.store(kHeld);
        return pattern;
    }
    return {};
}

// Removes a recorded folder now, with what it holds, and forgets it.
inline void Remove(const std::string& path)
{
    const SignalsHeld held;
    for (Slot& slot : gRegistry.slots) {
        int state = kHeld;
        if (slot.state.load() == kHeld && slot.owner == getpid() && path == slot.path &&
            slot.state.compare_exchange_strong(state, kBusy)) {
            RemoveFolder(slot.path);
            slot.state.store(kFree);
        }
    }
}

// A child process that ends with the run: a signal that ends the run ends the child first
// (SIGTERM) and waits for it, so that what it made goes too. The signals are taken first
// (TakeEndingSignals); the child is started and recorded while SignalsHeld holds them back, and
// forgotten (0) before it is reaped, so that its number is never signalled once it may be
// another process's.
inline void EndsWithRun(pid_t child)
{
    gRegistry.childOwner = getpid();
    gRegistry.child.store(child);
}

} // namespace run_folders

// A folder of the run's own, made from `pattern` (a path ending in "XXXXXX"): removed with what
// it holds when it goes out of scope or when the run ends, whichever comes first.
class RunFolder {
public:
    explicit RunFolder(const std::string& pattern) : path_(run_folders::Make(pattern)) {}
    ~RunFolder()
    {
        if (!path_.empty())
            run_folders::Remove(path_);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    bool isValid() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
