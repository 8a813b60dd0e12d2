/*
 * Builds and drives the problem window that the generators draw on. The constructor hands the
 * lesson surface and this view to the display library, then creates the widgets; each
 * PictureBoxWidget installs its own surface into its box in the shared display model. Generators
 * change that model. showState copies the model's places, visibility, scroll bar settings and
 * tally into the widgets, and runFeedback shows the feedback window modally over this one. The
 * click and menu handlers only write gResponse (and gReturnToMainMenu). ShowProblemWindow replaces
 * any earlier window, then calls Form_Load, show and Form_Activate in that order.
 */
#include "shell/ProblemWindow.h"

#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "display/ProblemWindowRoutines.h"
#include "platform/ByteText.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ProductInfo.h"
#include "platform/ProgramExit.h"
#include "platform/ProgramLook.h"
#include "shell/FeedbackWindow.h"
#include "session/SessionState.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <utility>

namespace {

// The outer size in twips, applied in Form_Load and again in showEvent once the frame is known.
constexpr int kWidthTwips = 13380;
constexpr int kHeightTwips = 10635;
// kWindowColour fills the client area behind the lesson panel; kPromptColour is the background of
// the "Click the box" prompt.
const QColor kWindowColour(192, 192, 192);
const QColor kPromptColour(255, 255, 192);

// The prompt beside the answer boxes: each word group on a line of its own after an empty one.
constexpr const char* kPrompt = "\r\nClick\r\nthe box\r\ncontaining\r\nthe best\r\nanswer";

// A QPointer nulls itself when the window is destroyed, so ProblemWindow() gives nullptr after
// CloseProblemWindow, and deleting it again does nothing.
QPointer<frmPR> gProblemWindow;

// The prompt and the practice tally use this: shell::makeLabel plus a plain one-pixel box frame.
QLabel* borderedLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                      int left, int top, int width, int height, Qt::Alignment alignment,
                      bool wordWrap)
{
    QLabel* label =
        shell::makeLabel(parent, name, text, font, left, top, width, height, alignment, wordWrap);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    return label;
}

// A page of the explanation takes the focus on what the reader uses first: the scroll bar when
// there is more text than shows, else the button that goes on ("See More" between the
// glossary's pages). Nothing else would: a hidden button that had the focus hands it to the
// next one in the tab order ("Stop"), and after the feedback window nothing has it. The bar's
// range alone is no measure: a layout sizes the text surface by lines that may stay empty.
void FocusPage(QScrollBar& scrollBar, QPushButton& button)
{
    // This reads the model's scroll bar state rather than the widget's, so it holds even before
    // showState has made the bar visible.
    const display::ScrollBarState& bar = display::problemWindow().vScrollExpWindow;
    if (bar.visible && bar.maximum > bar.minimum && ExplanationRunsPastFrame())
        scrollBar.setFocus(Qt::OtherFocusReason);
    else
        button.setFocus(Qt::OtherFocusReason);
}

} // namespace

