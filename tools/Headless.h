#pragma once

// The generator tools run without a display, as the tests do: offscreen unless the caller asks
// for a platform, and a private runtime folder so Qt does not warn on every run. The tests'
// main() shares this file.

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Whether `path` is this user's own private folder: a real folder (a link there is not
// followed), owned by the user, that nobody else may enter. Owner rights that a umask took
// from it are given back through the opened folder, never through the path.
inline bool IsOwnPrivateFolder(const std::string& path)
{
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    struct stat status {};
    bool own = fstat(folder, &status) == 0 && S_ISDIR(status.st_mode) &&
               status.st_uid == geteuid() && (status.st_mode & 077) == 0;
    if (own && (status.st_mode & 07777) != 0700)
        own = fchmod(folder, 0700) == 0;
    close(folder);
    return own;
}

// Empties the opened folder `folder` through its descriptor, without following links. Only
// system calls, as it runs in a child forked from a process that may have threads; passes
// are repeated while they remove something, as a listing read while removing may skip names.
inline void EmptyOpenedFolder(int folder)
{
    alignas(dirent64) char listing[4096];
    for (bool removed = true; removed;) {
        removed = false;
        if (lseek(folder, 0, SEEK_SET) != 0)
            return;
        ssize_t got;
        while ((got = getdents64(folder, listing, sizeof listing)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(listing + at);
                at += entry->d_reclen;
                const char* name = entry->d_name;
                if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                    continue;
                if (unlinkat(folder, name, 0) == 0) {
                    removed = true;
                    continue;
                }
                if (errno != EISDIR && errno != EPERM)
                    continue;
                const int inner =
                    openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner < 0)
                    continue;
                EmptyOpenedFolder(inner);
                close(inner);
                removed = unlinkat(folder, name, AT_REMOVEDIR) == 0 || removed;
            }
        }
    }
}

// Removes the folder `made` (made by this process), with what it holds, once this process has
// ended, however it ends: the tools leave by _Exit, past every exit handler. A detached child
// holds the folder open and waits for the end of a pipe whose writing end stays here (closed
// on exec); the folder's name is removed only while it still names that folder.
inline void RemoveWhenThisProcessEnds(const std::string& made)
{
    const size_t slash = made.rfind('/');
    const std::string parentPath = slash == 0 ? std::string("/") : made.substr(0, slash);
    const std::string name = made.substr(slash + 1);
    const int parent = open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int folder = parent < 0 ? -1
                                  : openat(parent, name.c_str(),
                                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int ended[2];
    if (folder >= 0 && pipe2(ended, O_CLOEXEC) == 0) {
        int keep[] = {ended[0], folder, parent};
        std::sort(std::begin(keep), std::end(keep));
        const pid_t middle = fork();
        if (middle == 0) {
            // Only system calls from here on.
            if (fork() == 0) {
                // Nothing else of this process is kept open, not even its output.
                unsigned from = 0;
                for (const int kept : keep) {
                    if (unsigned(kept) > from)
                        close_range(from, unsigned(kept) - 1, 0);
                    from = unsigned(kept) + 1;
                }
                close_range(from, ~0U, 0);
                // A key pressed at the terminal ends the process, then this one cleans up.
                signal(SIGINT, SIG_IGN);
                signal(SIGQUIT, SIG_IGN);
                signal(SIGHUP, SIG_IGN);
                char byte;
                ssize_t got;
                while ((got = read(ended[0], &byte, 1)) > 0 || (got < 0 && errno == EINTR)) {
                }
                EmptyOpenedFolder(folder);
                struct stat own {}, named {};
                if (fstat(folder, &own) == 0 &&
                    fstatat(parent, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                    named.st_dev == own.st_dev && named.st_ino == own.st_ino)
                    unlinkat(parent, name.c_str(), AT_REMOVEDIR);
                _exit(0);
            }
            _exit(0);
        }
        close(ended[0]);
        if (middle > 0) {
            while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
            }
        } else {
            close(ended[1]);
        }
    }
    if (folder >= 0)
        close(folder);
    if (parent >= 0)
        close(parent);
}

// A private runtime folder of this user in `parent`: "calvero-runtime-<uid>", made with mode
// 0700 or taken as it stands when it is already this user's private folder. Whatever else
// stands at that name (a link, another user's folder, a folder others may enter, a file) is
// left alone, and a fresh private folder with a name of its own is made instead, removed when
// the process ends (else every run would leave one). Empty when none can be made.
inline std::string PrivateRuntimeFolder(const std::string& parent)
{
    const std::string named = parent + "/calvero-runtime-" + std::to_string(geteuid());
    if ((mkdir(named.c_str(), 0700) == 0 || errno == EEXIST) && IsOwnPrivateFolder(named))
        return named;
    std::string fresh = parent + "/calvero-runtime-XXXXXX";
    if (!mkdtemp(fresh.data()))
        return {};
    RemoveWhenThisProcessEnds(fresh);
    if (IsOwnPrivateFolder(fresh))
        return fresh;
    return {};
}

// A private runtime folder for Qt when the environment names none (also for tools that run
// on the current display); without one, XDG_RUNTIME_DIR stays unset and Qt only warns.
inline void PrepareRuntimeFolder()
{
    if (std::getenv("XDG_RUNTIME_DIR"))
        return;
    const QByteArray temp = QFile::encodeName(QDir::tempPath());
    const std::string folder = PrivateRuntimeFolder(temp.toStdString());
    if (!folder.empty())
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

inline void PrepareHeadlessRun()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PrepareRuntimeFolder();
}
