// A path walked one name at a time leads where the system's own lookup leads, as long as every
// link on the way is the user's own or root's; it fails as the system fails otherwise.

#include "platform/TrustedPath.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What the system's own lookup makes of a path, read from the folder `from`.
struct SystemView {
    int error = 0;          // the lookup's errno; 0 also when only the last name is missing
    bool exists = false;    // something stands at the path
    struct stat found {};   // what stands there; else the folder that holds the missing name
    std::string name;       // the missing last name
};

// The system's lookup fails alike (ENOENT) when a folder on the way is missing and when only
// the last name is: the path without its last name, looked up as the system looks it up (through
// every link), tells the two apart. Only a missing folder is a failure of the walk; a missing
// last name is none, and the walk names the folder the name would be made in. A last name that
// is a link leading nowhere stands for the name it leads to, as the walk follows it.
SystemView LookUp(int from, const std::string& path, int links = 0)
{
    SystemView view;
    if (::fstatat(from, path.c_str(), &view.found, 0) == 0) {
        view.exists = true;
        return view;
    }
    view.error = errno;
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const size_t slash = folder.rfind('/');
    const std::string name = folder.substr(slash == std::string::npos ? 0 : slash + 1);
    if (view.error != ENOENT || name.empty())
        return view;
    folder = slash == std::string::npos ? "." : folder.substr(0, slash + 1);
    const int parent = ::openat(from, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) {
        view.error = errno;
        return view;
    }
    struct stat last {};
    if (::fstatat(parent, name.c_str(), &last, AT_SYMLINK_NOFOLLOW) != 0) {
        EXPECT_EQ(errno, ENOENT) << folder << " " << name;
        view.error = 0;
        view.name = name;
        EXPECT_EQ(::fstat(parent, &view.found), 0);
    } else if (S_ISLNK(last.st_mode) && links < 40) {
        char target[4096];
        const ssize_t length = ::readlinkat(parent, name.c_str(), target, sizeof target);
        EXPECT_GT(length, 0) << name;
        if (length > 0)
            view = LookUp(parent, std::string(target, static_cast<size_t>(length)), links + 1);
    } else {
        ADD_FAILURE() << path << " is there and is not: it changed while looked up";
    }
    ::close(parent);
    return view;
}

} // namespace