namespace shell {

// The surface is at least 1x1, so a box with an empty inner size still gets a usable surface.
// Installing it in the model's box makes drawing through the model land on this widget. The widget
// stays hidden until showBox applies the model's visibility.
PictureBoxWidget::PictureBoxWidget(QWidget* parent, const char* name, display::PictureBox& box)
    : ClickableFrame(parent), box_(box),
      surface_(box.innerSize().expandedTo(QSize(1, 1)), box.background())
{
    setObjectName(QLatin1String(name));
    SetBackgroundColour(*this, box.background());
    view_ = new display::SurfaceView(surface_, this);
    box.installSurface(&surface_);
    hide();
}

PictureBoxWidget::~PictureBoxWidget()
{
    // The view goes before the surface it shows.
    delete view_;
    // The box is cleared only if it still holds this surface; a surface installed since then is
    // left in place.
    if (&box_.surface() == &surface_)
        box_.installSurface(nullptr);
}

// The view sits at the top-left of contentsRect, so the sunken border of width kBoxBorder frames
// the picture rather than covering it.
void PictureBoxWidget::showBox()
{
    setFrameStyle(box_.border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(display::kBoxBorder);
    setGeometry(box_.pixelRect());
    view_->move(contentsRect().topLeft());
    view_->resize(surface_.size());
    setVisible(box_.visible);
}

void ClickableFrame::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms a click. The press is accepted so that it does not reach the parent
    // widget.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // std::exchange disarms the frame on every release. A release needs its own press on this
    // frame to click, and a release outside the frame's rect cancels the click.
    const bool pressed = std::exchange(pressed_, false);
    if (pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace shell

// showState uses every widget, so the view is registered only after buildMenu and buildControls
// have created them all. The model is reset before the widgets install their surfaces in its
// boxes.
frmPR::frmPR(QWidget* parent)
    : QMainWindow(parent),
      lessonSurface_(QSize(display::kLessonPanelWidth, display::kLessonPanelHeight),
                     platform::bgrColour(display::kLessonBackground))
{
    setObjectName(QStringLiteral("frmPR"));
    platform::makeUnclosable(*this);
    display::setLessonSurface(&lessonSurface_);
    display::problemWindow().reset();
    buildMenu();
    buildControls();
    display::setProblemWindowView(this);
}

// Another window may be registered by now, so the view is cleared only if it is still this one.
// The surfaces are uninstalled so the model's boxes do not keep pointing at surfaces that are
// about to be deleted.
frmPR::~frmPR()
{
    if (display::problemWindowView() == this)
        display::setProblemWindowView(nullptr);
    display::problemWindow().uninstallSurfaces();
    display::setLessonSurface(nullptr);
    // The panel's view and the boxes go before the lesson surface they show.
    delete takeCentralWidget();
}

void frmPR::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileReturn = file->addAction(QStringLiteral("Return to Main &Menu"));
    mnuFileReturn->setObjectName(QStringLiteral("mnuFileReturn"));
    file->addSeparator();
    mnuFileExit = file->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(mnuFileReturn, &QAction::triggered, this, &frmPR::mnuFileReturn_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmPR::mnuFileExit_Click);
}

// Labels and buttons are placed in twips. Every control starts hidden; showState or Form_Load
// reveals what the model asks for.
void frmPR::buildControls()
{
    display::ProblemWindowModel& model = display::problemWindow();
    auto* client = new QWidget(this);
    setCentralWidget(client);
    shell::SetBackgroundColour(*client, kWindowColour);

    // The explanation boxes nest inside the lesson panel's view. The scrolling box lies inside the
    // main box's view and the graph inside the scrolling box's view, so moving the scrolling box
    // carries the explanation text and its graph together.
    pnlLesson = new display::SurfaceView(lessonSurface_, client);
    pnlLesson->setObjectName(QStringLiteral("pnlLesson"));

    // The explanation window lies inside the lesson panel.
    picExpWindowMain = new shell::PictureBoxWidget(pnlLesson, "picExpWindowMain",
                                                   model.picExpWindowMain);
    picExpWindowScrolling =
        new shell::PictureBoxWidget(&picExpWindowMain->view(), "picExpWindowScrolling",
                                    model.picExpWindowScrolling);
    picGraphExp = new shell::PictureBoxWidget(&picExpWindowScrolling->view(), "picGraphExp",
                                              model.picGraphExp);
    picExpWindowHeading = new shell::PictureBoxWidget(pnlLesson, "picExpWindowHeading",
                                                      model.picExpWindowHeading);
    vScrollExpWindow = new QScrollBar(Qt::Vertical, pnlLesson);
    vScrollExpWindow->setObjectName(QStringLiteral("vScrollExpWindow"));
    // A tab stop, as scroll bars were: the keys scroll the explanation without a mouse.
    vScrollExpWindow->setFocusPolicy(Qt::StrongFocus);
    vScrollExpWindow->hide();
    connect(vScrollExpWindow, &QScrollBar::valueChanged, this, &frmPR::vScrollExpWindow_Change);

    // The boxes on the window itself lie over the lesson panel.
    for (int i = 1; i <= 5; ++i) {
        const auto n = static_cast<size_t>(i);
        const QByteArray name = "picAnswer_" + QByteArray::number(i);
        picAnswer[n] = new shell::PictureBoxWidget(client, name.constData(), model.picAnswer[n]);
        connect(picAnswer[n], &shell::ClickableFrame::clicked, this,
                [this, i] { picAnswer_Click(i); });
    }
    picGraph = new shell::PictureBoxWidget(client, "picGraph", model.picGraph);
    for (int i = 1; i <= 2; ++i) {
        const QByteArray name = "picGalleryImage_" + QByteArray::number(i);
        picGalleryImage[static_cast<size_t>(i)] = new shell::PictureBoxWidget(
            client, name.constData(), model.picGalleryImage[static_cast<size_t>(i)]);
    }

    // The text is set in Form_Load; the label wraps it in a box 1300 by 2000 twips.
    lblSelectBest = borderedLabel(client, "lblSelectBest", {},
                                  platform::resolveFont("Arial", 12, true), 65, 3500, 1300, 2000,
                                  Qt::AlignHCenter | Qt::AlignTop, true);
    shell::SetBackgroundColour(*lblSelectBest, kPromptColour);
    shell::SetTextColour(*lblSelectBest, Qt::blue);
    lblSelectBest->hide();

    // The label is created with zero size; showState fits it to its text with adjustSize whenever
    // the tally changes.
    lblPracticeResults = borderedLabel(client, "lblPracticeResults", {},
                                       platform::resolveFont("MS Sans Serif", 12, true), 3990,
                                       9175, 0, 0, Qt::AlignLeft | Qt::AlignVCenter, false);
    shell::SetBackgroundColour(*lblPracticeResults, Qt::white);
    shell::SetTextColour(*lblPracticeResults, Qt::red);
    lblPracticeResults->hide();

    const QFont buttonFont = platform::resolveFont("MS Sans Serif", 12, true);
    cmdProceed = shell::makeButton(client, "cmdProceed", QStringLiteral("Click to Proceed"),
                                   buttonFont, 5200, 9200, 2500, 500);
    cmdProceed->hide();
    connect(cmdProceed, &QPushButton::clicked, this, &frmPR::cmdProceed_Click);
    // Slot 0 is null so that the captions line up with the 1-based button numbers: button 1 is
    // "See More" at 4500 twips and button 2 is "Stop" at 6700.
    const char* pageCaptions[3] = {nullptr, "See More", "Stop"};
    for (int i = 1; i <= 2; ++i) {
        const QByteArray name = "cmdExpNavigate_" + QByteArray::number(i);
        QPushButton* button = shell::makeButton(client, name.constData(),
                                                QString::fromLatin1(pageCaptions[i]), buttonFont,
                                                i == 1 ? 4500 : 6700, 9175, 1600, 450);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { cmdExpNavigate_Click(i); });
        cmdExpNavigate[static_cast<size_t>(i)] = button;
    }

    // The design's unused controls: hidden, but a click on them reports their number.
    for (int i = 1; i <= 5; ++i) {
        const auto n = static_cast<size_t>(i);
        cmdAnswer[n] = new QPushButton(client);
        cmdAnswer[n]->setAutoDefault(false);
        cmdAnswer[n]->setObjectName(QStringLiteral("cmdAnswer_%1").arg(i));
        cmdAnswer[n]->hide();
        connect(cmdAnswer[n], &QPushButton::clicked, this, [this, i] { cmdAnswer_Click(i); });
        picAnswerBox[n] = new shell::ClickableFrame(client);
        picAnswerBox[n]->setObjectName(QStringLiteral("picAnswerBox_%1").arg(i));
        picAnswerBox[n]->hide();
        connect(picAnswerBox[n], &shell::ClickableFrame::clicked, this,
                [this, i] { picAnswerBox_Click(i); });
        picLetter[n] = new QFrame(client);
        picLetter[n]->setObjectName(QStringLiteral("picLetter_%1").arg(i));
        picLetter[n]->hide();
        const QByteArray name = "picGraph2D_" + QByteArray::number(i);
        picGraph2D[n] = new shell::PictureBoxWidget(client, name.constData(), model.picGraph2D[n]);
    }
    PicGraph2 = new shell::PictureBoxWidget(client, "PicGraph2", model.PicGraph2);
    picHeading = new QFrame(client);
    picHeading->setObjectName(QStringLiteral("picHeading"));
    picHeading->hide();
    lblSelect = new QLabel(client);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    lblSelect->hide();
}

// InitProblemWindow runs first; the rest sets the window's size and places, clears the panel and
// then reports the changed model to the display library.
void frmPR::Form_Load()
{
    display::ProblemWindowModel& model = display::problemWindow();
    InitProblemWindow();

    platform::setOuterSizeTwips(*this, kWidthTwips, kHeightTwips);
    CenterForm(*this);
    setWindowTitle(QString::fromLatin1(platform::kProgramTitle));
    platform::placeTwips(*pnlLesson, 1500, 60, 10080, 8835);

    model.picGraph.place = QRectF(340, 40, 200, 200);
    model.picGraph.visible = false;
    // The graph's place is set before fitSurface, so its surface is sized to that 200 by 200
    // place.
    model.picGraph.fitSurface();

    // The practice tally shows only outside test mode, starting from zero attempts.
    model.lblPracticeResultsVisible = gTestMode == 0;
    model.lblPracticeResultsText = " Practice Problems Attempted: 0  Correct: 0 ";
    lblSelectBest->setText(shell::withLineBreaks(QString::fromLatin1(kPrompt)));

    lessonSurface_.clear();
    lessonSurface_.refresh();
    for (size_t i = 1; i <= 5; ++i) {
        picAnswerBox[i]->hide();
        picLetter[i]->hide();
        model.picAnswer[i].visible = false;
        // Only the vertical position changes: each hidden answer button moves to 6100 twips and
        // keeps its x.
        cmdAnswer[i]->move(cmdAnswer[i]->x(), platform::twipsToPixels(6100));
    }
    display::problemWindowChanged();
}

void frmPR::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Size again with the frame known by now (offscreen; a window manager frames it later).
    platform::setOuterSizeTwips(*this, kWidthTwips, kHeightTwips);
}

