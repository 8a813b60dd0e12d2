#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Screen Display Warning": explains why a high screen DPI spoils the lessons, shows the steps
// that set it back to 96 for the version the student picks, and prints them.
class frmDPIAlert : public QDialog {
    Q_OBJECT
public:
    explicit frmDPIAlert(QWidget* parent = nullptr);

    void Form_Load();
    void InitStuff();
    void optWinVersion_Click(int index);
    void cmdPrint_Click();
    void cmdClose_Click();

    // The selected option, 0 when none is.
    int SelectedVersion() const;

    QLabel* picAlert = nullptr;
    QLabel* lblTop = nullptr;
    QLabel* lblWinVersion = nullptr;
    QGroupBox* frmWinVersion = nullptr;
    QRadioButton* optWinVersion[4] = {}; // indexes 1-3
    QLabel* picInstructions = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    QString explanations_[4];
};
