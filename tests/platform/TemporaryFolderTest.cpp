// The tests' own folders go with all they hold when the test is done, whatever the test put in
// them: names that are no UTF-8, folders in folders, folders it shut, links out of them.

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::TemporaryFolder;

bool exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

void makeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
}

// Fills a folder made in `parent` and lets it go; then nothing of it is left, and what its
// links led to, beside it in `parent`, is all still there.
void FillAndLetGo(const std::string& parent)
{
    const std::string outside = parent + "/outside";
    ASSERT_EQ(::mkdir(outside.c_str(), 0755), 0);
    makeFile(outside + "/kept");
    std::string path;
    {
        const TemporaryFolder folder(parent + "/folder-XXXXXX");
        ASSERT_TRUE(folder.isValid());
        path = folder.bytes();
        EXPECT_EQ(folder.path().toStdString(), path);
        EXPECT_EQ(folder.filePath("x").toStdString(), path + "/x");
        // Windows-1252 names, as old file servers give them: "Schüler", "Kosten €".
        const std::string latin1 = path + "/Sch\xFC" "ler";
        ASSERT_EQ(::mkdir(latin1.c_str(), 0755), 0);
        makeFile(latin1 + "/Kosten \x80");
        const std::string deep = latin1 + "/a/b/c";
        for (const std::string& level : {latin1 + "/a", latin1 + "/a/b", deep})
            ASSERT_EQ(::mkdir(level.c_str(), 0755), 0);
        makeFile(deep + "/file");
        // Links out, to a folder and to a file, which are to be removed and never followed.
        ASSERT_EQ(::symlink(outside.c_str(), (path + "/to-folder").c_str()), 0);
        ASSERT_EQ(::symlink((outside + "/kept").c_str(), (deep + "/to-file").c_str()), 0);
        ASSERT_EQ(::symlink("../../../../../outside", (deep + "/up-and-out").c_str()), 0);
        // Folders shut, one inside another, each holding something.
        const std::string shut = path + "/shut";
        ASSERT_EQ(::mkdir(shut.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((shut + "/inner").c_str(), 0755), 0);
        makeFile(shut + "/inner/file");
        makeFile(shut + "/Sch\xFC" "ler");
        ASSERT_EQ(::chmod((shut + "/inner").c_str(), 0), 0);
        ASSERT_EQ(::chmod(shut.c_str(), 0), 0);
    }
    EXPECT_FALSE(exists(path)) << "left behind";
    EXPECT_TRUE(exists(outside + "/kept")) << "followed a link out of the folder";
}

} // namespace

TEST(TemporaryFolder, GoesWithAllItHolds)
{
    const TemporaryFolder parent;
    ASSERT_TRUE(parent.isValid());
    FillAndLetGo(parent.bytes());
}

// As an ordinary user, who cannot read, enter or change a folder shut to its owner: the
// superuser gives up its rights in a child process for the run.
TEST(TemporaryFolder, GoesWithAllItHoldsForAnOrdinaryUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "an ordinary user already: the test above is this one";
    const TemporaryFolder parent;
    ASSERT_TRUE(parent.isValid());
    ASSERT_EQ(::chmod(parent.bytes().c_str(), 0777), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        if (::access(parent.bytes().c_str(), W_OK | X_OK) != 0)
            ::_exit(3);
        FillAndLetGo(parent.bytes());
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "the superuser could not become another user here";
    if (WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "the temporary folder is out of an ordinary user's reach";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's failures above";
}

// The folder made by a process is its own: a child forked without exec that lets go of it
// leaves it alone.
TEST(TemporaryFolder, AForkedChildLeavesItsParentsFolder)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        folder.~TemporaryFolder();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(exists(folder.bytes()));
}

// A data folder lies in the test's folder only where it leads there once every link and ".." is
// resolved; the text of its path may say otherwise either way.
TEST(TemporaryFolder, ADataFolderLiesInTheTestsFolderWhereItLeads)
{
    TemporaryFolder outer;
    ASSERT_TRUE(outer.isValid());
    const std::string home = outer.bytes() + "/home/";
    const std::string elsewhere = outer.bytes() + "/elsewhere";
    const std::string other = outer.bytes() + "/home-other";
    for (const std::string& folder : {home, home + "case1", elsewhere, other})
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder;
    ASSERT_EQ(::symlink(elsewhere.c_str(), (home + "out").c_str()), 0);
    ASSERT_EQ(::symlink((home + "case1").c_str(), (elsewhere + "/in").c_str()), 0);
    ASSERT_EQ(::symlink(home.c_str(), (outer.bytes() + "/home-link").c_str()), 0);

    struct Case {
        std::string folder;
        std::string home;
        bool liesIn;
    };
    const Case cases[] = {
        {home, home, true},
        {home + "case1/", home, true},
        {home + "case1/../case1/", home, true},
        {elsewhere + "/in/", home, true},                       // a link back into it
        {home + "case1/", outer.bytes() + "/home-link/", true}, // home named through a link
        {home + "../elsewhere/", home, false},
        {home + "out/", home, false},                           // a link out of it
        {other + "/", outer.bytes() + "/home", false},          // only the text begins alike
        {home + "missing/", home, false},
        {"", home, false},                                      // the working folder
        {home, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::LiesIn(c.folder, c.home), c.liesIn)
            << c.folder << " in " << c.home;
}
