// What every window shares: disabled controls that look disabled, flat designed button colours,
// no default button a design does not give, Enter on the focused button, a focus mark on every
// control that takes the focus, and no press taken by a window shown a moment ago.

#include "FocusMark.h"
#include "display/ProblemWindowRoutines.h"
#include "shell/Windows.h"

#include "platform/ListChoice.h"
#include "platform/NoCloseDialog.h"
#include "platform/ProgramLook.h"
#include "records/LoginWindow.h"
#include "records/NetworkLoginWindow.h"
#include "records/PasswordWindow.h"
#include "records/RecordListWindow.h"
#include "records/RecordsWindow.h"
#include "records/RosterWindow.h"
#include "session/SessionState.h"
#include "shell/AboutWindow.h"
#include "shell/DpiAlert.h"
#include "shell/FeedbackWindow.h"
#include "shell/HelpWindow.h"
#include "shell/LogoWindow.h"
#include "shell/MainMenu.h"
#include "shell/PictureViewer.h"
#include "shell/PracticeMenu.h"
#include "shell/ProblemWindow.h"
#include "shell/SessionResults.h"
#include "shell/TechSupportWindow.h"
#include "shell/TestHost.h"
#include "shell/TestMenu.h"
#include "shell/TestResults.h"
#include "shell/WelcomeWindow.h"
#include "platform/WrapButton.h"
#include "support/Seams.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <optional>
#include <memory>
#include <set>

namespace {

class LookTest : public testing_support::SeamsTest {
protected:
    // Every window of the program, built as the program builds it.
    static std::vector<std::unique_ptr<QWidget>> AllWindows()
    {
        std::vector<std::unique_ptr<QWidget>> windows;
        windows.push_back(std::make_unique<frmMainMenu>());
        windows.push_back(std::make_unique<frmPracticeMenu>());
        windows.push_back(std::make_unique<frmTestMenu>());
        windows.push_back(std::make_unique<frmTestMnu2>());
        windows.push_back(std::make_unique<frmTestResults>());
        windows.push_back(std::make_unique<frmPR>());
        windows.push_back(std::make_unique<frmCorrect>());
        windows.push_back(std::make_unique<frmSessionResults>());
        windows.push_back(std::make_unique<frmHelp>());
        windows.push_back(std::make_unique<frmTechSupport>());
        windows.push_back(std::make_unique<frmAbout>());
        windows.push_back(std::make_unique<frmLogo>());
        windows.push_back(std::make_unique<frmWelcome>());
        windows.push_back(std::make_unique<frmDPIAlert>());
        windows.push_back(std::make_unique<frmViewpicGalleryImages>());
        windows.push_back(std::make_unique<frmLogin>());
        windows.push_back(std::make_unique<frmNetworkLogin>());
        windows.push_back(std::make_unique<frmPassword>());
        windows.push_back(std::make_unique<frmStudents>());
        windows.push_back(std::make_unique<frmRecords>());
        windows.push_back(std::make_unique<frmDisplay>());
        return windows;
    }

    // The darkest pixel inside the button's edge (its text, when it shows any).
    static int DarkestInside(QWidget& button)
    {
        const QImage image = button.grab().toImage();
        int darkest = 255;
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 4; x < image.width() - 4; ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    }

    // The colours of the face along the button's inside left edge, top to bottom.
    static std::set<QRgb> FaceColours(QWidget& button)
    {
        const QImage image = button.grab().toImage();
        std::set<QRgb> colours;
        for (int y = 3; y < image.height() - 3; ++y)
            colours.insert(image.pixel(3, y) & 0xFFFFFF);
        return colours;
    }
};

QString Describe(const QWidget& widget)
{
    return widget.window()->objectName() + "." + widget.objectName();
}

} // namespace

TEST_F(LookTest, ADisabledControlShowsGreyTextInEveryWindow)
{
    for (const auto& window : AllWindows()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const QPalette palette = widget->palette();
            for (QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
                const QColor live = palette.color(QPalette::Active, role);
                const QColor disabled = palette.color(QPalette::Disabled, role);
                EXPECT_NE(live, disabled) << Describe(*widget).toStdString() << " role " << role;
            }
        }
    }

    // As the student sees it after an explanation: "Try problem again" is disabled.
    frmCorrect feedback;
    feedback.cmdOption[0]->setEnabled(false);
    EXPECT_LT(DarkestInside(*feedback.cmdOption[1]), 60) << "live text is black";
    EXPECT_GT(DarkestInside(*feedback.cmdOption[0]), 120) << "disabled text is grey";

    frmMainMenu menu;
    menu.cmdTest->setEnabled(false);
    EXPECT_LT(DarkestInside(*menu.cmdPractice), 60);
    EXPECT_GT(DarkestInside(*menu.cmdTest), 120);
}

