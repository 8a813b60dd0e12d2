// The private runtime folder that the tools and the tests' main() make for Qt when the
// environment names none.

#include "Headless.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>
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

    // Runs `program` with its arguments in `environment`; its output, after a check that it
    // ended well.
    static QByteArray run(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment)
    {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(program, arguments);
        EXPECT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAllStandardOutput();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString()
                                       << child.readAllStandardError().toStdString();
        return output;
    }

    // Runs `program` as run() does, and checks that `signal` ended it (its default action,
    // whatever this test's own process does with it).
    static QByteArray runEndedBy(int signal, const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& environment)
    {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setChildProcessModifier([signal] { std::signal(signal, SIG_DFL); });
        child.start(program, arguments);
        EXPECT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAllStandardOutput();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(child.exitCode(), signal) << output.toStdString()
                                            << child.readAllStandardError().toStdString();
        return output;
    }

    // The runtime folders in the temporary folder with a made-up name.
    std::string freshFolders() const
    {
        return QDir(temp.path())
            .entryList({"calvero-runtime-*"}, QDir::AllEntries | QDir::System)
            .filter(QRegularExpression("^calvero-runtime-(?!" + QString::number(geteuid()) +
                                       "$)"))
            .join(' ')
            .toStdString();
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
    testing_support::TemporaryFolder temp;
};

} // namespace

TEST_F(RuntimeFolderTest, AFolderOfItsOwnIsMadeOnceAndKept)
{
    const std::string first = prepare();
    EXPECT_EQ(prepare(), first);

    // A runtime folder already named is left as it is, not even made. It is named in the test's
    // folder, so that a fault makes nothing elsewhere.
    const std::string elsewhere = QFile::encodeName(temp.filePath("elsewhere")).toStdString();
    setenv("XDG_RUNTIME_DIR", elsewhere.c_str(), 1);
    PrepareRuntimeFolder();
    EXPECT_EQ(Environment("XDG_RUNTIME_DIR"), elsewhere);
    EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere)));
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

