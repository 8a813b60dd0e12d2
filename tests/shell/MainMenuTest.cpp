#include "shell/MainMenu.h"

#include "display/Helpers.h"
#include "platform/Environment.h"
#include "platform/Geometry.h"
#include "platform/InstalledSetup.h"
#include "platform/WrapButton.h"
#include "shell/Catalogue.h"
#include "session/SessionState.h"
#include "support/ScreenProbe.h"
#include "support/Seams.h"
#include "support/StartUpWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testing_support::ProgramEnded;

namespace {

class MainMenuTest : public testing_support::SeamsTest {
protected:
    void writeSetup(const QByteArray& content)
    {
        writeFile(*platform::programFolder() + "/calvero.ini", content);
    }

    // Files by their paths' bytes: folder names here may be in any encoding.
    static void writeFile(const std::string& path, const QByteArray& content,
                          mode_t mode = 0644)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        ASSERT_GE(fd, 0) << path;
        EXPECT_EQ(::write(fd, content.constData(), content.size()), content.size());
        ::close(fd);
    }
    static bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

    // The test's folder as bytes, and a folder in it named "Schüler" in Latin-1 (byte 0xFC),
    // as old file servers and USB sticks give.
    std::string testFolder() const { return QFile::encodeName(programFolder()).toStdString(); }
    std::string makeLatin1Folder() const
    {
        const std::string latin1 = testFolder() + "/Sch\xFCler";
        EXPECT_EQ(::mkdir(latin1.c_str(), 0755), 0);
        return latin1;
    }

    // The pixel at a point of the window's client area.
    QColor pixelAt(frmMainMenu& menu, QPoint client)
    {
        QImage image = menu.centralWidget()->grab().toImage();
        return image.pixelColor(client);
    }
};

QPoint twips(int x, int y) { return {platform::twipsToPixels(x), platform::twipsToPixels(y)}; }

} // namespace

TEST_F(MainMenuTest, StartUpInTheSingleComputerSetUp)
{
    frmMainMenu menu;
    testing_support::ScriptStartUp(student);
    menu.Form_Load();
    EXPECT_EQ(gScreenCols, 40);
    EXPECT_EQ(gRecordMode, 2);
    EXPECT_EQ(gDataPath, (programFolder() + "/").toStdString());
    EXPECT_TRUE(menu.mnuRecordsStudents->isEnabled());
    EXPECT_TRUE(menu.mnuRecordsRecords->isEnabled());
    EXPECT_EQ(menu.Label1[1]->text(), "Calvero");
    EXPECT_EQ(menu.Label1[2]->text(), "Wrenfold Series");
    EXPECT_EQ(menu.mnuHelpAbout->text(), "&About Quillot Calvero");
    EXPECT_EQ(menu.windowTitle(), "Quillot Software Series");
    EXPECT_EQ(gTypeNames[33], "Conics: graphs"); // the catalogue is loaded
    EXPECT_TRUE(gStudentName.empty());
    EXPECT_TRUE(student.messages.empty());
}

TEST_F(MainMenuTest, NetworkSetUpUsesTheParentFolderAndDisablesRecordManagement)
{
    const QString program = nestProgramFolder();
    writeSetup("[RecordKeeping]\nMode=3\nScrambleAmount=12\n");
    frmMainMenu menu;
    std::vector<QString> seen;
    testing_support::StartUpScript script;
    script.seen = &seen;
    script.login = [&](QDialog& login) {
        // The entries are disabled before the login window shows.
        EXPECT_FALSE(menu.mnuRecordsStudents->isEnabled());
        EXPECT_FALSE(menu.mnuRecordsRecords->isEnabled());
        login.findChild<QAbstractButton*>("cmdSkip")->click();
    };
    testing_support::ScriptStartUp(student, script);
    menu.Form_Load();
    EXPECT_EQ(seen, (std::vector<QString>{"frmLogo", "frmNetworkLogin"}));
    EXPECT_EQ(gRecordMode, 3);
    EXPECT_EQ(gScrambleAmount, 12);
    // The parent by its own path: a link put at the program folder's name moves nothing.
    EXPECT_EQ(gDataPath, (program.left(program.lastIndexOf('/')) + "/").toStdString());
    EXPECT_FALSE(menu.mnuRecordsStudents->isEnabled());
    EXPECT_FALSE(menu.mnuRecordsRecords->isEnabled());
    EXPECT_TRUE(menu.mnuRecordsSessionSee->isEnabled());
    EXPECT_TRUE(menu.mnuRecordsSessionClear->isEnabled());
}