void frmPR::Form_Activate()
{
    lessonSurface_.clear();
    lessonSurface_.refresh();
}

// The page buttons' old visibility must be read before the setVisible calls below overwrite it.
// Only a button going from hidden to shown counts, and "See More" wins over "Click to Proceed".
void frmPR::showState()
{
    const display::ProblemWindowModel& model = display::problemWindow();
    // A page of the explanation comes up when its wait shows "Click to Proceed" or "See More".
    QPushButton* pageButtonShown = nullptr;
    if (model.cmdExpNavigateVisible[1] && cmdExpNavigate[1]->isHidden())
        pageButtonShown = cmdExpNavigate[1];
    else if (model.cmdProceedVisible && cmdProceed->isHidden())
        pageButtonShown = cmdProceed;
    for (size_t i = 1; i <= 5; ++i) {
        picAnswer[i]->showBox();
        picGraph2D[i]->showBox();
    }
    for (size_t i = 1; i <= 2; ++i) {
        picGalleryImage[i]->showBox();
        cmdExpNavigate[i]->setVisible(model.cmdExpNavigateVisible[i]);
    }
    picGraph->showBox();
    PicGraph2->showBox();
    picExpWindowMain->showBox();
    picExpWindowScrolling->showBox();
    picGraphExp->showBox();
    picExpWindowHeading->showBox();
    {
        // Without the blocker, setting the range or value would fire vScrollExpWindow_Change and
        // write back into the model halfway through the copy. The range is set before the value so
        // the value is not clamped by the old range: with an old maximum of 0, a value of 120 set
        // first would become 0.
        const QSignalBlocker quiet(vScrollExpWindow);
        const display::ScrollBarState& bar = model.vScrollExpWindow;
        vScrollExpWindow->setGeometry(bar.place);
        vScrollExpWindow->setRange(bar.minimum, bar.maximum);
        vScrollExpWindow->setSingleStep(bar.smallChange);
        vScrollExpWindow->setPageStep(bar.largeChange);
        vScrollExpWindow->setValue(bar.value);
        vScrollExpWindow->setVisible(bar.visible);
    }
    lblSelectBest->setVisible(model.lblSelectBestVisible);
    const QString tally = platform::toQString(model.lblPracticeResultsText);
    // The label is resized only when its text changes, because it has no size of its own.
    if (lblPracticeResults->text() != tally) {
        lblPracticeResults->setText(tally);
        lblPracticeResults->adjustSize();
    }
    lblPracticeResults->setVisible(model.lblPracticeResultsVisible);
    cmdProceed->setVisible(model.cmdProceedVisible);
    // Focus moves only when a page first appears, so a later showState does not pull the focus
    // back from where the reader left it.
    if (pageButtonShown)
        FocusPage(*vScrollExpWindow, *pageButtonShown);
}