// A runtime folder made up because its name is taken goes when the run that made it ends, also
// by a signal, with what was put in it; what links in it lead to stays. The tools and this test
// program make theirs through Headless.h, the scripts through common.sh.
TEST_F(RuntimeFolderTest, AFolderMadeUpForOneRunGoesWithIt)
{
    const char* probe = "CALVERO_RUNTIME_FOLDER_PROBE";
    if (qEnvironmentVariableIsSet(probe)) {
        // The child: fills the runtime folder its main() made (this fixture has since unset
        // it) as Qt might, with a link out among what it holds.
        ASSERT_TRUE(savedRuntime);
        const std::string runtime = *savedRuntime;
        std::printf("runtime %s\n", runtime.c_str());
        ASSERT_EQ(mkdir((runtime + "/inner").c_str(), 0700), 0);
        QFile file(QFile::decodeName((runtime + "/inner/socket").c_str()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(symlink(qgetenv(probe).constData(), (runtime + "/inner/out").c_str()), 0);
        std::fflush(nullptr);
        // As the tools leave, past every exit handler; or ended by a signal; else by returning
        // from main().
        if (qEnvironmentVariableIsSet("CALVERO_RUNTIME_FOLDER_LEAVE"))
            LeaveHeadlessRun(0);
        if (const int signal = qEnvironmentVariableIntValue("CALVERO_RUNTIME_FOLDER_SIGNAL"))
            kill(getpid(), signal);
        return;
    }
    // What a link left in the runtime folder leads to.
    const std::string outside = temp.filePath("outside").toStdString();
    ASSERT_EQ(mkdir(outside.c_str(), 0755), 0);
    QFile kept(QFile::decodeName((outside + "/kept").c_str()));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(probe, QFile::decodeName(outside.c_str()));
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    struct Runner {
        const char* what;
        std::function<QByteArray()> run;
    };
    QProcessEnvironment leaving = environment;
    leaving.insert("CALVERO_RUNTIME_FOLDER_LEAVE", "1");
    const QStringList probeTest = {
        "--gtest_filter=RuntimeFolderTest.AFolderMadeUpForOneRunGoesWithIt"};
    const auto endedBy = [&](int signal) {
        QProcessEnvironment signalled = environment;
        signalled.insert("CALVERO_RUNTIME_FOLDER_SIGNAL", QString::number(signal));
        return runEndedBy(signal, QCoreApplication::applicationFilePath(), probeTest,
                          signalled);
    };
    const Runner runners[] = {
        {"a program leaving as the tools do",
         [&] { return run(QCoreApplication::applicationFilePath(), probeTest, leaving); }},
        {"a program returning from main()",
         [&] { return run(QCoreApplication::applicationFilePath(), probeTest, environment); }},
        {"a program ended by SIGINT", [&] { return endedBy(SIGINT); }},
        {"a program ended by SIGTERM", [&] { return endedBy(SIGTERM); }},
        {"a program ended by SIGHUP", [&] { return endedBy(SIGHUP); }},
        {"the scripts",
         [&] {
             return run("bash",
                        {"-euc",
                         "source \"$1\"; ensure_runtime_dir; echo \"runtime $XDG_RUNTIME_DIR\";"
                         "mkdir \"$XDG_RUNTIME_DIR/inner\"; : > \"$XDG_RUNTIME_DIR/inner/socket\";"
                         "ln -s \"$CALVERO_RUNTIME_FOLDER_PROBE\" \"$XDG_RUNTIME_DIR/inner/out\"",
                         "bash", CALVERO_SOURCE_DIR "/scripts/common.sh"},
                        environment);
         }},
    };
    const std::string named = temp.filePath("calvero-runtime-").toStdString() +
                              std::to_string(geteuid());
    const std::function<void()> plants[] = {
        [&] { ASSERT_EQ(symlink(outside.c_str(), named.c_str()), 0); },
        [&] {
            QFile file(QFile::decodeName(named.c_str()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        },
    };
    for (const Runner& runner : runners) {
        SCOPED_TRACE(runner.what);
        for (const auto& plant : plants) {
            fs::remove(named);
            plant();
            const struct stat before = LinkStatus(named);
            for (int i = 0; i < 3; ++i) {
                const QByteArray output = runner.run();
                EXPECT_TRUE(output.contains("runtime " + QFile::encodeName(temp.path()) +
                                            "/calvero-runtime-"))
                    << output.toStdString();
                EXPECT_FALSE(output.contains("runtime " + QByteArray::fromStdString(named) + "\n"))
                    << "used what stands at its name";
            }
            EXPECT_EQ(freshFolders(), "");
            for (const QString& left : QDir(temp.path()).entryList({"calvero-runtime-*"}))
                if (temp.filePath(left).toStdString() != named)
                    fs::remove_all(temp.filePath(left).toStdString()); // judge each on its own
            EXPECT_EQ(LinkStatus(named).st_mode, before.st_mode);
            EXPECT_EQ(QDir(QFile::decodeName(outside.c_str()))
                          .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                          .join(' ')
                          .toStdString(),
                      "kept")
                << "followed a link out of the runtime folder";
        }
    }
}

// The tools leave through LeaveHeadlessRun, never by std::_Exit alone, which would leave their
// made-up runtime folder behind.
TEST(RuntimeFolderRule, ToolsLeaveThroughLeaveHeadlessRun)
{
    for (const auto& entry : fs::directory_iterator(CALVERO_SOURCE_DIR "/tools")) {
        QFile source(QString::fromStdString(entry.path().string()));
        if (entry.path().extension() != ".cpp" || !source.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = source.readAll();
        if (text.contains("#include \"Headless.h\"")) {
            EXPECT_FALSE(text.contains("_Exit(")) << entry.path() << " leaves by _Exit";
        }
    }
}