TEST_F(MainMenuTest, BadSetUpIsReportedAndTheDefaultUsed)
{
    writeSetup("[RecordKeeping]\nMode=9\n");
    frmMainMenu menu;
    testing_support::ScriptStartUp(student);
    menu.Form_Load();
    EXPECT_EQ(gRecordMode, 2);
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_TRUE(student.messages[0].text.contains("\"9\""));
}

TEST_F(MainMenuTest, LayoutFollowsTheDesign)
{
    frmMainMenu menu;
    testing_support::ScriptStartUp(student);
    menu.Form_Load();
    menu.show();
    EXPECT_EQ(menu.frameGeometry().size(), QSize(867, 693));
    EXPECT_EQ(menu.Picture1->geometry(), QRect(176, 248, 505, 281));
    EXPECT_EQ(menu.cmdTest->geometry(), QRect(twips(4200, 720), QSize(188, 176)));
    EXPECT_EQ(menu.cmdExit->geometry(), QRect(twips(11040, 8520), QSize(108, 72)));
    EXPECT_EQ(menu.cmdExit->text(), " End Program");
    EXPECT_EQ(menu.cmdTest->captionLines(), (QStringList{"      Test", "Mode"}));

    EXPECT_EQ(pixelAt(menu, {5, 5}), QColor(192, 255, 255));
    EXPECT_EQ(pixelAt(menu, twips(2700, 3780)), QColor(1, 145, 255));
    EXPECT_EQ(pixelAt(menu, twips(30, 2540)), QColor(255, 255, 192));
    EXPECT_EQ(pixelAt(menu, twips(800, 1000) + QPoint(40, 48)), QColor(192, 255, 255))
        << "inside the practice button";
    menu.hide();
}

TEST_F(MainMenuTest, DpiAdviceOnlyAboveOneHundredAndOnlyOnce)
{
    struct Case {
        int dpi;
        bool advised;
    };
    for (Case c : {Case{96, false}, Case{100, false}, Case{120, true}, Case{-1, false}}) {
        testing_support::ResetProgramState();
        student.messages.clear();
        screen.dpi = c.dpi;
        student.steps.clear();
        testing_support::ScriptStartUp(student);
        int advice = 0;
        // The advice window, should it come, is closed at once; a second showing would find
        // no step and fail the test.
        student.then([&advice](QWidget* modal) {
            advice += modal && modal->objectName() == "frmDPIAlert";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->accept();
        });
        frmMainMenu menu;
        menu.Form_Load();
        menu.Form_Activate();
        menu.Form_Activate();
        EXPECT_EQ(gScreenDpi, c.dpi);
        EXPECT_EQ(gMainMenuActivated, -1);
        EXPECT_EQ(gWindowsVersion, "NOTA");
        EXPECT_EQ(advice, c.advised ? 1 : 0) << c.dpi;
    }
}

TEST_F(MainMenuTest, TheScreenQueryReportsTheDpiTheDesktopIsSetTo)
{
    // Each case starts the test program again with the desktop set up by its environment;
    // Qt scales the interface for the larger settings and reports 96 logical DPI itself.
    struct Case {
        QStringList environment;
        int dpi;
    };
    const Case cases[] = {
        {{}, 96},
        {{"QT_FONT_DPI=100"}, 100},
        {{"QT_FONT_DPI=120"}, 120},
        {{"QT_FONT_DPI=144"}, 144},
        {{"QT_FONT_DPI=120", "QT_ENABLE_HIGHDPI_SCALING=0"}, 120},
        {{"QT_SCALE_FACTOR=1.25"}, 120},
    };
    const QSize designed(platform::twipsToPixels(13005), platform::twipsToPixels(10395));
    for (const Case& c : cases) {
        const testing_support::ScreenProbeResult probe =
            testing_support::ProbeScreen(c.environment);
        const std::string which = c.environment.join(' ').toStdString();
        ASSERT_TRUE(probe.ran) << which << ": " << probe.output.toStdString();
        EXPECT_EQ(probe.dpi, c.dpi) << which;
        EXPECT_EQ(probe.mainMenu, designed) << which << ": the main menu keeps its design";
    }
}

