// The private runtime folder that the tools and the tests' main() make for Qt when the
// environment names none.

#include "Headless.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetEnvironment(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

struct stat LinkStatus(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status;
}

// The temporary folder is a fresh folder of the test's own, and no runtime folder is named.
class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        setenv("TMPDIR", QFile::encodeName(temp.path()).constData(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        SetEnvironment("TMPDIR", savedTemp);
        SetEnvironment("XDG_RUNTIME_DIR", savedRuntime);
    }

    // The folder PrepareRuntimeFolder names, checked to be this user's private folder inside
    // the temporary folder.
    std::string prepare()
    {
        unsetenv("XDG_RUNTIME_DIR");
        PrepareRuntimeFolder();
        const std::optional<std::string> runtime = Environment("XDG_RUNTIME_DIR");
        if (!runtime) {
            ADD_FAILURE() << "no runtime folder";
            return {};
        }
        EXPECT_EQ(fs::path(*runtime).parent_path(), fs::path(temp.path().toStdString()));
        const struct stat status = LinkStatus(*runtime);
        EXPECT_TRUE(S_ISDIR(status.st_mode)) << *runtime << " is no real folder";
        EXPECT_EQ(status.st_uid, geteuid());
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        return *runtime;
    }

    const std::optional<std::string> savedTemp = Environment("TMPDIR");
    const std::optional<std::string> savedRuntime = Environment("XDG_RUNTIME_DIR");
    QTemporaryDir temp;
};

} // namespace

TEST_F(RuntimeFolderTest, AFolderOfItsOwnIsMadeOnceAndKept)
{
    const std::string first = prepare();
    EXPECT_EQ(prepare(), first);

    // A runtime folder already named is left as it is.
    setenv("XDG_RUNTIME_DIR", "/elsewhere", 1);
    PrepareRuntimeFolder();
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/elsewhere");
}

// Whatever someone else has put where the runtime folder goes is neither changed nor used.
TEST_F(RuntimeFolderTest, WhatStandsAtItsNameIsNeitherChangedNorUsed)
{
    const std::string target = temp.filePath("someone-elses").toStdString();
    struct Case {
        const char* what;
        std::function<void(const std::string& place)> plant;
        bool needsRoot;
    };
    const Case cases[] = {
        {"a link to a folder",
         [&](const std::string& place) {
             ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
             ASSERT_EQ(chmod(target.c_str(), 0755), 0);
             ASSERT_EQ(symlink(target.c_str(), place.c_str()), 0);
         },
         false},
        {"a folder of another user",
         [](const std::string& place) {
             ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
             ASSERT_EQ(chmod(place.c_str(), 0755), 0);
             ASSERT_EQ(chown(place.c_str(), geteuid() + 4321, getegid() + 4321), 0);
         },
         true},
        {"a folder that others may enter",
         [](const std::string& place) {
             ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
             ASSERT_EQ(chmod(place.c_str(), 0755), 0);
         },
         false},
        {"a file",
         [](const std::string& place) {
             QFile file(QFile::decodeName(place.c_str()));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
         },
         false},
    };
    // The name the runtime folder takes.
    const std::string place = prepare();
    ASSERT_FALSE(place.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && geteuid() != 0) {
            std::printf("(%s: only root can give a folder to another user)\n", c.what);
            continue;
        }
        fs::remove_all(place);
        fs::remove_all(target);
        c.plant(place);
        const struct stat before = LinkStatus(place);
        std::optional<struct stat> targetBefore;
        if (S_ISLNK(before.st_mode))
            targetBefore = LinkStatus(target);

        const std::string runtime = prepare();
        EXPECT_NE(runtime, place) << "used what stands there";
        const struct stat after = LinkStatus(place);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        if (targetBefore) {
            EXPECT_EQ(LinkStatus(target).st_mode, targetBefore->st_mode)
                << "changed the folder the link leads to";
        }
        if (!runtime.empty() && runtime != place)
            fs::remove_all(runtime);
    }
}
