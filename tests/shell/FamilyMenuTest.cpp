// The family's menu program at exit: what stands at its name in the folder above the
// program's (shared with the students in the network set-up) runs only when it is this user's
// or root's own regular file that no one else may change, and the file started is the file
// checked.

#include "shell/FamilyMenu.h"
#include "support/TemporaryFolder.h"

#include "support/HardLinkProtection.h"

#include <gtest/gtest.h>

#include <QThread>

#include <functional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// A script that marks its working folder with `marker`, with exactly `mode` (no umask).
void writeScript(const std::string& path, const std::string& marker, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path;
    const std::string text = "#!/bin/sh\ntouch '" + marker + "'\n";
    EXPECT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
    EXPECT_EQ(::fchmod(fd, mode), 0);
    ::close(fd);
}

// Whether `path` appears while the started program has time to make it (polls of 50 ms).
bool appears(const std::string& path, int polls = 100)
{
    for (int i = 0; i < polls && !exists(path); ++i)
        QThread::msleep(50);
    return exists(path);
}

// Whether `path` stays away for as long as a started program takes to make it (a second).
bool staysAway(const std::string& path) { return !appears(path, 20); }

// The program lives in <top>/program; the family menu's name is <top>/QuillotMenu.
class FamilyMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(::mkdir(program().c_str(), 0755), 0);
    }
    void TearDown() override { SetFamilyMenuCheckedHook({}); }

    std::string top() const { return folder.bytes(); }
    std::string program() const { return top() + "/program"; }
    std::string menu() const { return top() + "/QuillotMenu"; }

    testing_support::TemporaryFolder folder;
};

struct Planted {
    const char* name;
    // Puts something at the menu's name in `top`; its script marks "started".
    std::function<void(const std::string& top, const std::string& menu)> plant;
    bool runs;
    bool needsRoot;
};

void script(mode_t mode, const std::string& menu) { writeScript(menu, "started", mode); }

const Planted kPlanted[] = {
    {"OursOwnerOnly", [](auto&, auto& menu) { script(0700, menu); }, true, false},
    {"OursOthersMayRead", [](auto&, auto& menu) { script(0755, menu); }, true, false},
    {"LinkToOurs",
     [](auto& top, auto& menu) {
         script(0755, top + "/menu-itself");
         ASSERT_EQ(::symlink("menu-itself", menu.c_str()), 0);
     },
     true, false},
    {"OursGroupMayChange", [](auto&, auto& menu) { script(0775, menu); }, false, false},
    {"OursOthersMayChange", [](auto&, auto& menu) { script(0757, menu); }, false, false},
    {"LinkToOneOthersMayChange",
     [](auto& top, auto& menu) {
         script(0777, top + "/menu-itself");
         ASSERT_EQ(::symlink("menu-itself", menu.c_str()), 0);
     },
     false, false},
    {"OursNotExecutable", [](auto&, auto& menu) { script(0644, menu); }, false, false},
    {"Folder", [](auto&, auto& menu) { ASSERT_EQ(::mkdir(menu.c_str(), 0700), 0); }, false,
     false},
    {"Pipe", [](auto&, auto& menu) { ASSERT_EQ(::mkfifo(menu.c_str(), 0700), 0); }, false,
     false},
    {"AnotherUsers",
     [](auto&, auto& menu) {
         script(0755, menu);
         ASSERT_EQ(::chown(menu.c_str(), 65534, 65534), 0);
     },
     false, true},
    // A student's link in the shared folder to a program that is itself fine (a tool of the
    // system that would read its orders from the folder it runs in).
    {"AnotherUsersLinkToOurs",
     [](auto& top, auto& menu) {
         script(0755, top + "/menu-itself");
         ASSERT_EQ(::symlink("menu-itself", menu.c_str()), 0);
         ASSERT_EQ(::lchown(menu.c_str(), 65534, 65534), 0);
     },
     false, true},
    {"OurLinkToAnotherUsersLinkToOurs",
     [](auto& top, auto& menu) {
         script(0755, top + "/menu-itself");
         ASSERT_EQ(::symlink("menu-itself", (top + "/theirs").c_str()), 0);
         ASSERT_EQ(::lchown((top + "/theirs").c_str(), 65534, 65534), 0);
         ASSERT_EQ(::symlink("theirs", menu.c_str()), 0);
     },
     false, true},
};

void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.name; }

class PlantedMenuTest : public FamilyMenuTest, public ::testing::WithParamInterface<Planted> {};

} // namespace

