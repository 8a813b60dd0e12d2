/*
 * Builds the main menu window and drives the program's start-up and exit. The constructor builds
 * the menu bar and the fixed controls. Form_Load then, in order, sets the text grid and size,
 * finds the program folder, reads the installed set-up, derives the data folder, fills the titles
 * and the logo texts, runs the login, loads the catalogue and seeds the random generator. An
 * application-wide event filter handles two keys while this window is active. The close box,
 * Escape, End Program and File > Exit all lead to mnuFileExit_Click, which tries to start the
 * family menu before ending. One registered window is what ShowMainMenu and HideMainMenu act on.
 */
#include "shell/MainMenu.h"

#include "display/Helpers.h"
#include "platform/Environment.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/InstalledSetup.h"
#include "platform/Interaction.h"
#include "platform/ProductInfo.h"
#include "platform/ProgramExit.h"
#include "platform/RandomSource.h"
#include "platform/WindowBuffer.h"
#include "platform/WrapButton.h"
#include "shell/Catalogue.h"
#include "shell/FamilyMenu.h"
#include "session/SessionState.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

namespace {

// The outer size, frame included. It is applied in Form_Load and again in showEvent.
constexpr int kWidthTwips = 13005;
constexpr int kHeightTwips = 10395;
const QColor kBackground(192, 255, 255);
const QColor kPanelBlue(1, 145, 255);
const QColor kLightYellow(255, 255, 192);

// The key that opens the picture viewer: character code 254.
constexpr char16_t kViewerKey = 0x00FE;

// Set only by SetMainMenuWindow. While it is null, ShowMainMenu and HideMainMenu do nothing.
frmMainMenu* gMainMenuWindow = nullptr;

// The main menu's buttons wrap their captions ("      Test       Mode" takes two lines).
platform::WrapButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                                 const QFont& font, const QColor& colour, int left, int top,
                                 int width, int height)
{
    // The cast relies on shell::makeButton returning a platform::WrapButton when asked for a
    // wrapping caption.
    auto* button = static_cast<platform::WrapButton*>(shell::makeButton(
        parent, name, caption, font, left, top, width, height, shell::Caption::Wraps));
    shell::SetBackgroundColour(*button, colour);
    button->setAutoFillBackground(false);
    return button;
}

} // namespace