TEST_F(MainMenuTest, KeyPreviewOpensThePictureViewerAndEscEndsTheProgram)
{
    frmMainMenu menu;
    testing_support::ScriptStartUp(student);
    menu.Form_Load();
    menu.show();
    QApplication::setActiveWindow(&menu);
    menu.cmdPractice->setFocus();

    QStringList opened;
    student.then([&opened](QWidget* modal) {
        opened << (modal ? modal->objectName() : QString());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    });
    QKeyEvent thorn(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x00FE)));
    EXPECT_TRUE(QApplication::sendEvent(menu.cmdPractice, &thorn));
    EXPECT_EQ(opened, QStringList{"frmViewpicGalleryImages"});

    // Any other key opens nothing (an unscripted window would throw).
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(menu.cmdPractice, &other);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(student.messages.empty());

    // Esc presses " End Program".
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_THROW(QApplication::sendEvent(menu.cmdPractice, &escape), ProgramEnded);
    menu.hide();
}

TEST_F(MainMenuTest, ClearSessionRecordsActsOnlyOnYes)
{
    frmMainMenu menu;
    for (auto answer : {platform::Confirmation::No, platform::Confirmation::Cancel}) {
        gSessionRecords = {"P4009901121226990300500400"};
        student.answerConfirm(answer);
        menu.mnuRecordsSessionClear_Click();
        EXPECT_EQ(gSessionRecords.size(), 1u);
    }
    student.answerConfirm(platform::Confirmation::Yes);
    menu.mnuRecordsSessionClear_Click();
    EXPECT_TRUE(gSessionRecords.empty());
    ASSERT_EQ(student.confirmsAsked.size(), 3u);
    EXPECT_EQ(student.confirmsAsked[0].text,
              "Are you sure you want to clear this session's records?");
    EXPECT_EQ(student.confirmsAsked[0].title, "Clear Session Records");
}

// The real question opens with No as its default, like every question before records go:
// Enter keeps them.
TEST_F(MainMenuTest, ClearSessionRecordsQuestionOpensOnNo)
{
    platform::setInteraction(nullptr); // the real message box
    frmMainMenu menu;
    gSessionRecords = {"P4009901121226990300500400"};
    bool asked = false, noIsDefault = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = true;
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
        if (box->isVisible())
            box->button(QMessageBox::Cancel)->click();
    });
    menu.mnuRecordsSessionClear_Click();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(gSessionRecords.size(), 1u) << "Enter kept the session's records";
}

TEST_F(MainMenuTest, ExitStartsTheFamilyMenuWhenPresent)
{
    // The program lives in <top>/program; the family menu sits in <top>.
    QDir top(programFolder());
    ASSERT_TRUE(top.mkdir("program"));
    platform::setProgramFolder(top.filePath("program"));
    QString marker = top.filePath("started");
    QString menuPath = top.filePath("QuillotMenu");

    frmMainMenu menu;
    // Without the family menu: the run just ends.
    EXPECT_THROW(menu.mnuFileExit_Click(), ProgramEnded);

    // Present but not executable: not started.
    QFile script(menuPath);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    script.close();
    EXPECT_THROW(menu.mnuFileExit_Click(), ProgramEnded);

    ASSERT_TRUE(script.setPermissions(script.permissions() | QFile::ExeOwner));
    try {
        menu.cmdExit->click();
        ADD_FAILURE() << "the run did not end";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.code, 0);
    }
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(marker));
}