TEST(TrustedPath, LeadsWhereTheSystemsLookupLeads)
{
    const testing_support::TemporaryFolder dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.bytes();
    // Relative paths start at the current folder.
    struct Back {
        int folder = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        ~Back()
        {
            EXPECT_EQ(::fchdir(folder), 0);
            ::close(folder);
        }
    } back;
    ASSERT_EQ(::chdir(base.c_str()), 0);
    for (const char* folder : {"a", "a/b", "c"})
        ASSERT_EQ(::mkdir((base + "/" + folder).c_str(), 0755), 0);
    for (const char* file : {"a/file", "a/b/file", "c/file"})
        ASSERT_EQ(::close(::creat((base + "/" + file).c_str(), 0644)), 0);
    const struct {
        const char* link;
        std::string target;
    } links[] = {
        {"up", "a/b/.."},          // ".." after a folder
        {"a/b/back", "../../c"},   // ".." from the link's own folder
        {"chain", "a/b/back/file"}, // a link through a link
        {"absolute", base + "/a//b/./file"},
        {"here", "."},             // the names run out on a folder
        {"top", base + "/here"},   // the same, after a walk from the root
        {"loop", "loop"},
        {"dangling", "a/missing"},
        {"twice", "dangling"},
        {"gone", base + "/c/missing"},
        {"nowhere", "missing/file"},
    };
    for (const auto& l : links)
        ASSERT_EQ(::symlink(l.target.c_str(), (base + "/" + l.link).c_str()), 0) << l.link;

    // What the system finds: something there, only the last name missing (a name that may be
    // made), or a failure (a folder on the way missing, no folder, a loop).
    enum Found { kThere, kNameMissing, kFailure };
    const struct {
        std::string path;
        Found found;
    } paths[] = {
        {"a/file", kThere},
        {"./a/b/../file", kThere},
        {"up/file", kThere},
        {"up/b/file", kThere},
        {"a/b/back/file", kThere},
        {"chain", kThere},
        {"absolute", kThere},
        {base + "/chain", kThere},
        {"here", kThere},
        {"here/", kThere},
        {"top", kThere},
        {"top/", kThere},
        {"a/b/back/../a", kThere},
        {"a/..", kThere},
        {base, kThere},
        {"missing", kNameMissing},
        {"a/missing", kNameMissing},
        {"./a/b/../missing", kNameMissing},
        {"up/missing", kNameMissing},
        {"a/b/back/missing", kNameMissing},
        {base + "/a/missing", kNameMissing},
        {"dangling", kNameMissing}, // a link leading to a missing name
        {"twice", kNameMissing},
        {"gone", kNameMissing},
        {"loop", kFailure},
        {"nowhere", kFailure}, // a link leading through a missing folder
        {"a/file/x", kFailure},
        {"missing/x", kFailure},
        {"missing/..", kFailure},
        {"a/missing/file", kFailure},
        {"a/b/back/missing/file", kFailure},
        {"dangling/file", kFailure},
        {base + "/missing/file", kFailure},
    };
    for (const auto& p : paths) {
        const std::string& path = p.path;
        SCOPED_TRACE(path);
        const SystemView system = LookUp(AT_FDCWD, path);
        ASSERT_EQ(system.error == 0 ? (system.exists ? kThere : kNameMissing) : kFailure, p.found)
            << "the system finds another thing there";
        platform::TrustedPlace place;
        ASSERT_EQ(platform::findTrustedPlace(path, place), system.error);
        if (system.error != 0)
            continue;
        ASSERT_EQ(place.exists, system.exists);
        struct stat found {};
        if (system.exists) {
            ASSERT_EQ(::fstatat(place.folder, place.name.c_str(), &found, AT_SYMLINK_NOFOLLOW),
                      0);
        } else {
            // The name is missing in the very folder where the system would make it.
            EXPECT_EQ(place.name, system.name);
            ASSERT_EQ(::fstat(place.folder, &found), 0);
        }
        EXPECT_TRUE(sameFile(found, system.found));
    }
}

// A missing last name reached through a link is told apart from the path's own missing name:
// a file may be made at its own name, never where a link leads.
TEST(TrustedPath, TellsAMissingNameReachedThroughALink)
{
    const testing_support::TemporaryFolder dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.bytes();
    ASSERT_EQ(::mkdir((base + "/store").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("store", (base + "/via").c_str()), 0);
    ASSERT_EQ(::symlink("store/file", (base + "/name").c_str()), 0);
    const struct {
        const char* path;
        bool throughLink;
    } cases[] = {{"/store/file", false}, {"/via/file", false}, {"/name", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        platform::TrustedPlace place;
        ASSERT_EQ(platform::findTrustedPlace(base + c.path, place), 0);
        EXPECT_FALSE(place.exists);
        EXPECT_EQ(place.name, "file");
        EXPECT_EQ(place.throughLink, c.throughLink);
    }
}

// Without the tests' fixed answer, the protection of hard links is the system's own setting
// (fs.protected_hardlinks), read as it stands: only "1" turns it on.
TEST(TrustedPath, HardLinksAreProtectedExactlyWhenTheSystemSaysSo)
{
    platform::setHardLinksProtected(std::nullopt);
    std::string setting;
    if (std::FILE* file = std::fopen("/proc/sys/fs/protected_hardlinks", "re")) {
        char text[16] = {};
        if (std::fgets(text, sizeof text, file))
            setting = text;
        std::fclose(file);
    }
    EXPECT_EQ(platform::hardLinksProtected(), setting == "1\n")
        << "the system's setting reads \"" << setting << "\"";
}
