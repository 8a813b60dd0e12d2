#pragma once

// A device made in a test's own folder, for the tests of what the program does with a device
// where it expects a file: the system's /dev/zero or /dev/full under another name, so that a
// fault reads or writes that name and never the system's devices.

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace testing_support {

struct CharacterDevice {
    const char* name; // the name the test gives it in its folder
    unsigned major;
    unsigned minor;
};

// The numbers the system gives its own /dev/zero and /dev/full.
inline constexpr CharacterDevice kZeroDevice{"zero", 1, 5};
inline constexpr CharacterDevice kFullDevice{"full", 1, 7};

// Makes `device` at `path` (in the test's folder). Empty when it stands there and opens as
// that device; else why not, with nothing left at `path`: only the superuser may make a device,
// and a file system mounted nodev keeps it from opening as one.
inline std::string MakeDevice(const std::string& path, const CharacterDevice& device)
{
    const dev_t number = makedev(device.major, device.minor);
    if (::mknod(path.c_str(), S_IFCHR | 0666, number) != 0)
        return "no device can be made in the test's folder: " + std::string(std::strerror(errno));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int error = errno;
    struct stat opened {};
    const bool works = fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISCHR(opened.st_mode) &&
                       opened.st_rdev == number;
    if (fd >= 0)
        ::close(fd);
    if (works)
        return {};
    ::unlink(path.c_str());
    return "a device made in the test's folder does not open as one: " +
           std::string(fd < 0 ? std::strerror(error) : "it opens as another file");
}

} // namespace testing_support