TEST_P(PlantedMenuTest, RunsOnlyWhenNoOneElseMayChangeIt)
{
    const Planted& planted = GetParam();
    if (planted.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    planted.plant(top(), menu());
    if (HasFatalFailure())
        return;
    EXPECT_EQ(StartFamilyMenu(program()), planted.runs);
    // It runs in its own folder.
    if (planted.runs)
        EXPECT_TRUE(appears(top() + "/started"));
    else
        EXPECT_FALSE(exists(top() + "/started"));
}

INSTANTIATE_TEST_SUITE_P(Rows, PlantedMenuTest, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

// Another file put at the name once the checks are done, one that would be refused or one
// that cannot run at all: the file checked is the one that runs.
TEST_F(FamilyMenuTest, TheFileCheckedIsTheFileStarted)
{
    for (const mode_t otherMode : {0777, 0644}) {
        SCOPED_TRACE(otherMode);
        const std::string checked = "checked-ran-" + std::to_string(otherMode);
        const std::string other = top() + "/other";
        ::unlink(menu().c_str());
        writeScript(menu(), checked, 0755);
        writeScript(other, "other-ran", otherMode);
        bool switched = false;
        SetFamilyMenuCheckedHook(
            [&] { switched = ::rename(other.c_str(), menu().c_str()) == 0; });

        EXPECT_TRUE(StartFamilyMenu(program()));
        EXPECT_TRUE(switched);
        EXPECT_TRUE(appears(top() + "/" + checked));
        EXPECT_FALSE(exists(top() + "/other-ran"));
    }
}

// The folder above the program's, reached through a link: a link of this user or root on the
// way is followed, another user's is not, and the menu it would lead to does not start.
TEST_F(FamilyMenuTest, ALinkOnTheWayToTheMenuIsFollowedOnlyWhenItIsOursOrRoots)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    const std::string real = top() + "/real";
    ASSERT_EQ(::mkdir(real.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((real + "/program").c_str(), 0755), 0);
    writeScript(real + "/QuillotMenu", "started", 0755);
    const std::string via = top() + "/via";
    ASSERT_EQ(::symlink("real", via.c_str()), 0);
    for (const uid_t owner : {uid_t(65534), ::geteuid()}) {
        SCOPED_TRACE(owner);
        ASSERT_EQ(::lchown(via.c_str(), owner, owner), 0);
        const bool ours = owner == ::geteuid();
        EXPECT_EQ(StartFamilyMenu(via + "/program"), ours);
        if (ours)
            EXPECT_TRUE(appears(real + "/started"));
        else
            EXPECT_FALSE(exists(real + "/started"));
    }
}

// Where the system lets any user give another user's file a second name, a student can name
// root's program (or root's link to it) QuillotMenu in the shared folder: the name shows root as
// its owner, yet root never put it there. A file or link with more than one name then starts
// nothing; where the system protects hard links, the same names start the menu.
TEST_F(FamilyMenuTest, AFileOrLinkWithASecondNameStartsOnlyWhereTheSystemProtectsHardLinks)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& top, const std::string& menu)> plant;
    };
    const Case cases[] = {
        {"a second name of the program",
         [](auto& top, auto& menu) {
             script(0755, top + "/menu-itself");
             ASSERT_EQ(::link((top + "/menu-itself").c_str(), menu.c_str()), 0);
         }},
        {"a second name of a link to the program",
         [](auto& top, auto& menu) {
             script(0755, top + "/menu-itself");
             ASSERT_EQ(::symlink("menu-itself", (top + "/link").c_str()), 0);
             ASSERT_EQ(::linkat(AT_FDCWD, (top + "/link").c_str(), AT_FDCWD, menu.c_str(), 0),
                       0);
         }},
        {"a second name of a link on the way",
         [](auto& top, auto&) {
             ASSERT_EQ(::mkdir((top + "/real").c_str(), 0755), 0);
             ASSERT_EQ(::mkdir((top + "/real/program").c_str(), 0755), 0);
             script(0755, top + "/real/QuillotMenu");
             ASSERT_EQ(::symlink("real", (top + "/link").c_str()), 0);
             ASSERT_EQ(::linkat(AT_FDCWD, (top + "/link").c_str(), AT_FDCWD,
                                (top + "/via").c_str(), 0),
                       0);
         }},
    };
    int number = 0;
    for (const Case& c : cases) {
        for (const bool protectedLinks : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (protectedLinks ? ", protected" : ""));
            const std::string base = top() + "/case" + std::to_string(++number);
            ASSERT_EQ(::mkdir(base.c_str(), 0755), 0);
            ASSERT_EQ(::mkdir((base + "/program").c_str(), 0755), 0);
            c.plant(base, base + "/QuillotMenu");
            if (HasFatalFailure())
                return;
            const bool onTheWay = exists(base + "/via");
            const std::string ran = onTheWay ? base + "/real/started" : base + "/started";
            const testing_support::HardLinkProtection protection(protectedLinks);
            EXPECT_EQ(StartFamilyMenu(base + (onTheWay ? "/via/program" : "/program")),
                      protectedLinks);
            if (protectedLinks)
                EXPECT_TRUE(appears(ran));
            else
                EXPECT_TRUE(staysAway(ran)) << "the menu ran";
        }
    }
}
