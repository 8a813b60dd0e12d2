#include "platform/Environment.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <optional>
#include <string>
#include <unistd.h>

// The program's folder is read from the link to its own executable, as the link's bytes: a
// folder named in Latin-1 (byte 0xFC for "ü") is as good as any. A link that cannot be read or
// leads to no absolute path gives no folder, never the current one.
TEST(ProgramFolder, IsTheExecutableLinksFolderAsBytes)
{
    const testing_support::TemporaryFolder dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.bytes();
    struct Case {
        const char* what;
        std::optional<std::string> target; // nullopt: no link at all
        std::optional<std::string> folder;
    };
    const Case cases[] = {
        {"a folder named in Latin-1", base + "/Sch\xFCler/calvero", base + "/Sch\xFCler"},
        {"a folder named in UTF-8", base + "/Sch\xC3\xBCler/calvero", base + "/Sch\xC3\xBCler"},
        {"an executable replaced while running", base + "/school/calvero (deleted)",
         base + "/school"},
        // Only read, never followed: no target in the test's folder has its one slash first.
        {"the root folder", "/calvero", "/"},
        {"a relative path", "calvero", std::nullopt},
        {"no link", std::nullopt, std::nullopt},
    };
    const std::string link = base + "/exe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(link.c_str());
        if (c.target) {
            ASSERT_EQ(::symlink(c.target->c_str(), link.c_str()), 0);
        }
        EXPECT_EQ(platform::folderOfExecutable(link.c_str()), c.folder);
    }
    // The running program's own link.
    EXPECT_EQ(platform::folderOfExecutable("/proc/self/exe"),
              QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}
