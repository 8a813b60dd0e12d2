#include "recordfiles/RecordFileAccess.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <endian.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <optional>
#include <random>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace records {
namespace {

// The access ACL as the system keeps it: a version, then for each entry its tag, its rights and
// an id, little-endian.
constexpr char kAccessAcl[] = "system.posix_acl_access";
constexpr size_t kAclHeaderSize = 4;
constexpr size_t kAclEntrySize = 8;
constexpr std::uint16_t kAclOwningGroup = 0x04;
constexpr std::uint16_t kAclNamedGroup = 0x08;
constexpr std::uint16_t kAclOthers = 0x20;
constexpr std::uint16_t kAclExecute = 0x01;

// The file's access ACL in its stored form; empty when it has none or the file system keeps
// none. Returns 0 or an errno.
int readAccessAcl(int fd, std::string& acl)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, kAccessAcl, nullptr, 0);
        if (size < 0) {
            acl.clear();
            return errno == ENODATA || errno == ENOTSUP ? 0 : errno;
        }
        acl.resize(static_cast<size_t>(size));
        const ssize_t got = ::fgetxattr(fd, kAccessAcl, acl.data(), acl.size());
        if (got >= 0) {
            acl.resize(static_cast<size_t>(got));
            return 0;
        }
        if (errno != ERANGE) // else it grew meanwhile
            return errno;
    }
}

// An ACL entry's tag and rights, read and written in place.
std::uint16_t aclField(const std::string& acl, size_t at)
{
    std::uint16_t value = 0;
    std::memcpy(&value, acl.data() + at, sizeof value);
    return le16toh(value);
}

void setAclField(std::string& acl, size_t at, std::uint16_t value)
{
    value = htole16(value);
    std::memcpy(acl.data() + at, &value, sizeof value);
}

// The old file's ACL as the new file takes it: without execute, and where the group is not
// kept, the owning-group entry with only what the others entry and every named-group entry also
// give. The system grants a user what any group entry they match gives, so a member of the new
// group who is also in a named group would otherwise gain what that named group withheld.
int adaptAcl(std::string& acl, bool groupKept)
{
    if (acl.size() < kAclHeaderSize || (acl.size() - kAclHeaderSize) % kAclEntrySize != 0)
        return EINVAL;
    std::uint16_t others = 0;
    std::uint16_t namedGroups = 0xffff; // what every named group has
    for (size_t at = kAclHeaderSize; at < acl.size(); at += kAclEntrySize) {
        if (aclField(acl, at) == kAclOthers)
            others = aclField(acl, at + 2);
        if (aclField(acl, at) == kAclNamedGroup)
            namedGroups &= aclField(acl, at + 2);
    }
    for (size_t at = kAclHeaderSize; at < acl.size(); at += kAclEntrySize) {
        std::uint16_t rights = aclField(acl, at + 2) & ~kAclExecute;
        if (!groupKept && aclField(acl, at) == kAclOwningGroup)
            rights &= others & namedGroups;
        setAclField(acl, at + 2, rights);
    }
    return 0;
}

bool hasCapability(int capability)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    return (data[capability / 32].effective & (1u << (capability % 32))) != 0;
}

} // namespace

int createNewFile(int folder, const std::string& tmpName, std::string& madeName)
{
    constexpr int kNames = 100;
    constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const size_t dot = tmpName.rfind('.');
    const std::string stem = tmpName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : tmpName.substr(dot);
    std::optional<std::random_device> entropy;
    for (int attempt = 0; attempt < kNames; ++attempt) {
        madeName = tmpName;
        if (attempt > 0) {
            if (!entropy)
                entropy.emplace();
            std::string tail(6, ' ');
            for (char& letter : tail)
                letter = kLetters[(*entropy)() % (sizeof kLetters - 1)];
            madeName = stem + "-" + tail + extension;
        }
        // The owner's bits only: a default ACL then gives named users and groups nothing either
        // (its mask is cut to the group bits asked for).
        const int fd = ::openat(folder, madeName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int takeAccessOf(int made, const struct stat& madeInfo, int old, const struct stat& oldInfo)
{
    const bool groupKept = madeInfo.st_gid == oldInfo.st_gid ||
                           ::fchown(made, static_cast<uid_t>(-1), oldInfo.st_gid) == 0;
    std::string acl;
    if (const int error = readAccessAcl(old, acl))
        return error;
    if (acl.empty()) {
        // The folder's default ACL may have given the new file entries the old one lacked.
        std::string inherited;
        if (const int error = readAccessAcl(made, inherited))
            return error;
        if (!inherited.empty() && ::fremovexattr(made, kAccessAcl) != 0)
            return errno;
        mode_t mode = oldInfo.st_mode & 0666;
        if (!groupKept) // the group's bits, but only those that others have too
            mode = (mode & 0606) | (mode & 0060 & (mode & 0006) << 3);
        return ::fchmod(made, mode) == 0 ? 0 : errno;
    }
    if (const int error = adaptAcl(acl, groupKept))
        return error;
    // The system sets the mode's bits from the ACL.
    return ::fsetxattr(made, kAccessAcl, acl.data(), acl.size(), 0) == 0 ? 0 : errno;
}

bool stickyFolderAllows(const struct stat& folder, const struct stat& file)
{
    const uid_t user = ::geteuid();
    return !(folder.st_mode & S_ISVTX) || folder.st_uid == user || file.st_uid == user ||
           hasCapability(CAP_FOWNER);
}

} // namespace records
