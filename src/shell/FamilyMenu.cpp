#include "shell/FamilyMenu.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The folder above a folder, by its path's bytes; empty when there is none (the root).
std::string parentFolder(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const size_t slash = folder.rfind('/');
    if (folder.size() <= 1 || slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : folder.substr(0, slash);
}

// Runs the program by its path's bytes in the given folder, detached: an intermediate child
// starts it and leaves at once, so it belongs to no one here and is never left a zombie. A
// pipe closed on exec tells whether the start got as far as the program.
bool startDetached(const std::string& program, const std::string& folder)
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
            if (::chdir(folder.c_str()) == 0)
                ::execv(program.c_str(), arguments);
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
    const std::string parent = parentFolder(programFolder);
    if (parent.empty())
        return false;
    const std::string menu = (parent == "/" ? parent : parent + "/") + "QuillotMenu";
    struct stat info {};
    if (::stat(menu.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::access(menu.c_str(), X_OK) != 0)
        return false;
    // The window system brings a newly started program's window to the front.
    return startDetached(menu, parent);
}
