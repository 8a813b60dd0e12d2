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
#include "support/Watchdog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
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

// A held Enter key presses the focused button, or the default one, once: its repeats would
// otherwise press it again, or press the button of whatever page the first press brought up in
// the window. X sends the repeats as presses marked as such, or as an unmarked release and
// press at one instant.
TEST_F(LookTest, AHeldEnterKeyPressesItsButtonOnce)
{
    struct Key {
        QEvent::Type type;
        quint64 time;
        bool marked;
    };
    const std::vector<Key> held[] = {
        {{QEvent::KeyPress, 0, false}, {QEvent::KeyPress, 0, true}, {QEvent::KeyPress, 0, true}},
        {{QEvent::KeyPress, 1000, false},
         {QEvent::KeyRelease, 1660, false},
         {QEvent::KeyPress, 1660, false},
         {QEvent::KeyRelease, 1700, false},
         {QEvent::KeyPress, 1700, false},
         {QEvent::KeyRelease, 1740, false}},
    };
    for (bool fromTextBox : {false, true}) {
        // A window whose button has the focus, or a dialog whose default button takes Enter
        // from the text box that has it.
        std::unique_ptr<QWidget> window;
        if (fromTextBox)
            window = std::make_unique<QDialog>();
        else
            window = std::make_unique<QWidget>();
        auto* button = new QPushButton(QStringLiteral("OK"), window.get());
        QWidget* focus = button;
        if (fromTextBox) {
            button->setDefault(true);
            focus = new QLineEdit(window.get());
            focus->move(0, 40);
        }
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        focus_mark::ShowActive(*focus);
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focus->hasFocus());
        for (const std::vector<Key>& keys : held) {
            SCOPED_TRACE(std::string(fromTextBox ? "default button" : "focused button") +
                         (keys[1].marked ? ", marked" : ", unmarked") + " repeats");
            clicks = 0;
            for (const Key& key : keys) {
                QKeyEvent event(key.type, Qt::Key_Return, Qt::NoModifier, QString(),
                                key.marked);
                event.setTimestamp(key.time);
                QApplication::sendEvent(focus, &event);
                if (key.type == QEvent::KeyPress && !fromTextBox) {
                    EXPECT_TRUE(event.isAccepted());
                }
            }
            EXPECT_EQ(clicks, 1);
        }
    }
}

