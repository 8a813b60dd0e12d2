#pragma once

// The problem window frmPR as the display library sees it: where its picture boxes, labels and
// buttons are, whether they show, and the surfaces the boxes draw on. The library's routines
// change this model and then call problemWindowChanged(); the window shows the model on its
// widgets. Tests read the model and install recording surfaces instead of a window.

#include "display/Surface.h"

#include <QRect>
#include <QRectF>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace display {

// Geometry of the window's design: the lesson panel pnlLesson, in twips on the window.
inline constexpr double kLessonPanelLeftTwips = 1500;
inline constexpr double kLessonPanelTopTwips = 60;
// The explanation area inside the lesson panel, in pixels.
inline constexpr int kExpAreaLeft = 20;
inline constexpr int kExpAreaTop = 45;
inline constexpr int kExpAreaWidth = 632;
inline constexpr int kExpAreaHeight = 520;
// The window system's vertical scroll bar.
inline constexpr int kScrollBarWidth = 17;
// A picture box's fixed single border, on each side.
inline constexpr int kBoxBorder = 2;

// A picture box of the window: its place in its container, whether it shows, its border and
// the surface it draws on. Boxes on the window itself are placed in twips; boxes inside the
// lesson panel (the explanation window) in the pixels of their container.
class PictureBox {
public:
    enum class Units { Twips, Pixels };

    // The box's design: units of its place, border, and background colour.
    void design(Units units, bool border, const QColor& background);

    QRectF place; // left, top, width, height in units()
    bool visible = false;
    bool border = true;

    Units units() const { return units_; }
    const QColor& background() const { return background_; }
    // The outer rectangle in pixels of the container, each value rounded.
    QRect pixelRect() const;
    // The drawing area inside the border, in pixels.
    QSize innerSize() const;

    Surface& surface() const;
    // The window (or a test) installs the surface its widget shows, which takes the box's
    // background colour; nullptr takes the library's own stand-in again.
    void installSurface(Surface* surface);

    // Gives the surface the box's inner size (drawing is kept).
    void fitSurface();

private:
    Units units_ = Units::Twips;
    QColor background_ = Qt::white;
    mutable std::unique_ptr<Surface> standIn_;
    Surface* surface_ = nullptr;
};

struct ScrollBarState {
    QRect place; // pixels in the lesson panel
    bool visible = false;
    int minimum = 0;
    int maximum = 0;
    // The arrow keys and arrows move by the small change, Page Up/Down and the track by the
    // large change. The design leaves the small change at the window system's 1.
    int smallChange = 1;
    int largeChange = 1;
    int value = 0;
};

// The feedback window frmCorrect as the practice feedback sets it up before showing it.
struct FeedbackState {
    enum class Verdict { None, Correct, Incorrect };
    std::array<bool, 5> optionEnabled{true, true, true, true, true}; // cmdOption 0-4
    Verdict verdict = Verdict::None;                                  // picResult, lblInfo2
    bool infoLabelsVisible = true;                                    // lblInfo1, lblInfo2
    bool optionChosen = false; // set by ChooseFeedbackOption
};

struct ProblemWindowModel {
    ProblemWindowModel();

    // Back to the window's designed state (every box hidden, picGraph at its design place,
    // the labels and buttons hidden). The drawing surfaces stay installed.
    void reset();
    // Every box takes its library stand-in surface again.
    void uninstallSurfaces();
    std::vector<PictureBox*> boxes();

    // On the window, in twips.
    std::array<PictureBox, 6> picAnswer;       // 1-5
    std::array<PictureBox, 3> picGalleryImage; // 1-2
    // 1-2: the stored gallery picture LoadGalleryPicture last put into each holder; 0 for none.
    std::array<int, 3> galleryPicture{};
    PictureBox picGraph;
    std::array<PictureBox, 6> picGraph2D; // 1-5, never shown
    PictureBox PicGraph2;                 // never shown
    bool lblSelectBestVisible = false;
    bool lblPracticeResultsVisible = false;
    std::string lblPracticeResultsText;
    bool cmdProceedVisible = false;
    std::array<bool, 3> cmdExpNavigateVisible{}; // 1-2

    // Inside the lesson panel, in pixels: the explanation window. The text surface lies in the
    // frame, the graph box on the text surface.
    PictureBox picExpWindowMain;
    PictureBox picExpWindowHeading;
    PictureBox picExpWindowScrolling;
    PictureBox picGraphExp;
    ScrollBarState vScrollExpWindow;

    FeedbackState feedback;
};

ProblemWindowModel& problemWindow();

// What the problem window does for the library.
class ProblemWindowView {
public:
    virtual ~ProblemWindowView() = default;
    // Shows the model's current state on the window's controls.
    virtual void showState() = 0;
    // Shows the feedback window modally, set up as problemWindow().feedback says; returns once
    // an option has been chosen (ChooseFeedbackOption).
    virtual void runFeedback() = 0;
};

// nullptr: no window (tests, tools); the feedback then waits for a scripted choice.
void setProblemWindowView(ProblemWindowView* view);
ProblemWindowView* problemWindowView();

// Tells the window that the model changed.
void problemWindowChanged();

// The feedback window's options: gNextAction = option index + 1; gRetryingProblem = 1 for
// "Try problem again", else 0.
void ChooseFeedbackOption(int nextAction);

} // namespace display
