#pragma once

#include <QDialog>

class QAbstractButton;
class QWidget;

namespace platform {

// A window the student leaves only through its own buttons: no close box, no minimise or
// maximise button, and Alt+F4 and Esc do nothing (unless the window has a cancel button, which
// Esc then presses).
class NoCloseDialog : public QDialog {
    Q_OBJECT
public:
    explicit NoCloseDialog(QWidget* parent = nullptr, bool titleBar = true);

    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAbstractButton* cancelButton_ = nullptr;
};

// The same for a top-level main window (a window with a menu bar): window flags plus a filter
// that refuses the window system's close requests.
void makeUnclosable(QWidget& window);

} // namespace platform