void frmPR::runFeedback()
{
    {
        // The feedback window lives in this inner scope, so it is destroyed before the problem
        // window is activated again. runModal blocks until the feedback window closes.
        frmCorrect feedback(this);
        feedback.Form_Load();
        feedback.showFeedback(display::problemWindow().feedback);
        platform::interaction().runModal(feedback);
    }
    // The problem window is the active window again. The press that closed the feedback may
    // be the first of a double click: its second press must not answer the next problem.
    Form_Activate();
    platform::notePageShown();
}

// Index 1-5 maps to 0-4. A negative gAnswerMode gives a letter, anything else a digit: box 3 gives
// "C" when the mode is -1 and "3" when it is 0.
void frmPR::picAnswer_Click(int index)
{
    static constexpr char kLetters[] = "ABCDE";
    static constexpr char kDigits[] = "12345";
    const auto i = static_cast<size_t>(index - 1);
    gResponse = std::string(1, gAnswerMode < 0 ? kLetters[i] : kDigits[i]);
}

// The response for "Click to Proceed" is "1".
void frmPR::cmdProceed_Click() { gResponse = "1"; }

// The response is "E1" for "See More" and "E2" for "Stop".
void frmPR::cmdExpNavigate_Click(int index) { gResponse = "E" + NumToStr(index); }

