#pragma once

#include "platform/NoCloseDialog.h"

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The password window of the network login ("Password"): the student types the password of the
// name chosen (digits and capital letters, at most six, shown as asterisks) and clicks OK. It
// closes only on the right password (or a list changed meanwhile); the third wrong one ends the
// program. Nothing but the typing keys reaches the box: no pasting, no undo, and Enter and Esc
// do nothing.
class frmPassword : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmPassword(QWidget* parent = nullptr);

    // Centres the window and writes the prompt for the student's 21-character name field. (The
    // name is handed over: the login sets the identity only after the right password.)
    void Form_Load(const std::string& studentName);
    // The key filter: Backspace removes the last character wherever the caret stands; small
    // letters become capitals; anything but A-Z and 0-9 is dropped (KeyAscii 0).
    void txtPassword_KeyPress(std::int16_t& KeyAscii);
    // Compares the typed text, blanks trimmed, with gPassword.
    void cmdOK_Click();

    // Asked at each OK click before anything is compared: whether gPassword is still the
    // password the student's list holds. When it is not (or cannot be told), the window closes
    // with ListChanged and the click is no attempt: a password is never judged against one the
    // list no longer holds.
    void setListCheck(std::function<bool()> passwordStillListed);
    static constexpr int ListChanged = 2;

    // Wrong passwords in this run, over every showing of the window: a click refused because
    // the list changed, and the right password, are no tries.
    static inline std::int16_t AttemptCount = 0;

    QLabel* Label1 = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emptyBox();

    std::function<bool()> passwordStillListed_;
};
