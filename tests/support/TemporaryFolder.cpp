#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {
namespace {

bool removeEntry(int folder, const char* name);

// Empties the open folder: its names are read first, then removed one by one, so that no
// removal changes the listing while it is read.
bool emptyFolder(int folder)
{
    const int listed = ::dup(folder); // closedir() closes what fdopendir() took
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!listing) {
        if (listed >= 0)
            ::close(listed);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    bool emptied = true;
    for (const std::string& name : names)
        emptied = removeEntry(folder, name.c_str()) && emptied;
    return emptied;
}

// Removes `name` in the open folder `folder` (AT_FDCWD for a path) with all it holds.
bool removeEntry(int folder, const char* name)
{
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(status.st_mode))
        return ::unlinkat(folder, name, 0) == 0 || errno == ENOENT;
    // A folder the test shut cannot be read nor emptied until its owner may again (a link
    // put there since is not followed).
    if ((status.st_mode & 0700) != 0700)
        ::fchmodat(folder, name, 0700, AT_SYMLINK_NOFOLLOW);
    const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0)
        return false;
    const bool emptied = emptyFolder(inner);
    ::close(inner);
    return (::unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT) && emptied;
}

} // namespace

bool RemoveTree(const std::string& path)
{
    return !path.empty() && removeEntry(AT_FDCWD, path.c_str());
}

TemporaryFolder::TemporaryFolder()
    : TemporaryFolder(QFile::encodeName(QDir::tempPath()).toStdString() + "/" +
                      program_invocation_short_name + "-XXXXXX")
{
}

TemporaryFolder::TemporaryFolder(std::string pattern)
{
    if (::mkdtemp(pattern.data())) {
        path_ = std::move(pattern);
        owner_ = ::getpid();
    }
}

TemporaryFolder::~TemporaryFolder()
{
    if (path_.empty() || ::getpid() != owner_)
        return;
    if (!RemoveTree(path_))
        ADD_FAILURE() << "the test's folder " << path_ << " could not be removed";
}

QString TemporaryFolder::path() const
{
    return QFile::decodeName(QByteArray::fromStdString(path_));
}

QString TemporaryFolder::filePath(const QString& name) const { return path() + "/" + name; }

namespace {

// The path with every link and ".." resolved, as bytes; "" when it cannot be (a part of it is
// missing).
std::string resolvedPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return {};
    std::string text = resolved;
    std::free(resolved);
    return text;
}

} // namespace

bool LiesIn(const std::string& dataFolder, const std::string& home)
{
    if (dataFolder.empty() || home.empty())
        return false;
    const std::string folder = resolvedPath(dataFolder);
    std::string base = resolvedPath(home);
    if (folder.empty() || base.empty())
        return false;
    if (base.back() != '/')
        base += '/';
    return folder == base.substr(0, base.size() - 1) || folder.rfind(base, 0) == 0;
}

} // namespace testing_support