TEST_F(LookTest, ButtonsShowTheirDesignedColoursFlat)
{
    frmMainMenu menu;
    menu.resize(900, 720);
    const QRgb cyan = qRgb(192, 255, 255) & 0xFFFFFF;
    const QRgb yellow = qRgb(255, 255, 192) & 0xFFFFFF;
    EXPECT_EQ(FaceColours(*menu.cmdPractice), std::set<QRgb>{cyan});
    EXPECT_EQ(FaceColours(*menu.cmdTest), std::set<QRgb>{cyan});
    EXPECT_EQ(FaceColours(*menu.cmdExit), std::set<QRgb>{yellow});

    frmPracticeMenu practice;
    EXPECT_EQ(FaceColours(*practice.cmdDoProblem), std::set<QRgb>{qRgb(1, 216, 255) & 0xFFFFFF});

    // Pressed, the face keeps its colour inside a sunken edge.
    menu.cmdPractice->setDown(true);
    EXPECT_EQ(FaceColours(*menu.cmdPractice), std::set<QRgb>{cyan});
}

TEST_F(LookTest, OnlyTheDesignedDefaultButtonsTakeEnter)
{
    const std::set<QString> designed = {"frmLogin.cmdLogin", "frmNetworkLogin.cmdLogin",
                                        "frmPracticeMenu.cmdDoProblem", "frmDisplay.cmdOK"};
    std::set<QString> defaults;
    for (const auto& window : AllWindows()) {
        window->show(); // a dialog picks its default button when it shows
        QCoreApplication::processEvents();
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            const QString name = Describe(*button);
            if (button->isDefault())
                defaults.insert(name);
            if (!designed.count(name)) {
                EXPECT_FALSE(button->autoDefault()) << name.toStdString();
            }
        }
        window->hide();
    }
    EXPECT_EQ(defaults, designed);

    // Enter in the test menu's number box starts no test.
    frmTestMnu2 menu;
    menu.Form_Load();
    menu.show();
    QCoreApplication::processEvents();
    menu.txtNumProbs[1]->setText("5");
    menu.txtNumProbs[1]->setFocus();
    QTest::keyClick(menu.txtNumProbs[1], Qt::Key_Return);
    EXPECT_EQ(gTestLength, 0);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.result(), 0);
}

TEST_F(LookTest, EnterPressesTheFocusedButtonOfEveryWindow)
{
    // Each window opened as the program opens it; the named button is no default button.
    struct Case {
        const char* window;
        std::function<void()> open;
        const char* button;
        std::function<void()> expectAction;
    };
    const Case cases[] = {
        {"logo", [] { ShowLogoWindow(); }, "Command1", {}},
        {"welcome", [] { ShowWelcomeWindow(); }, "cmdOK", {}},
        {"technical support", [] { ShowTechSupport(); }, "cmdOK", {}},
        {"about", [] { ShowAbout(); }, "cmdOK", {}},
        {"help", [] { ShowHelp(); }, "cmdOK", {}},
        {"session results", [] { ShowSessionResults(); }, "cmdMainMenu", {}},
        {"feedback",
         [] {
             ShowProblemWindow();
             gNextAction = 0;
             ShowPracticeResult(-1, 3);
             CloseProblemWindow();
         },
         "cmdOption_2", [] { EXPECT_EQ(gNextAction, 3) << "See Explanation of Problem"; }},
    };
    // Return, and Enter of the keypad.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> enterKeys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const Case& c : cases)
        for (const auto& [key, modifiers] : enterKeys) {
            SCOPED_TRACE(std::string(c.window) + (key == Qt::Key_Enter ? ", keypad" : ""));
            bool pressed = false;
            student.then([&](QWidget* modal) {
                auto* button = modal->findChild<QPushButton*>(c.button);
                ASSERT_NE(button, nullptr);
                ASSERT_FALSE(button->isDefault());
                focus_mark::ShowActive(*button);
                button->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(button->hasFocus());
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                pressed = !modal->isVisible() && qobject_cast<QDialog*>(modal)->result() ==
                                                     QDialog::Accepted;
                if (!pressed) // leave the window as the mouse would, for the next case
                    button->click();
            });
            c.open();
            EXPECT_TRUE(pressed) << "Enter pressed the focused button, which closes its window";
            if (c.expectAction)
                c.expectAction();
        }
    EXPECT_TRUE(student.steps.empty());
}