frmMainMenu::frmMainMenu(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMainMenu"));
    setWindowTitle(QStringLiteral("Quillot Software Series"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    buildMenus();
    buildControls();
    // Key preview: the window sees typed characters before its buttons do.
    qApp->installEventFilter(this);
}

void frmMainMenu::buildControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    shell::SetBackgroundColour(*client, kBackground);

    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    // The title and series labels start empty; Form_Load writes their texts. Slot 0 of Label1 is
    // never set.
    Label1[1] = shell::makeLabel(client, "Label1_1", {},
                                 platform::resolveFont("Times New Roman", 48, true), 0, 960,
                                 12900, 1260, centred);
    Label1[2] = shell::makeLabel(client, "Label1_2", {},
                                 platform::resolveFont("MS Sans Serif", 13.5, true), 75, 360,
                                 12840, 615, centred);

    lblProgramMenu = shell::makeLabel(client, "lblProgramMenu", QStringLiteral("Main Menu"),
                                      platform::resolveFont("Arial", 24, true, true), 0, 2520,
                                      12975, 615, centred);
    shell::SetBackgroundColour(*lblProgramMenu, kLightYellow);
    shell::SetTextColour(*lblProgramMenu, Qt::red);

    Picture1 = new QWidget(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    shell::SetBackgroundColour(*Picture1, kPanelBlue);
    platform::placeTwips(*Picture1, 2640, 3720, 7575, 4215);

    QFont modeFont = platform::resolveFont("Arial", 20.25, true);
    cmdPractice = makeButton(Picture1, "cmdPractice", QStringLiteral("Practice Mode"), modeFont,
                             kBackground, 600, 720, 2820, 2640);
    // The runs of blanks make the wrapping caption break into two lines where designed.
    cmdTest = makeButton(Picture1, "cmdTest", QStringLiteral("      Test       Mode"), modeFont,
                         kBackground, 4200, 720, 2820, 2640);
    cmdExit = makeButton(client, "cmdExit", QStringLiteral(" End Program"),
                         platform::resolveFont("MS Sans Serif", 13.5, true), kLightYellow, 11040,
                         8520, 1620, 1080);

    connect(cmdPractice, &QPushButton::clicked, this, &frmMainMenu::cmdPractice_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmMainMenu::cmdTest_Click);
    // End Program shares File > Exit's handler, so both try the family menu before the program
    // ends.
    connect(cmdExit, &QPushButton::clicked, this, &frmMainMenu::mnuFileExit_Click);
}

void frmMainMenu::buildMenus()
{
    // Each action gets its object name and its handler. The handlers are connected with this as
    // the context object, so they stop firing once the window is destroyed.
    auto addEntry = [this](QMenu* menu, const char* caption, const char* name, auto handler) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileExit = addEntry(file, "E&xit", "mnuFileExit", [this] { mnuFileExit_Click(); });

    QMenu* records = menuBar()->addMenu(QStringLiteral("&Records"));
    mnuRecordsStudents = addEntry(records, "Manage Student &Names", "mnuRecordsStudents",
                                  [] { ShowStudentRoster(); });
    records->addSeparator();
    mnuRecordsRecords = addEntry(records, "Manage Student &Records", "mnuRecordsRecords",
                                 [] { ShowRecordsWindow(); });
    records->addSeparator();
    mnuRecordsSessionSee = addEntry(records, "See Session Records", "mnuRecordsSessionSee",
                                    [] { ShowSessionResults(); });
    mnuRecordsSessionClear = addEntry(records, "Clear Session Records", "mnuRecordsSessionClear",
                                      [this] { mnuRecordsSessionClear_Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpContents = addEntry(help, "&Program Overview", "mnuHelpContents", [] { ShowHelp(); });
    help->addSeparator();
    mnuHelpTechSupport = addEntry(help, "&Technical Support", "mnuHelpTechSupport",
                                  [] { ShowTechSupport(); });
    help->addSeparator();
    // This caption is incomplete on purpose; Form_Load replaces it with one that adds the program
    // title.
    mnuHelpAbout = addEntry(help, "&About Quillot ", "mnuHelpAbout", [] { ShowAbout(); });
}

void frmMainMenu::Form_Load()
{
    // 1-2. The text grid, the window's size and place.
    gScreenCols = 40;
    // The size is set before CenterForm so that centring uses the final size.
    platform::setOuterSizeTwips(*this, kWidthTwips, kHeightTwips);
    CenterForm(*this);

    // The program's folder holds the set-up and the records; without it there is no telling
    // where they are, and the current folder or / would be somebody else's.
    const std::optional<std::string> programFolder = platform::programFolder();
    // Without a folder, the program is asked to end with code 1. The *programFolder further down
    // relies on endProgram not returning.
    if (!programFolder) {
        platform::showMessage(QStringLiteral("The program cannot find the folder it was started "
                                             "from, where its set-up and its records are kept. "
                                             "The program ends."),
                              {}, platform::MessageIcon::Critical);
        platform::endProgram(1);
    }

    // The set-up fixed at installation.
    platform::InstalledSetup setup = platform::readInstalledSetup(platform::installedSetupPath());
    // Each problem the set-up reader reports appears as its own warning, and start-up then carries
    // on with whatever setup holds.
    for (const QString& problem : setup.problems)
        platform::showMessage(problem, {}, platform::MessageIcon::Warning);
    // recordMode is narrowed to 16 bits to fit gRecordMode.
    gRecordMode = static_cast<std::int16_t>(setup.recordMode);
    gScrambleAmount = setup.scrambleAmount;

    // 3. The data folder: the program's folder, or its parent in the network set-up. Kept as
    // the path's bytes, whatever the folder names' encoding. The parent is named by its own
    // path, not as the program's folder and "..": the program's folder stands in the shared
    // folder, and a link put at its name must not move the data elsewhere.
    gDataPath = *programFolder + "/";
    // For example, if parentFolder returns "/srv/share", gDataPath becomes "/srv/share/". If it
    // returns "" or "/", gDataPath becomes "/" rather than "//". In other modes gDataPath stays
    // the program folder plus "/".
    if (gRecordMode == platform::InstalledSetup::kNetwork) {
        const std::string parent = platform::parentFolder(*programFolder);
        gDataPath = parent.empty() || parent == "/" ? std::string("/") : parent + "/";
    }

    // 4. The title and the series line.
    Label1[1]->setFont(platform::resolveFont("Times New Roman", 48, true));
    // Label1[1]'s font is set again, the same as in buildControls, before its text is written.
    Label1[1]->setText(QString::fromLatin1(platform::kProgramTitle));
    Label1[2]->setText(QString::fromLatin1(platform::kSeriesLine));

    // 5. The logo window's texts: this loads it, hidden; the login windows show it.
    LoadLogoWindow(this, QString::fromLatin1(platform::kProgramTitle),
                   QString::fromLatin1(platform::kSeriesLine).toUpper(),
                   QString::fromLatin1(platform::kReleaseLabel));

    // 6. The About entry.
    mnuHelpAbout->setText(QStringLiteral("&About Quillot ") +
                          QString::fromLatin1(platform::kProgramTitle));

    // 7. The login of the record-keeping set-up.
    if (gRecordMode == platform::InstalledSetup::kNetwork) {
        // In network mode the student names and records entries are disabled before the login
        // runs. In other modes they stay as built.
        mnuRecordsRecords->setEnabled(false);
        mnuRecordsStudents->setEnabled(false);
    }
    // The catalogue load and the seeding below run only after ShowLoginWindow returns.
    ShowLoginWindow();

    // 8-9. The catalogue and the random generator.
    LoadPackageData();
    // The generator is seeded last, after the login and the catalogue.
    platform::seedRandomFromClock();
}

void frmMainMenu::Form_Activate()
{
    // 0 marks the first activation. Screen DPI and the system's version name are read only then;
    // the flag then becomes -1, so later activations skip this.
    if (gMainMenuActivated == 0) {
        gScreenDpi = GetScreenDPI();
        GetWindowsVersionName();
        // A DPI of 120 shows the alert; 96 or 100 does not.
        if (gScreenDpi > 100)
            ShowDpiAlert();
    }
    gMainMenuActivated = -1;
}

void frmMainMenu::cmdPractice_Click()
{
    ShowPracticeMenu();
}

void frmMainMenu::cmdTest_Click()
{
    ShowTestHost();
}

void frmMainMenu::mnuFileExit_Click()
{
    // The family menu is tried only when the program folder is known. Whether or not it starts,
    // the program then ends with code 0.
    if (const std::optional<std::string> folder = platform::programFolder())
        StartFamilyMenu(*folder);
    platform::endProgram(0);
}

void frmMainMenu::mnuRecordsSessionClear_Click()
{
    platform::Confirmation answer = platform::askBeforeDeleting(
        QStringLiteral("Are you sure you want to clear this session's records?"),
        QStringLiteral("Clear Session Records"));
    // Only an explicit Yes clears the records; any other answer leaves the session records as they
    // are.
    if (answer == platform::Confirmation::Yes)
        gSessionRecords.clear();
}

bool frmMainMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the whole application, so it sees every key press. These checks limit it
    // to widgets in this window while the window is visible and active.
    if (event->type() == QEvent::KeyPress && isVisible() && isActiveWindow()) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            // The typed text must be exactly the single viewer character; a longer text does not
            // match.
            if (key->text().size() == 1 && key->text()[0].unicode() == kViewerKey) {
                ShowPictureViewer();
                return true; // swallowed
            }
            // Only a bare Escape counts; with Shift, Ctrl or another modifier the key passes on.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                // click() runs the End Program handler, which leads to the program's end.
                cmdExit->click(); // the cancel button
                return true;
            }
        }
    }
    // Every other event goes on to the base filter and then to its target.
    return QMainWindow::eventFilter(watched, event);
}

