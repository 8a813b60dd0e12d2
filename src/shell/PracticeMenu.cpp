/*
 * Builds and drives the practice menu. It offers one check box per problem type in the frame of
 * its area, a Do Problem button that runs a whole practice session, and a button back to the main
 * menu. One window per run is kept in gPracticeMenu. ShowPracticeMenu creates it and runs
 * Form_Load once, then shows it and hides the main menu. The box handler keeps SelectedType in
 * step with the single ticked box. cmdDoProblem_Click passes that type to the generator through
 * gProblemType, resets the session counters and, if problems were attempted, keeps a record
 * afterwards.
 */
#include "shell/PracticeMenu.h"

#include "display/Helpers.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ProductInfo.h"
#include "platform/WindowBuffer.h"
#include "platform/WrapButton.h"
#include "shell/GeneratorTable.h"
#include "shell/ProblemTypes.h"
#include "shell/ProgressRecord.h"
#include "session/SessionState.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace {

constexpr int kWidthTwips = 13380;
constexpr int kHeightTwips = 10635;
const QColor kBackground(192, 255, 255);
const QColor kLightYellow(255, 255, 192);
const QColor kFrameText(0, 0, 192);

// A guarded pointer: it turns null if the window is destroyed, and ShowPracticeMenu then builds a
// new one.
QPointer<frmPracticeMenu> gPracticeMenu;

} // namespace

frmPracticeMenu::frmPracticeMenu(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmPracticeMenu"));
    buildControls();
}

void frmPracticeMenu::buildControls()
{
    shell::SetBackgroundColour(*this, kBackground);

    QFont title = platform::resolveFont("Arial", 20.25, true);
    Label1 = shell::MakeLabel(this, "Label1", QStringLiteral("Practice Mode Menu"), title);
    shell::SetTextColour(*Label1, Qt::blue);
    platform::placeTwips(*Label1, 5160, 240, 4215, 495);

    picDesc = shell::MakePictureBox(this, "picDesc", kLightYellow);
    platform::placeTwips(*picDesc, 120, 2000, 1905, 2775);
    lblDesc = shell::MakeLabel(
        picDesc, "lblDesc",
        QStringLiteral("To do practice problems, click the check box next to the problem "
                       "type.  Then click    \"Do Problem\"."),
        platform::resolveFont("Arial", 12, true), false);
    shell::SetTextColour(*lblDesc, Qt::red);
    platform::placeTwips(*lblDesc, 90, 325, 1845, 2295);

    QFont frameFont = platform::resolveFont("MS Sans Serif", 12, true);
    auto makeFrame = [&](const char* name, const char* caption, int left, int top, int width,
                         int height) {
        auto* frame = new QGroupBox(QString::fromLatin1(caption), this);
        frame->setObjectName(QLatin1String(name));
        frame->setFont(frameFont);
        shell::SetBackgroundColour(*frame, kBackground);
        shell::SetTextColour(*frame, kFrameText);
        platform::placeTwips(*frame, left, top, width, height);
        return frame;
    };
    Frame1 = makeFrame("Frame1", "Systems of Equations and Determinants", 2250, 960, 5195, 4850);
    Frame2 = makeFrame("Frame2", "Polynomials and Rational Functions", 7780, 960, 5065, 4850);
    Frame3 = makeFrame("Frame3", "Advanced Functions and Conics", 7780, 6200, 5065, 3795);

    QFont boxFont = platform::resolveFont("MS Sans Serif", 9.75, true);
    // Indexed by the row's area; the table's own check keeps every area between 1 and 3, so the
    // null slot 0 is never used.
    const std::array<QGroupBox*, 4> frameOfArea = {nullptr, Frame1, Frame2, Frame3};
    for (const ProblemType& row : ProblemTypes()) {
        const int type = row.number;
        auto* box = new QCheckBox(QString::fromLatin1(row.menuCaption),
                                  frameOfArea[static_cast<size_t>(row.area)]);
        box->setObjectName(QStringLiteral("chkProblem_%1").arg(type));
        box->setFont(boxFont);
        shell::SetTextColour(*box, Qt::black);
        // Tops come from the table and are relative to the frame, so the three areas reuse the
        // same tops.
        platform::placeTwips(*box, 200, row.menuTop, row.menuWidth, 240);
        // Each box reports its own type. The handler's own setChecked calls fire this too, and
        // ClickInProgress stops them.
        connect(box, &QCheckBox::toggled, this, [this, type] { chkProblem_Click(type); });
        chkProblem[static_cast<size_t>(type)] = box;
    }

    cmdDoProblem = new platform::WrapButton(QStringLiteral("Do Problem"), this);
    cmdDoProblem->setObjectName(QStringLiteral("cmdDoProblem"));
    cmdDoProblem->setFont(platform::resolveFont("MS Sans Serif", 13.5, true));
    shell::SetBackgroundColour(*cmdDoProblem, QColor(1, 216, 255));
    cmdDoProblem->setDefault(true);
    platform::placeTwips(*cmdDoProblem, 240, 5280, 1575, 1575);

    cmdMainMenu = new platform::WrapButton(QStringLiteral(" Return to Main Menu"), this);
    cmdMainMenu->setObjectName(QStringLiteral("cmdMainMenu"));
    cmdMainMenu->setFont(platform::resolveFont("Arial", 12, true));
    shell::SetBackgroundColour(*cmdMainMenu, Qt::white);
    platform::placeTwips(*cmdMainMenu, 240, 8160, 1575, 855);
    setCancelButton(cmdMainMenu);

    connect(cmdDoProblem, &QPushButton::clicked, this, &frmPracticeMenu::cmdDoProblem_Click);
    connect(cmdMainMenu, &QPushButton::clicked, this, &frmPracticeMenu::cmdMainMenu_Click);
}

