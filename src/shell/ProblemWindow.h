#pragma once

#include "display/ImageSurface.h"
#include "display/ProblemWindowModel.h"

#include <QFrame>
#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QScrollBar;

namespace shell {

// A frame that reports a click: the left button pressed and released inside it.
class ClickableFrame : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A click is a press and a release on the frame, as on a button: the release of a press
    // that was never delivered (one the fresh-window guard dropped) clicks nothing.
    bool pressed_ = false;
};

// A picture box of the problem window: an optional sunken border round a view of the box's
// drawing surface, placed and shown as the display library's model says.
class PictureBoxWidget : public ClickableFrame {
    Q_OBJECT
public:
    PictureBoxWidget(QWidget* parent, const char* name, display::PictureBox& box);
    ~PictureBoxWidget() override;

    // Place, border, size and visibility from the model.
    void showBox();
    display::ImageSurface& surface() { return surface_; }
    display::SurfaceView& view() { return *view_; }

private:
    display::PictureBox& box_;
    display::ImageSurface surface_;
    display::SurfaceView* view_;
};

} // namespace shell

// The problem window: the lesson panel on which the generators draw, the answer boxes, the
// explanation window, the graph and gallery pictures, the "Click to Proceed" and page buttons,
// and the File menu. Its handlers only store values that the waiting generator reads.
class frmPR : public QMainWindow, private display::ProblemWindowView {
    Q_OBJECT
public:
    explicit frmPR(QWidget* parent = nullptr);
    ~frmPR() override;

    // The set-up, once after creation.
    void Form_Load();
    // When the window becomes the active window of the program: after it is first shown and
    // when the feedback window closes over it. Clears the lesson panel.
    void Form_Activate();

    void picAnswer_Click(int index);
    void cmdProceed_Click();
    void cmdExpNavigate_Click(int index);
    void mnuFileReturn_Click();
    void mnuFileExit_Click();
    void vScrollExpWindow_Change();
    void cmdAnswer_Click(int index);
    void picAnswerBox_Click(int index);

    display::SurfaceView* pnlLesson = nullptr;
    std::array<shell::PictureBoxWidget*, 6> picAnswer{}; // 1-5
    QLabel* lblSelectBest = nullptr;
    QLabel* lblPracticeResults = nullptr;
    QPushButton* cmdProceed = nullptr;
    std::array<QPushButton*, 3> cmdExpNavigate{}; // 1-2
    shell::PictureBoxWidget* picExpWindowMain = nullptr;
    shell::PictureBoxWidget* picExpWindowHeading = nullptr;
    shell::PictureBoxWidget* picExpWindowScrolling = nullptr;
    shell::PictureBoxWidget* picGraphExp = nullptr;
    QScrollBar* vScrollExpWindow = nullptr;
    shell::PictureBoxWidget* picGraph = nullptr;
    std::array<shell::PictureBoxWidget*, 3> picGalleryImage{}; // 1-2
    // Controls of the design that the program never shows.
    std::array<QPushButton*, 6> cmdAnswer{};                   // 1-5
    std::array<shell::ClickableFrame*, 6> picAnswerBox{};      // 1-5
    std::array<QFrame*, 6> picLetter{};                        // 1-5
    std::array<shell::PictureBoxWidget*, 6> picGraph2D{};      // 1-5
    shell::PictureBoxWidget* PicGraph2 = nullptr;
    QFrame* picHeading = nullptr;
    QLabel* lblSelect = nullptr;
    QAction* mnuFileReturn = nullptr;
    QAction* mnuFileExit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void showState() override;
    void runFeedback() override;

    display::ImageSurface lessonSurface_;
};

// The open problem window, or nullptr.
frmPR* ProblemWindow();