// The program's folder named in Latin-1: the set-up there is read, the data folder is there
// (its parent in the network set-up) and the family menu beside it is started, in its folder.
TEST_F(MainMenuTest, AFolderNamedInAnyEncodingHoldsTheSetUpTheDataAndTheFamilyMenu)
{
    const std::string top = makeLatin1Folder();
    const std::string program = top + "/program";
    ASSERT_EQ(::mkdir(program.c_str(), 0755), 0);
    platform::setProgramFolder(program);
    writeSetup("[RecordKeeping]\nMode=3\n[Support]\nTelephone=(555) 555-0199\n");
    // The family menu marks its working folder, which is to be its own.
    writeFile(top + "/QuillotMenu", "#!/bin/sh\ntouch started\n", 0755);

    frmMainMenu menu;
    testing_support::ScriptStartUp(student);
    menu.Form_Load();
    EXPECT_TRUE(student.messages.empty());
    EXPECT_EQ(gRecordMode, 3);
    EXPECT_EQ(gDataPath, top + "/");
    EXPECT_EQ(platform::readInstalledSetup(platform::installedSetupPath()).supportTelephone,
              "(555) 555-0199");

    EXPECT_THROW(menu.mnuFileExit_Click(), ProgramEnded);
    for (int i = 0; i < 100 && !exists(top + "/started"); ++i)
        QThread::msleep(50);
    EXPECT_TRUE(exists(top + "/started"));
}

// Where the program's own folder cannot be found, it says so and ends: it never falls back on
// the current folder or /, where the set-up and the records would be somebody else's.
TEST_F(MainMenuTest, WithoutItsOwnFolderTheProgramSaysSoAndEnds)
{
    platform::setProgramFolder(std::nullopt);
    frmMainMenu menu;
    // No window is scripted: the start-up must end before the login.
    try {
        menu.Form_Load();
        ADD_FAILURE() << "the start-up went on";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.code, 1);
    }
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_TRUE(student.messages[0].text.startsWith("The program cannot find the folder it was "
                                                    "started from"))
        << student.messages[0].text.toStdString();
    EXPECT_TRUE(gDataPath.empty());
    EXPECT_EQ(gRecordMode, 0);
}

// The real thing: this test program, linked into a folder named in Latin-1 and started from
// another current folder (which holds a set-up of its own), finds its set-up and data folder
// through its own executable's path.
TEST_F(MainMenuTest, TheRealProgramFolderIsFoundWhateverItsNameEncoding)
{
    const char* probe = "CALVERO_PROGRAM_FOLDER_PROBE";
    if (qEnvironmentVariableIsSet(probe)) {
        // The child: the start-up with the real program folder.
        platform::setProgramFolder(QString());
        testing_support::ScriptStartUp(student);
        frmMainMenu menu;
        menu.Form_Load();
        std::printf("data folder %s mode %d\n",
                    QByteArray::fromStdString(gDataPath).toHex().constData(), int(gRecordMode));
        return;
    }
    const std::string top = makeLatin1Folder();
    const std::string elsewhere = testFolder() + "/elsewhere";
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
    writeFile(top + "/calvero.ini", "[RecordKeeping]\nMode=3\n");
    writeFile(elsewhere + "/calvero.ini", "[RecordKeeping]\nMode=9\n");

    const std::string self =
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    const std::string linked = top + "/program";
    if (::link(self.c_str(), linked.c_str()) != 0) {
        // Another file system: a copy does as well.
        QFile source(QCoreApplication::applicationFilePath());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        writeFile(linked, source.readAll(), 0755);
    }
    // Started by a link of a plain name (the process starter takes names as text); the
    // program's own path is the file behind it.
    const std::string start = testFolder() + "/start";
    ASSERT_EQ(::symlink(linked.c_str(), start.c_str()), 0);

    // The child's own test folder is made in this one.
    const std::string temp = testFolder() + "/temp";
    ASSERT_EQ(::mkdir(temp.c_str(), 0700), 0);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", QFile::decodeName(QByteArray::fromStdString(temp)));
    environment.insert(probe, "1");
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(QFile::decodeName(QByteArray::fromStdString(elsewhere)));
    child.start(
        QFile::decodeName(QByteArray::fromStdString(start)),
        {"--gtest_filter=MainMenuTest.TheRealProgramFolderIsFoundWhateverItsNameEncoding"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0)
        << output.toStdString() << child.readAllStandardError().toStdString();
    const QByteArray expected =
        "data folder " + QByteArray::fromStdString(top.substr(0, top.rfind('/') + 1)).toHex() +
        " mode 3\n";
    EXPECT_TRUE(output.contains(expected)) << output.toStdString();
}
