// What the developer tools leave in the temporary folder: nothing, whether they end by
// themselves or by a signal while their folders hold their work.

#include "RunFolders.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ToolRun {
    const char* what;
    const char* tool;
    QStringList arguments;
    // The folder the tool makes (a name pattern in the temporary folder) and, when not empty,
    // a file in it: once they are there, the tool is at work.
    const char* folder;
    const char* inside;
    // Whether calvero-runtime-<uid> is taken, so that the tool makes a runtime folder too;
    // else XDG_RUNTIME_DIR names one outside the temporary folder.
    bool runtimeNameTaken;
};

// Each tool runs with a temporary folder of the test's own (TMPDIR).
class ToolFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(runtime.isValid());
        ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    }

    void start(QProcess& tool, const ToolRun& run)
    {
        QFile::remove(takenName());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temp.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        if (run.runtimeNameTaken) {
            QFile planted(takenName());
            ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
            environment.remove("XDG_RUNTIME_DIR");
        } else {
            environment.insert("XDG_RUNTIME_DIR", runtime.path());
        }
        tool.setProcessEnvironment(environment);
        tool.setStandardOutputFile(QProcess::nullDevice());
        // The tool meets the signals with their default action, as from a terminal, even when
        // this test runs where they are ignored (a background job ignores SIGINT).
        tool.setChildProcessModifier([] {
            for (int signal : {SIGINT, SIGTERM, SIGHUP})
                std::signal(signal, SIG_DFL);
        });
        tool.start(QStringLiteral(CALVERO_TOOLS_DIR "/") + run.tool, run.arguments);
        ASSERT_TRUE(tool.waitForStarted()) << run.tool;
    }

    // Waits until the tool's folder (and the file in it) is there; false when the tool ended or
    // a minute went by first.
    bool waitForItsFolder(QProcess& tool, const ToolRun& run)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000 && tool.state() == QProcess::Running) {
            for (const QString& folder : QDir(temp.path()).entryList({run.folder}, QDir::Dirs)) {
                if (folder != takenName(false) &&
                    (!*run.inside || QFile::exists(temp.filePath(folder + "/" + run.inside))))
                    return true;
            }
            QThread::msleep(2);
        }
        return false;
    }

    // What is in the temporary folder besides the planted name.
    std::string leftBehind() const
    {
        return QDir(temp.path())
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden)
            .filter(QRegularExpression("^(?!" + takenName(false) + "$)"))
            .join(' ')
            .toStdString();
    }

    // Empties the temporary folder for the next run.
    void clear()
    {
        QDir(temp.path()).removeRecursively();
        QDir().mkpath(temp.path());
    }

    QString takenName(bool full = true) const
    {
        const QString name = "calvero-runtime-" + QString::number(geteuid());
        return full ? temp.filePath(name) : name;
    }

    testing_support::TemporaryFolder temp;
    testing_support::TemporaryFolder runtime;
};

} // namespace

// A signal that ends a tool at work takes the folders it made with it (the data folder with its
// record file, the program folder of bench-memory's measured process, a runtime folder made up
// because its name was taken), and the tool still ends by that signal.
TEST_F(ToolFoldersTest, ASignalEndsAToolWithItsFolders)
{
    const ToolRun runs[] = {
        {"bench-record-list writing its records", "bench-record-list",
         {"--records", "10000", "--runs", "100"}, "bench-record-list-*", "RECORDS.DAT", true},
        {"dump-problems", "dump-problems", {"7", "1", "100000000"}, "calvero-runtime-*", "", true},
        {"bench-memory measuring the program", "bench-memory", {"menu"}, "bench-memory-*", "",
         true},
        {"bench-memory with a runtime folder named", "bench-memory", {"menu"}, "bench-memory-*",
         "", false},
    };
    for (const ToolRun& run : runs) {
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(run.what) + ", signal " + std::to_string(signal));
            QProcess tool;
            start(tool, run);
            const bool atWork = waitForItsFolder(tool, run);
            if (atWork)
                ASSERT_EQ(kill(static_cast<pid_t>(tool.processId()), signal), 0);
            else
                tool.kill();
            ASSERT_TRUE(tool.waitForFinished(60000));
            ASSERT_TRUE(atWork) << "never at work: " << tool.readAllStandardError().toStdString();
            EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit);
            EXPECT_EQ(tool.exitCode(), signal) << "ended by another signal";
            EXPECT_EQ(leftBehind(), "");
            clear();
        }
    }
}

TEST_F(ToolFoldersTest, AToolThatEndsByItselfLeavesNothing)
{
    const ToolRun runs[] = {
        {"bench-memory", "bench-memory", {"menu"}, "", "", true},
        {"bench-record-list", "bench-record-list", {"--records", "1", "--runs", "1"}, "", "",
         true},
        {"dump-problems", "dump-problems", {"7", "1", "1"}, "", "", true},
    };
    for (const ToolRun& run : runs) {
        SCOPED_TRACE(run.what);
        QProcess tool;
        start(tool, run);
        ASSERT_TRUE(tool.waitForFinished(120000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        EXPECT_EQ(leftBehind(), "");
        clear();
    }
}

// The removal a signal's handler also uses: a large folder (many reads of its entries, removed
// while they are read), folders inside folders, and links, which are removed, never followed.
TEST(RunFolderTest, GoesWithAllItHoldsAndFollowsNoLink)
{
    namespace fs = std::filesystem;
    const testing_support::TemporaryFolder temp;
    ASSERT_TRUE(temp.isValid());
    const fs::path outside = temp.filePath("outside").toStdString();
    fs::create_directory(outside);
    QFile kept(QString::fromStdString((outside / "kept").string()));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();

    std::string path;
    {
        const RunFolder folder(temp.filePath("run-XXXXXX").toStdString());
        ASSERT_TRUE(folder.isValid());
        path = folder.path();
        fs::path deep = path;
        for (int level = 0; level < 12; ++level)
            fs::create_directory(deep /= "level");
        for (int i = 0; i < 400; ++i) {
            QFile file(QString::fromStdString(path + "/" + std::string(120, 'n') +
                                              std::to_string(i)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        fs::create_directory_symlink(outside, fs::path(path) / "to-folder");
        fs::create_symlink(outside / "kept", deep / "to-file");
        fs::create_directory_symlink(outside, deep / "to-folder");
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_TRUE(fs::exists(outside / "kept")) << "followed a link out of the folder";
}

// A child forked without exec that a signal ends leaves the folders of its parent alone.
TEST(RunFolderTest, AForkedChildLeavesItsParentsFolders)
{
    const testing_support::TemporaryFolder temp;
    ASSERT_TRUE(temp.isValid());
    const RunFolder folder(temp.filePath("run-XXXXXX").toStdString());
    ASSERT_TRUE(folder.isValid());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        raise(SIGTERM);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder.path())).isDir());
}