// Besides setting the flag, this gives a response of "1", the same as "Click to Proceed".
void frmPR::mnuFileReturn_Click()
{
    gReturnToMainMenu = 1;
    gResponse = "1";
}

void frmPR::mnuFileExit_Click() { platform::endProgram(0); }

// The scrolling box moves up by the bar's value: a value of 120 puts its top at -120 inside the
// main box's view, which then shows the explanation from 120 down.
void frmPR::vScrollExpWindow_Change()
{
    display::ProblemWindowModel& model = display::problemWindow();
    model.vScrollExpWindow.value = vScrollExpWindow->value();
    model.picExpWindowScrolling.place.moveTop(-model.vScrollExpWindow.value);
    picExpWindowScrolling->showBox();
}

// The hidden controls answer with their plain number, whatever gAnswerMode is.
void frmPR::cmdAnswer_Click(int index) { gResponse = NumToStr(index); }

void frmPR::picAnswerBox_Click(int index) { gResponse = NumToStr(index); }

frmPR* ProblemWindow() { return gProblemWindow; }

// Any earlier window is deleted first, so only one problem window exists at a time. Form_Load must
// come before show, and Form_Activate clears the panel after the window is active.
void ShowProblemWindow()
{
    delete gProblemWindow;
    gProblemWindow = new frmPR;
    gProblemWindow->Form_Load();
    gProblemWindow->show();
    gProblemWindow->activateWindow();
    gProblemWindow->Form_Activate();
}

// Deleting a null QPointer does nothing, so closing twice is harmless.
void CloseProblemWindow() { delete gProblemWindow; }
