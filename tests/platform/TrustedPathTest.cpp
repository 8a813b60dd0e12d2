// A path walked one name at a time leads where the system's own lookup leads, as long as every
// link on the way is the user's own or root's; it fails as the system fails otherwise.

#include "platform/TrustedPath.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

TEST(TrustedPath, LeadsWhereTheSystemsLookupLeads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = QFile::encodeName(dir.path()).toStdString();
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
        {"root", "/"},
        {"loop", "loop"},
        {"dangling", "a/missing"},
        {"nowhere", "missing/file"},
    };
    for (const auto& l : links)
        ASSERT_EQ(::symlink(l.target.c_str(), (base + "/" + l.link).c_str()), 0) << l.link;

    const std::string paths[] = {
        "a/file",        "./a/b/../file", "up/file",     "up/b/file",    "a/b/back/file",
        "chain",         "absolute",      base + "/chain", "root",       "root/",
        "a/b/back/../a", "loop",          "dangling",    "nowhere",      "a/file/x",
        "missing/x",     "a/..",          base,
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        struct stat system {};
        const int systemError = ::stat(path.c_str(), &system) == 0 ? 0 : errno;
        platform::TrustedPlace place;
        const int error = platform::findTrustedPlace(path, place);
        if (systemError == ENOENT && error == 0) {
            // A missing last name is no failure of the walk; the folder is the system's.
            EXPECT_FALSE(place.exists);
            continue;
        }
        ASSERT_EQ(error, systemError);
        if (error != 0)
            continue;
        ASSERT_TRUE(place.exists);
        struct stat found {};
        ASSERT_EQ(::fstatat(place.folder, place.name.c_str(), &found, AT_SYMLINK_NOFOLLOW), 0);
        EXPECT_TRUE(sameFile(found, system));
    }
}

// A missing last name reached through a link is told apart from the path's own missing name:
// a file may be made at its own name, never where a link leads.
TEST(TrustedPath, TellsAMissingNameReachedThroughALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = QFile::encodeName(dir.path()).toStdString();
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
