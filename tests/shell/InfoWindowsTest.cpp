/*
 * Tests the help, about, welcome, technical support and logo windows through SeamsTest's student
 * script. Each test queues a step with student.then, which is handed the modal window once it is
 * shown. The step checks captions, texts, colours and twip-based geometry, then clicks the
 * window's button so that the Show call returns. An empty student.steps afterwards is taken to
 * mean the queued step ran. The logo picture test stands apart: it reads the picture store
 * directly and does not use the fixture.
 */
#include "platform/Geometry.h"
#include "platform/PictureStore.h"
#include "shell/AboutWindow.h"
#include "shell/HelpWindow.h"
#include "shell/LogoPicture.h"
#include "shell/LogoWindow.h"
#include "shell/MainMenu.h"
#include "shell/TechSupportWindow.h"
#include "shell/Windows.h"
#include "shell/WelcomeWindow.h"
#include "support/Seams.h"
#include "support/StartUpWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

using InfoWindowsTest = testing_support::SeamsTest;

// Each coordinate goes through platform::twipsToPixels on its own, so the expected geometry
// follows the platform's twip scale and needs no fixed pixel numbers.
QPoint twips(int x, int y) { return {platform::twipsToPixels(x), platform::twipsToPixels(y)}; }
QSize twipSize(int w, int h) { return {platform::twipsToPixels(w), platform::twipsToPixels(h)}; }

// Reads only Qt::WindowCloseButtonHint, and every window here is expected to lack it.
bool hasCloseBox(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

} // namespace

TEST_F(InfoWindowsTest, HelpShowsItsThreePagesAndClosesThroughItsButton)
{
    // A failing ASSERT inside the step only leaves the lambda and ShowHelp still returns, so seen
    // is what shows the help window was reached at all.
    bool seen = false;
    student.then([&seen](QWidget* modal) {
        auto* help = qobject_cast<frmHelp*>(modal);
        ASSERT_NE(help, nullptr);
        seen = true;
        // Events queued by showing the window are handled first, before its size and geometry are
        // read.
        QApplication::processEvents();
        EXPECT_EQ(help->windowTitle(), "Program Overview");
        EXPECT_FALSE(hasCloseBox(*help));
        EXPECT_EQ(help->size(), twipSize(7980, 5175));
        EXPECT_EQ(help->sstabHelp->currentIndex(), 0);
        ASSERT_EQ(help->sstabHelp->count(), 3);
        EXPECT_EQ(help->sstabHelp->tabText(0), "Overview");
        EXPECT_EQ(help->sstabHelp->tabText(1), "Practice Mode");
        EXPECT_EQ(help->sstabHelp->tabText(2), "Test Mode");

        // The title in capitals, the series line between double quotes.
        EXPECT_EQ(help->lblOverview[0]->text(), "Welcome to CALVERO in the \"Wrenfold Series\".");
        EXPECT_EQ(help->lblOverview[1]->text(),
                  "This program will help you build problem-solving skills through drill and "
                  "practice exercises.  In addition, you will be able to strengthen your "
                  "understanding of the basic concepts and principles of intermediate algebra.");
        EXPECT_EQ(help->lblOverview[2]->text(),
                  "This program offers a wide range of problem solving exercises, from the "
                  "simpler to the more challenging.");
        // Only one thing is checked in this label: its text holds exactly one double blank.
        EXPECT_EQ(help->lblMenu[1]->text().count("  "), 1);
        EXPECT_EQ(help->lblTest[2]->text(),
                  "When you enter Test Mode you will see a \"Test Menu\".  Using this menu, you "
                  "can indicate if you would like to take a test from all problem set areas, or "
                  "just from selected problem set areas.  You must then indicate the number of "
                  "problems in the test.");
        EXPECT_EQ(help->lblOverview[0]->palette().color(QPalette::WindowText), QColor(Qt::blue));

        // Page texts sit where they were designed, measured from the tab control itself.
        EXPECT_EQ(help->lblOverview[0]->mapTo(help->sstabHelp, QPoint(0, 0)), twips(600, 720));
        EXPECT_EQ(help->lblOverview[0]->size(), twipSize(6735, 495));
        EXPECT_EQ(help->sstabHelp->geometry(), QRect(twips(240, 240), twipSize(7575, 4215)));
        EXPECT_EQ(help->cmdOK->text(), "Close");
        EXPECT_EQ(help->cmdOK->geometry(), QRect(twips(6600, 4680), twipSize(1215, 375)));

        help->cmdOK->click();
        // The Close button must accept the dialog, not reject it.
        EXPECT_EQ(help->result(), QDialog::Accepted);
    });
    ShowHelp();
    EXPECT_TRUE(seen);
}

