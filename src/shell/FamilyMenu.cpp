#include "shell/FamilyMenu.h"

#include "platform/Environment.h"
#include "platform/TrustedPath.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

extern char** environ;

namespace {

std::function<void()>& checkedHook()
{
    static std::function<void()> hook;
    return hook;
}

// The parent folder is shared with the students in the network set-up: only a regular file of
// this user or of root that no one else may change is trusted to run as this user. Where any
// user may give another's file a second name, a file with several names may be a student's name
// for root's program (make, beside their Makefile): its owner then vouches for nothing.
bool trusted(int file)
{
    struct stat info {};
    return ::fstat(file, &info) == 0 && S_ISREG(info.st_mode) &&
           (info.st_uid == ::geteuid() || info.st_uid == 0) &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 && !platform::hasUnvouchedNames(info);
}

// Runs the opened program (named `program` to it) in the opened folder, detached: an
// intermediate child starts it and leaves at once, so it belongs to no one here and is never
// left a zombie. A pipe closed on exec tells whether the start got as far as the program.
bool startDetached(int file, const std::string& program, int folder)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0) {
        // Only async-signal-safe calls from here on.
        ::close(report[0]);
        const pid_t started = ::fork();
        if (started == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
            // A script's interpreter is handed /dev/fd/N, so the descriptor must outlive the
            // exec.
            if (::fchdir(folder) == 0 && ::fcntl(file, F_SETFD, 0) == 0)
                ::fexecve(file, arguments, environ);
            const int failure = errno;
            [[maybe_unused]] ssize_t written = ::write(report[1], &failure, sizeof failure);
            ::_exit(127);
        }
        ::_exit(started < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t got;
    while ((got = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

} // namespace

bool StartFamilyMenu(const std::string& programFolder)
{
    const std::string parent = platform::parentFolder(programFolder);
    if (parent.empty())
        return false;
    const std::string menu = (parent == "/" ? parent : parent + "/") + "QuillotMenu";
    // The folder and the file are found by the link rule: a link at the menu's name or on the
    // way to it is followed only when it is this user's or root's, so no student's link can
    // choose what starts. The file is opened once, so that the file started is the file checked
    // whatever happens to the name; O_PATH neither blocks on a pipe planted there nor needs the
    // right to read.
    platform::TrustedPlace folderPlace;
    const int folder = platform::openTrustedFolder(parent, folderPlace);
    if (folder < 0)
        return false;
    platform::TrustedPlace place;
    int file = -1;
    if (platform::findTrustedPlace("QuillotMenu", place, folder) == 0 && place.exists)
        file = ::openat(place.folder, place.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    bool started = false;
    if (file >= 0 && trusted(file)) {
        if (checkedHook())
            checkedHook()();
        // The window system brings a newly started program's window to the front.
        started = startDetached(file, menu, folder);
    }
    if (file >= 0)
        ::close(file);
    ::close(folder);
    return started;
}

void SetFamilyMenuCheckedHook(std::function<void()> hook) { checkedHook() = std::move(hook); }
