#pragma once

// The generator tools run without a display, as the tests do: offscreen unless the caller asks
// for a platform, and a private runtime folder so Qt does not warn on every run. The tests'
// main() shares this file.

#include "RunFolders.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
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

// The runtime folder made up for this run, when its usual name was taken; it goes, with what
// Qt put in it, when the run ends (RunFolders.h).
inline std::string& MadeUpRuntimeFolder()
{
    static std::string folder;
    return folder;
}

inline void RemoveMadeUpRuntimeFolder()
{
    std::string& folder = MadeUpRuntimeFolder();
    if (folder.empty())
        return;
    run_folders::Remove(folder);
    folder.clear();
}

// How the tools leave at once, past Qt's teardown and every exit handler: the folders the run
// made go first (a return from main removes them through an exit handler).
[[noreturn]] inline void LeaveHeadlessRun(int status)
{
    run_folders::RemoveAll();
    std::_Exit(status);
}

// The temporary folder (TMPDIR, else /tmp), where the tools make their folders.
inline std::string TemporaryFolder()
{
    return QFile::encodeName(QDir::tempPath()).toStdString();
}

// A private runtime folder of this user in `parent`: "calvero-runtime-<uid>", made with mode
// 0700 or taken as it stands when it is already this user's private folder. Whatever else
// stands at that name (a link, another user's folder, a folder others may enter, a file) is
// left alone, and a fresh private folder with a name of its own is made instead, removed when
// the run ends (else every run would leave one). Empty when none can be made.
inline std::string PrivateRuntimeFolder(const std::string& parent)
{
    const std::string named = parent + "/calvero-runtime-" + std::to_string(geteuid());
    if ((mkdir(named.c_str(), 0700) == 0 || errno == EEXIST) && IsOwnPrivateFolder(named))
        return named;
    RemoveMadeUpRuntimeFolder();
    const std::string fresh = run_folders::Make(parent + "/calvero-runtime-XXXXXX");
    if (fresh.empty())
        return {};
    MadeUpRuntimeFolder() = fresh;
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
    const std::string folder = PrivateRuntimeFolder(TemporaryFolder());
    if (!folder.empty())
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

inline void PrepareHeadlessRun()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PrepareRuntimeFolder();
}