TEST_F(InfoWindowsTest, AboutCaptionHasOneBlankBetweenFamilyAndTitle)
{
    student.then([](QWidget* modal) {
        auto* about = qobject_cast<frmAbout*>(modal);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), "About Quillot Calvero");
        EXPECT_FALSE(hasCloseBox(*about));
        EXPECT_EQ(about->Label1[0]->text(), "Quillot Software Series");
        EXPECT_EQ(about->Label1[1]->text(), "Calvero");
        EXPECT_EQ(about->Label1[2]->text(), "Wrenfold Series");
        EXPECT_EQ(about->Label1[5]->text(), "Release 5.0");
        EXPECT_EQ(about->Label1[1]->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(about->Label1[5]->geometry(), QRect(twips(1200, 1680), twipSize(2655, 255)));
        EXPECT_EQ(about->cmdOK->text(), "&OK");
        about->cmdOK->click();
    });
    ShowAbout();
    EXPECT_TRUE(student.steps.empty());
}

TEST_F(InfoWindowsTest, WelcomeInstructionsKeepAnEmptyLineBetweenParagraphs)
{
    const std::string expected =
        "Thank you for purchasing this program.  We sincerely hope you will enjoy using it.\r\r"
        "In order to keep records on students, you must add names to the student file (which is "
        "currently empty).\r\r"
        "The next screen that appears will allow you to add one or more names to the student "
        "file.\r\r"
        "When you are done adding student names, click RETURN TO MENU.\r\r"
        "Now, click OK below to proceed to the next screen.";
    EXPECT_EQ(frmWelcome::Instructions(), expected);
    EXPECT_EQ(frmWelcome::Greeting(), "Welcome to CALVERO");

    student.then([](QWidget* modal) {
        auto* welcome = qobject_cast<frmWelcome*>(modal);
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->windowTitle(), "Welcome");
        EXPECT_FALSE(hasCloseBox(*welcome));
        EXPECT_EQ(welcome->Label1->text(), "Welcome to CALVERO");
        // The carriage-return pairs show here as newlines. Five paragraphs with one empty line
        // between each pair give 5 + 4 = 9 lines, and 4 of them are empty.
        QStringList lines = welcome->Label2->text().split('\n');
        ASSERT_EQ(lines.size(), 9);
        EXPECT_EQ(lines.count(QString()), 4);
        EXPECT_EQ(lines[0], "Thank you for purchasing this program.  We sincerely hope you will "
                            "enjoy using it.");
        // The expected spot is the sum of two offsets, 960 + 120 by 1080 + 120 twips, from the
        // window's top left.
        EXPECT_EQ(welcome->Label2->mapTo(welcome, QPoint(0, 0)),
                  twips(960, 1080) + twips(120, 120));
        welcome->cmdOK->click();
    });
    ShowWelcomeWindow();
    EXPECT_TRUE(student.steps.empty());
}