// A held Enter key whose first press brings up another window: its repeats press no button
// there, whether that is a focused button, a default button or a message box's. X sends the
// repeats as presses marked as such or (the first few, when Qt does not find the key's release
// and its next press waiting together) as an unmarked release and press at one instant.
TEST_F(LookTest, AHeldEnterKeyPressesNoButtonOfTheNextWindow)
{
    testing_support::Watchdog watchdog("a held Enter key");
    platform::setInteraction(nullptr); // the program's own message box

    // The window the key goes down on and the one that comes up next; every button of a
    // window closes it.
    struct Windows {
        QPointer<QWidget> first;
        QPointer<QWidget> next;
        std::vector<std::unique_ptr<QWidget>> owned;

        // A window with an OK button (the default one, if asked); the button has the focus
        // unless the window has a text box, which then has it.
        QWidget& make(std::unique_ptr<QWidget> window, bool defaultButton, bool textBox)
        {
            auto* ok = new QPushButton(QStringLiteral("OK"), window.get());
            ok->move(10, 40);
            QObject::connect(ok, &QPushButton::clicked, window.get(), &QWidget::close);
            ok->setDefault(defaultButton);
            QWidget* focus = ok;
            if (textBox)
                focus = new QLineEdit(window.get());
            focus->setFocus();
            owned.push_back(std::move(window));
            return *owned.back();
        }
        // A first window whose focused button brings up the next one.
        void openFirst(std::function<void()> bringUpNext)
        {
            first = &make(std::make_unique<QWidget>(), false, false);
            auto* go = first->findChild<QPushButton*>();
            QObject::connect(go, &QPushButton::clicked, [this, bringUpNext] {
                first->hide();
                bringUpNext();
            });
            first->show();
        }
    };
    const auto showNext = [](Windows& w, std::unique_ptr<QWidget> window, bool defaultButton,
                             bool textBox) {
        w.next = &w.make(std::move(window), defaultButton, textBox);
        w.next->show();
    };
    struct Case {
        const char* name;
        // Brings up the first window; a modal one returns when it is left.
        std::function<void(Windows&)> open;
    };
    const Case cases[] = {
        {"a window's focused button",
         [&](Windows& w) {
             w.openFirst([&] { showNext(w, std::make_unique<QWidget>(), false, false); });
         }},
        {"a dialog's focused default button",
         [&](Windows& w) {
             w.openFirst([&] { showNext(w, std::make_unique<QDialog>(), true, false); });
         }},
        {"a dialog's default button, from its text box",
         [&](Windows& w) {
             w.openFirst([&] { showNext(w, std::make_unique<QDialog>(), true, true); });
         }},
        {"the program's message box",
         [](Windows& w) { w.openFirst([] { platform::showMessage(QStringLiteral("Next")); }); }},
        {"the window under the program's message box",
         [&](Windows& w) {
             showNext(w, std::make_unique<QWidget>(), false, false);
             platform::showMessage(QStringLiteral("First"));
         }},
    };

    struct Key {
        QEvent::Type type;
        quint64 time;
        bool marked;
    };
    for (bool marked : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (marked ? ", repeats marked" : ", repeats unmarked"));
            Windows w;
            // Where the window system sends a key: to the window on top, if any.
            const auto keyWindow = [&]() -> QWidget* {
                if (QWidget* modal = QApplication::activeModalWidget())
                    return modal;
                for (QWidget* window : {w.next.data(), w.first.data()})
                    if (window && window->isVisible())
                        return window;
                return nullptr;
            };
            QPointer<QWidget> downOn;
            QPointer<QWidget> nextWindow;
            int pressedWhileHeld = -1;
            int pressed = 0;
            bool finished = false;

            // Each step runs from the event loop, the next one scheduled just before the step
            // acts, so that it runs inside any modal window the step brings up.
            std::vector<std::function<void(const std::function<void()>&)>> steps;
            size_t at = 0;
            std::function<void()> runNext = [&] {
                if (at < steps.size())
                    steps[at++]([&] { QTimer::singleShot(0, qApp, runNext); });
            };
            const auto send = [&](Key key) {
                steps.push_back([&, key](const std::function<void()>& scheduleNext) {
                    QWidget* window = keyWindow();
                    if (!window) {
                        scheduleNext();
                        return;
                    }
                    // ...and there to its focused control.
                    QApplication::setActiveWindow(window);
                    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
                    QKeyEvent event(key.type, Qt::Key_Return, Qt::NoModifier,
                                    QStringLiteral("\r"), key.marked);
                    event.setTimestamp(key.time);
                    if (!downOn)
                        downOn = window;
                    scheduleNext();
                    QApplication::sendEvent(target, &event);
                });
            };
            steps.push_back([&](const std::function<void()>& scheduleNext) {
                scheduleNext();
                c.open(w);
            });
            send({QEvent::KeyPress, 1000, false});
            steps.push_back([&](const std::function<void()>& scheduleNext) {
                nextWindow = keyWindow();
                ASSERT_NE(nextWindow, nullptr);
                ASSERT_NE(nextWindow, downOn) << "the first press brought up the next window";
                for (QPushButton* button : nextWindow->findChildren<QPushButton*>())
                    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
                scheduleNext();
            });
            for (quint64 time : {1660, 1700, 1740}) {
                send({QEvent::KeyRelease, time, marked});
                send({QEvent::KeyPress, time, marked});
            }
            send({QEvent::KeyRelease, 1780, false});
            steps.push_back([&](const std::function<void()>& scheduleNext) {
                pressedWhileHeld = pressed;
                scheduleNext();
            });
            // A new push presses the next window's button.
            send({QEvent::KeyPress, 3000, false});
            send({QEvent::KeyRelease, 3100, false});
            bool nextLeftOpen = true;
            steps.push_back([&](const std::function<void()>&) {
                nextLeftOpen = nextWindow && nextWindow->isVisible();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close(); // not left by the push: leave it here
                finished = true;
            });

            runNext();
            while (!finished && !HasFatalFailure())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(pressedWhileHeld, 0) << "no button pressed while the key was held";
            EXPECT_EQ(pressed, 1) << "one press for a new push";
            EXPECT_FALSE(nextLeftOpen) << "the new push closed the next window";
        }
}

