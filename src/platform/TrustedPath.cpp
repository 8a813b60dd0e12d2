#include "platform/TrustedPath.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Links followed on one walk, as the system allows in one path.
constexpr int kMaxLinks = 40;

std::string joined(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Pushes a path's names on the stack of names still to walk, the first on top. Empty names
// (doubled or trailing slashes) and "." lead nowhere and are left out.
void pushNames(const std::string& path, std::vector<std::string>& stack)
{
    size_t end = path.size();
    while (end > 0) {
        const size_t slash = path.rfind('/', end - 1);
        const size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (end > begin) {
            std::string name = path.substr(begin, end - begin);
            if (name != ".")
                stack.push_back(std::move(name));
        }
        if (slash == std::string::npos)
            break;
        end = slash;
    }
}

// The target of the link that fd holds (opened O_PATH | O_NOFOLLOW). A link cannot be changed,
// only replaced, so what is read here is the target of the very link whose owner was checked.
int readLinkTarget(int fd, std::string& target)
{
    target.assign(256, '\0');
    for (;;) {
        const ssize_t got = ::readlinkat(fd, "", target.data(), target.size());
        if (got < 0)
            return errno;
        if (static_cast<size_t>(got) < target.size()) {
            target.resize(static_cast<size_t>(got));
            return target.empty() ? ENOENT : 0;
        }
        target.assign(target.size() * 2, '\0');
    }
}

int openFolderOf(int from, const char* name)
{
    return ::openat(from, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

std::optional<bool>& fixedHardLinkProtection()
{
    static std::optional<bool> fixed;
    return fixed;
}

} // namespace

bool mayFollowLinkOf(uid_t owner) { return owner == ::geteuid() || owner == 0; }

bool hardLinksProtected()
{
    if (fixedHardLinkProtection())
        return *fixedHardLinkProtection();
    // Read each time: an administrator may turn it on while the program runs.
    std::FILE* setting = std::fopen("/proc/sys/fs/protected_hardlinks", "re");
    if (!setting)
        return false;
    char value[8] = {};
    const bool on = std::fgets(value, sizeof value, setting) && value[0] == '1' &&
                    (value[1] == '\n' || value[1] == '\0');
    std::fclose(setting);
    return on;
}

void setHardLinksProtected(std::optional<bool> fixed) { fixedHardLinkProtection() = fixed; }

bool hasUnvouchedNames(const struct stat& info)
{
    // A folder's link count is its own entries, and no one can give a folder a second name.
    return !S_ISDIR(info.st_mode) && info.st_nlink > 1 && !hardLinksProtected();
}

void TrustedPlace::reset()
{
    if (folder >= 0)
        ::close(folder);
    folder = -1;
    name.clear();
    folderPath.clear();
    exists = throughLink = refused = severalNames = false;
    refusedLink.clear();
    refusedOwner = 0;
}

std::string TrustedPlace::pathOf(const std::string& file) const { return joined(folderPath, file); }

int findTrustedPlace(const std::string& path, TrustedPlace& place, int from)
{
    place.reset();
    if (path.empty())
        return ENOENT;
    const bool absolute = path.front() == '/';
    place.folder = openFolderOf(absolute ? AT_FDCWD : from, absolute ? "/" : ".");
    if (place.folder < 0)
        return errno;
    place.folderPath = absolute ? "/" : "";
    std::vector<std::string> names;
    pushNames(path, names);
    int links = 0;
    bool lastIsOwn = true; // the last name still to walk is the path's own
    while (!names.empty()) {
        std::string name = std::move(names.back());
        names.pop_back();
        const bool last = names.empty();
        if (name == "..") {
            if (last) { // a folder's own entry, as with "."
                place.name = name;
                place.exists = true;
                return 0;
            }
            const int up = openFolderOf(place.folder, "..");
            if (up < 0)
                return errno;
            ::close(place.folder);
            place.folder = up;
            place.folderPath = joined(place.folderPath, name);
            continue;
        }
        const int fd = ::openat(place.folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT && last) {
                place.name = std::move(name);
                return 0;
            }
            return errno;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (S_ISLNK(info.st_mode)) {
            const bool severalNames = hasUnvouchedNames(info);
            if (severalNames || !mayFollowLinkOf(info.st_uid)) {
                ::close(fd);
                place.refused = true;
                place.severalNames = severalNames;
                place.refusedLink = joined(place.folderPath, name);
                place.refusedOwner = info.st_uid;
                return EPERM;
            }
            std::string target;
            const int error = ++links > kMaxLinks ? ELOOP : readLinkTarget(fd, target);
            ::close(fd);
            if (error != 0)
                return error;
            if (last && lastIsOwn)
                place.throughLink = true;
            lastIsOwn = lastIsOwn && !last;
            if (target.front() == '/') {
                const int root = openFolderOf(AT_FDCWD, "/");
                if (root < 0)
                    return errno;
                ::close(place.folder);
                place.folder = root;
                place.folderPath = "/";
            }
            pushNames(target, names);
            continue;
        }
        if (last) {
            ::close(fd);
            place.name = std::move(name);
            place.exists = true;
            return 0;
        }
        if (!S_ISDIR(info.st_mode)) {
            ::close(fd);
            return ENOTDIR;
        }
        ::close(place.folder);
        place.folder = fd;
        place.folderPath = joined(place.folderPath, name);
    }
    // The names ran out on a folder ("/", ".", a link to either): the path names its own entry.
    place.name = ".";
    place.exists = true;
    return 0;
}

int openTrustedFolder(const std::string& path, TrustedPlace& place)
{
    int error = findTrustedPlace(path, place);
    if (error == 0 && !place.exists)
        error = ENOENT;
    if (error != 0) {
        errno = error;
        return -1;
    }
    return ::openat(place.folder, place.name.c_str(),
                    O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace platform