// A held Enter key presses the focused button once: its repeats would otherwise press the
// focused button of whatever window the first press brought up.
TEST_F(LookTest, AHeldEnterKeyPressesTheFocusedButtonOnce)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    focus_mark::ShowActive(*button);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(button, &press);
        EXPECT_TRUE(press.isAccepted());
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(LookTest, EveryControlThatTakesTheFocusShowsADottedFocusRectangle)
{
    frmLogin login;
    login.lstStudents->addItems({"Ann", "Bob"});
    platform::ShowNoChoice(*login.lstStudents);
    frmWelcome welcome;
    frmMainMenu menu;
    frmCorrect feedback;
    frmDPIAlert dpi;
    frmPracticeMenu practice;
    frmTestMnu2 test;
    frmHelp help;
    frmStudents roster;
    // A command button's face keeps its designed colour; the mark stands 4 pixels inside its
    // edge. Check boxes, option buttons, tabs and lists show the mark round their caption,
    // current tab or list.
    struct Case {
        const char* control;
        QWidget* widget;
        std::optional<QColor> face;
    };
    const QColor standardFace = QApplication::palette().color(QPalette::Button);
    const Case cases[] = {
        {"login Skip Login", login.cmdSkip, standardFace},
        {"login Login (the default)", login.cmdLogin, standardFace},
        {"welcome OK", welcome.cmdOK, standardFace},
        {"roster Return to Menu", roster.cmdMenu, standardFace},
        {"feedback option", feedback.cmdOption[2], standardFace},
        {"main menu Practice Mode", menu.cmdPractice, QColor(192, 255, 255)},
        {"main menu End Program", menu.cmdExit, QColor(255, 255, 192)},
        {"practice menu Do Problem", practice.cmdDoProblem, QColor(1, 216, 255)},
        {"DPI advice Close", dpi.cmdClose, QColor(255, 192, 192)},
        {"practice menu check box", practice.chkProblem[3], std::nullopt},
        {"DPI advice option button", dpi.optWinVersion[1], std::nullopt},
        {"test menu option button", test.optTest[1], std::nullopt},
        {"login list, no row current", login.lstStudents, std::nullopt},
        {"help tabs", help.sstabHelp->tabBar(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const focus_mark::Pictures pictures = focus_mark::Grab(*c.widget);
        const QRect mark = focus_mark::DottedRectangle(pictures);
        EXPECT_FALSE(mark.isEmpty()) << "the focus shows";
        if (c.face) {
            EXPECT_EQ(mark, c.widget->rect().adjusted(4, 4, -4, -4));
            // Between the edge and the mark, the designed face, focused or not.
            const int middle = c.widget->height() / 2;
            EXPECT_EQ(pictures.focused.pixelColor(3, middle), *c.face);
            EXPECT_EQ(pictures.unfocused.pixelColor(3, middle), *c.face);
        }
        c.widget->window()->hide();
    }
}

TEST_F(LookTest, AWindowJustShownTakesNoPressForADoubleClickInterval)
{
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(60000); // every press below comes "at once"

    // The logo window's "Click to Continue" closes it and the next window puts a button under
    // the pointer; the second click of a double click lands there.
    platform::NoCloseDialog first;
    auto* close = new QPushButton("Click to Continue", &first);
    close->setGeometry(10, 10, 120, 30);
    platform::NoCloseDialog next;
    auto* skip = new QPushButton("Skip Login", &next);
    skip->setGeometry(10, 10, 120, 30);
    int skipped = 0;
    QObject::connect(skip, &QPushButton::clicked, [&] { ++skipped; });
    QObject::connect(close, &QPushButton::clicked, [&] {
        first.hide();
        next.show();
    });
    first.show(); // shown long before the student's double click

    platform::FreshWindowGuard guard;
    qApp->installEventFilter(&guard);
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(next.isVisible());
    QTest::mouseClick(skip, Qt::LeftButton);
    QTest::mouseDClick(skip, Qt::LeftButton);
    EXPECT_EQ(skipped, 0);
    EXPECT_FALSE(skip->isDown());

    // Once the interval has passed, the window takes presses as usual.
    QApplication::setDoubleClickInterval(1);
    QTest::qWait(20);
    QTest::mouseClick(skip, Qt::LeftButton);
    EXPECT_EQ(skipped, 1);

    QApplication::setDoubleClickInterval(interval);
    qApp->removeEventFilter(&guard);
}