// A control hidden while it holds the focus gives it up: to the next shown control of its window
// that Tab reaches, else to the window itself, whether or not the window is the active one. No
// key acts on a control that is not shown: neither the keys of the window that has the keyboard
// nor a key sent to the control itself press a hidden button or move a hidden scroll bar.
TEST_F(LookTest, AHiddenControlKeepsNeitherTheFocusNorTheKeys)
{
    struct Case {
        const char* name;
        const char* focused;
        const char* hidden;     // the control itself, or the box that holds it
        bool othersShown;       // the other controls that take the focus
        bool activeWhileHidden; // the window is the active one when the control hides
        const char* focusAfter; // the window's focus widget once the control is hidden
    };
    const Case cases[] = {
        {"a button, another control shown", "first", "first", true, true, "inner"},
        {"a button, no other control shown", "first", "first", false, true, "window"},
        {"a scroll bar, no other control shown", "bar", "bar", false, true, "window"},
        {"the box that holds the button", "inner", "box", false, true, "window"},
        {"a button of a window that is not active", "first", "first", false, false, "window"},
        {"a button of a window that is not active, another control shown", "first", "first",
         true, false, "inner"},
    };
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                            Qt::Key_End,    Qt::Key_PageDown, Qt::Key_Down};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setObjectName("window");
        window.resize(300, 200);
        auto* first = new QPushButton("First", &window);
        first->setObjectName("first");
        first->setGeometry(10, 10, 100, 30);
        auto* box = new QWidget(&window);
        box->setObjectName("box");
        box->setGeometry(10, 50, 120, 50);
        auto* inner = new QPushButton("Inner", box);
        inner->setObjectName("inner");
        inner->setGeometry(5, 5, 100, 30);
        auto* bar = new QScrollBar(Qt::Vertical, &window);
        bar->setObjectName("bar");
        bar->setGeometry(250, 10, 20, 150);
        bar->setRange(0, 100);
        bar->setFocusPolicy(Qt::StrongFocus);
        std::map<std::string, int> clicks;
        for (QPushButton* button : {first, inner})
            QObject::connect(button, &QPushButton::clicked,
                             [&clicks, button] { ++clicks[button->objectName().toStdString()]; });
        auto* focused = window.findChild<QWidget*>(c.focused);
        auto* hidden = window.findChild<QWidget*>(c.hidden);
        ASSERT_TRUE(focused && hidden);
        for (QWidget* other : {static_cast<QWidget*>(first), box, static_cast<QWidget*>(bar)})
            if (other != focused && !other->isAncestorOf(focused))
                other->setVisible(c.othersShown);

        focus_mark::ShowActive(window);
        focused->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focused->hasFocus());
        QWidget elsewhere; // another window of the program, active while the control hides
        if (!c.activeWhileHidden) {
            elsewhere.resize(100, 100);
            focus_mark::ShowActive(elsewhere);
            ASSERT_FALSE(window.isActiveWindow());
        }
        hidden->hide();
        QWidget* focus = window.focusWidget();
        EXPECT_EQ(focus ? focus->objectName().toStdString() : "nothing", c.focusAfter);

        // The keys of the window that has the keyboard, then keys sent to the control itself.
        focus_mark::ShowActive(window);
        focus = window.focusWidget();
        EXPECT_EQ(focus ? focus->objectName().toStdString() : "nothing", c.focusAfter)
            << "once the window is active again";
        const int barValue = bar->value();
        for (Qt::Key key : keys) {
            SCOPED_TRACE(QTest::toString(key));
            clicks.clear();
            QTest::keyClick(window.windowHandle(), key);
            QTest::keyClick(focused, key);
            EXPECT_EQ(clicks[c.focused], 0) << "a hidden button pressed";
            EXPECT_EQ(bar->value(), barValue) << "a scroll bar moved";
        }
    }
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