void frmPracticeMenu::Form_Load()
{
    platform::setOuterSizeTwips(*this, kWidthTwips, kHeightTwips);
    CenterForm(*this);
    setWindowTitle(QString::fromLatin1(platform::kProgramTitle));
    // No type is ticked when the window is first loaded.
    SelectedType = -1;
}

void frmPracticeMenu::showEvent(QShowEvent* event)
{
    platform::NoCloseDialog::showEvent(event);
    // Size again with the frame known by now (offscreen; a window manager frames it later).
    platform::setOuterSizeTwips(*this, kWidthTwips, kHeightTwips);
}

void frmPracticeMenu::chkProblem_Click(int index)
{
    // Ignores the toggles caused by the setChecked calls below.
    if (ClickInProgress == -1)
        return;
    ClickInProgress = -1;
    // Unticks the previous box, and the next line ticks the clicked one. With type 3 ticked, a
    // click on 5 unticks 3 and keeps 5. A second click on 5 unticks it, and the handler ticks it
    // back, so once a type is chosen some box stays ticked.
    if (SelectedType != -1)
        chkProblem[static_cast<size_t>(SelectedType)]->setChecked(false);
    chkProblem[static_cast<size_t>(index)]->setChecked(true);
    ClickInProgress = 0;
    SelectedType = static_cast<std::int16_t>(index);
}

void frmPracticeMenu::cmdDoProblem_Click()
{
    gProblemType = SelectedType;
    // Also catches the -1 of a menu with nothing ticked.
    if (gProblemType < 1) {
        platform::showMessage(QStringLiteral("You must select a problem"));
        return;
    }
    ShowProblemWindow();
    platform::hideWindow(*this);

    // Every session starts its counters afresh, with the start time taken in seconds since
    // midnight.
    gStartTime = platform::clock().secondsSinceMidnight();
    gRetryingProblem = 0;
    gProblemsAttempted = 0;
    gProblemsCorrect = 0;
    gChoiceCount = 0;

    // The whole session runs inside this call; it returns when the student leaves.
    CallGenerator();

    // The menu comes back and the problem window goes before the record is kept, so that a
    // warning about the record file shows over the whole menu: the problem window's lesson
    // panel is already blank once the feedback window has closed over it.
    show();
    CloseProblemWindow();
    // A session left before any problem was attempted keeps no record.
    if (gProblemsAttempted != 0)
        KeepProgressRecord(kPracticeRecordKind, gProblemType);

    // The session may ask to go straight on to the main menu; the flag is cleared first, so the
    // next session starts without it.
    if (gReturnToMainMenu == 1) {
        gReturnToMainMenu = 0;
        ReturnToMainMenu();
    }
}

void frmPracticeMenu::cmdMainMenu_Click() { ReturnToMainMenu(); }

void frmPracticeMenu::ReturnToMainMenu()
{
    // The reverse of ShowPracticeMenu, which shows this window before hiding the main menu.
    ShowMainMenu();
    platform::hideWindow(*this);
}

frmPracticeMenu* PracticeMenuWindow() { return gPracticeMenu; }

void ShowPracticeMenu()
{
    // Built and loaded only once; later calls only show the hidden window, so the ticked type is
    // kept.
    if (!gPracticeMenu) {
        gPracticeMenu = new frmPracticeMenu;
        gPracticeMenu->Form_Load();
    }
    gPracticeMenu->show();
    gPracticeMenu->activateWindow();
    HideMainMenu();
}
