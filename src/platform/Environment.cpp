/*
 * Finds the program's folder as raw path bytes by reading /proc/self/exe, unless a test override
 * set through setProgramFolder is active. An active override may hold no folder, and then
 * programFolder returns nothing. All path work is done on bytes and never decoded.
 */
#include "platform/Environment.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace platform {
namespace {

struct FolderOverride {
    // Separates an override that holds no folder from having no override at all.
    bool active = false;
    std::optional<std::string> folder;
};

FolderOverride& folderOverride()
{
    static FolderOverride value;
    return value;
}

} // namespace

std::optional<std::string> folderOfExecutable(const char* link)
{
    // The link's target can be as long as a path; grow until it fits.
    std::string target(256, '\0');
    for (;;) {
        // readlink writes no terminating NUL, and a result that fills the buffer may be cut short,
        // so the buffer doubles (256, 512, ...) until the result comes out shorter. A call
        // interrupted by a signal is retried.
        const ssize_t got = ::readlink(link, target.data(), target.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (static_cast<size_t>(got) < target.size()) {
            target.resize(static_cast<size_t>(got));
            break;
        }
        target.resize(target.size() * 2);
    }
    // An executable deleted while running reads "<path> (deleted)": only the name changes.
    const size_t slash = target.rfind('/');
    // Relative targets are rejected; "/prog" gives "/".
    if (target.empty() || target.front() != '/' || slash == std::string::npos)
        return std::nullopt;
    return slash == 0 ? std::string("/") : target.substr(0, slash);
}

std::string parentFolder(std::string folder)
{
    // Trailing slashes are dropped first, so "/a/b/" gives "/a", while "/", "" and a name without
    // a slash give empty.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const size_t slash = folder.rfind('/');
    if (folder.size() <= 1 || slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : folder.substr(0, slash);
}

std::optional<std::string> programFolder()
{
    if (folderOverride().active)
        return folderOverride().folder;
    return folderOfExecutable("/proc/self/exe");
}

void setProgramFolder(std::optional<std::string> folder)
{
    folderOverride() = {true, std::move(folder)};
}

void setProgramFolder(const QString& folder)
{
    // QFile::encodeName turns the name into the local path bytes.
    if (folder.isEmpty())
        useRealProgramFolder();
    else
        setProgramFolder(QFile::encodeName(folder).toStdString());
}

void useRealProgramFolder() { folderOverride() = {}; }

} // namespace platform