void frmMainMenu::closeEvent(QCloseEvent* event)
{
    // The close box ends the run as File > Exit does.
    event->ignore();
    // The event is ignored so that Qt does not close the window by itself; the run ends through
    // the same path as File > Exit.
    mnuFileExit_Click();
}

void frmMainMenu::showEvent(QShowEvent* event)
{
    // Base handling runs first. The outer size is then set again, because the frame may only be
    // known by now.
    QMainWindow::showEvent(event);
    // Size again with the frame known by now (offscreen; a window manager frames it later).
    platform::setOuterSizeTwips(*this, kWidthTwips, kHeightTwips);
}

// The pointer is stored as given; this code never deletes the window.
void SetMainMenuWindow(frmMainMenu* window) { gMainMenuWindow = window; }

void ShowMainMenu()
{
    if (!gMainMenuWindow)
        return;
    // Form_Activate is called directly after showing, so the first ShowMainMenu also runs the
    // one-time DPI check.
    gMainMenuWindow->show();
    gMainMenuWindow->activateWindow();
    gMainMenuWindow->Form_Activate();
}

void HideMainMenu()
{
    // Hiding leaves the registered pointer set, so a later ShowMainMenu can show the same window
    // again.
    if (gMainMenuWindow)
        platform::hideWindow(*gMainMenuWindow);
}