TEST_F(InfoWindowsTest, TechSupportContactsComeFromTheInstalledSetUp)
{
    struct Case {
        QByteArray ini;
        QString web;
        QString phone;
    };
    // The first case has an empty set-up, so both contacts fall back to their defaults. The second
    // gives both keys, which replace the defaults. The third gives a web address of blanks only,
    // which falls back to the default, while the telephone keeps its text, extension included.
    const Case cases[] = {
        {"", "https://support.example.invalid", "(555) 555-0100"},
        {"[Support]\nWebAddress=https://help.test.invalid\nTelephone=(555) 555-0199\n",
         "https://help.test.invalid", "(555) 555-0199"},
        {"[Support]\nWebAddress=  \nTelephone=(555) 555-0100, ext. 2\n",
         "https://support.example.invalid", "(555) 555-0100, ext. 2"},
    };
    for (const Case& c : cases) {
        // The file is rewritten and truncated before each showing, so the window has to read the
        // set-up again each time it is shown.
        QFile ini(QDir(programFolder()).filePath("calvero.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(c.ini);
        ini.close();
        // Capturing c by reference is sound here because the step runs inside ShowTechSupport,
        // within the same loop pass.
        student.then([&c](QWidget* modal) {
            auto* support = qobject_cast<frmTechSupport*>(modal);
            ASSERT_NE(support, nullptr);
            EXPECT_EQ(support->windowTitle(), "Technical Support");
            EXPECT_FALSE(hasCloseBox(*support));
            EXPECT_EQ(support->Label1[0]->text(),
                      "If you are experiencing problems using your Belmarro software, please "
                      "visit our web site for support hints and tips:");
            EXPECT_EQ(support->Label1[1]->text(), c.web);
            EXPECT_EQ(support->Label1[3]->text(), c.phone);
            EXPECT_EQ(support->cmdOK->geometry(), QRect(twips(4320, 2280), twipSize(975, 375)));
            support->cmdOK->click();
        });
        ShowTechSupport();
    }
    // This single check after the loop covers all three queued steps.
    EXPECT_TRUE(student.steps.empty());
}

TEST_F(InfoWindowsTest, LogoWindowTakesItsTextsFromStartUpAndIsUnloadedByItsButton)
{
    // Spoil the texts first: the main menu's start-up must write them again before the login
    // window shows the logo.
    QPointer<frmLogo> logo = &LogoWindow();
    logo->lblProgramName->setText("x");
    logo->Label2[0]->setText("x");
    logo->Label1->setText("x");

    student.then([&logo](QWidget* modal) {
        auto* shown = qobject_cast<frmLogo*>(modal);
        ASSERT_NE(shown, nullptr);
        // The start-up must show the very window fetched above, not a new one.
        EXPECT_EQ(shown, logo.data());
        EXPECT_EQ(shown->lblProgramName->text(), "Calvero");
        EXPECT_EQ(shown->Label2[0]->text(), "WRENFOLD SERIES");
        EXPECT_EQ(shown->Label1->text(), "Release 5.0");
        EXPECT_TRUE(shown->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(shown->windowTitle().isEmpty());
        EXPECT_EQ(shown->lblProgramName->geometry().topLeft(), twips(3480, 630));
        EXPECT_EQ(shown->Picture1->pixmap().size(), QSize(137, 129));
        EXPECT_EQ(shown->Command1->text(), "Click to Continue");
        shown->Command1->click();
    });
    testing_support::ScriptStartUp(student); // the rest of the start-up
    {
        // Form_Load runs the start-up that shows the logo. The block ends the menu before the logo
        // is fetched again.
        frmMainMenu menu;
        menu.Form_Load();
        EXPECT_TRUE(logo.isNull()) << "the button unloads the window";
        EXPECT_TRUE(student.steps.empty());
    }
    // A later showing loads it afresh.
    frmLogo& again = LogoWindow();
    EXPECT_EQ(again.lblProgramName->text(), "Calvero");
    delete &again;
}

TEST(LogoPicture, IsDrawnAtTheLogoBoxSize)
{
    // The drawn logo is put into the picture store, where it is read back as entry 1 of the Logo
    // set.
    ProvideLogoPicture();
    const QImage& drawn = platform::pictureStore().picture(platform::PictureSet::Logo, 1);
    ASSERT_FALSE(drawn.isNull());
    // This is the same 137 by 129 size the logo window's Picture1 shows.
    EXPECT_EQ(drawn.size(), QSize(137, 129));
    // Not a blank picture: more than the backdrop colour is drawn.
    EXPECT_NE(drawn.pixelColor(68, 50), drawn.pixelColor(2, 2));
}
