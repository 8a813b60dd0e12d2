#pragma once

#include "platform/NoCloseDialog.h"
#include "shell/SkillCategories.h"

#include <QFrame>
#include <array>
#include <vector>

class QLabel;
class QListWidget;
namespace platform {
class WrapButton;
}

// A picture box that shows texts placed in its own drawing scale (VB's ScaleLeft, ScaleTop,
// ScaleWidth, ScaleHeight over the area inside its border).
class TextPictureBox : public QFrame {
    Q_OBJECT
public:
    explicit TextPictureBox(QWidget* parent = nullptr);

    void setScale(double left, double top, double width, double height);
    // Twips: 15 to the pixel from the inner top-left corner.
    void setTwipScale();
    void setTexts(std::vector<PlacedText> texts);
    const std::vector<PlacedText>& texts() const { return texts_; }
    // The pixel, inside the box's border, where a point of the scale lies.
    QPoint pixelAt(double x, double y) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0; // width 0: pixels
    std::vector<PlacedText> texts_;
};

// The results of a test: the first page lists each problem with the given and the correct
// letter and a summary; the second analyses the test by skill category.
class frmTestResults : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmTestResults(QWidget* parent = nullptr);

    void Form_Load();
    // Fills the first page and leaves the test's totals in gTestAttempted and gTestCorrect.
    void Form_Activate();
    void cmdProceed_Click();
    void cmdMainMenu_Click();
    void cmdShowAgain_Click();

    SkillCategoryTable SkillCategories;
    SkillResultsTable SkillResults{};

    // First page.
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 6> Label1{};
    QListWidget* List1 = nullptr;
    QLabel* Label5 = nullptr;
    TextPictureBox* picSummary = nullptr;
    platform::WrapButton* cmdProceed = nullptr;
    // Second page.
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 4> Label4{};
    TextPictureBox* picSkillResults = nullptr;
    QLabel* Label6 = nullptr;
    TextPictureBox* picSkillSummary = nullptr;
    platform::WrapButton* cmdMainMenu = nullptr;
    platform::WrapButton* cmdShowAgain = nullptr;

    bool onFirstPage() const;

private:
    void buildControls();
    void showPage(int page);
};

// Shows a fresh results window modally, from its first page.
void ShowTestResults();
