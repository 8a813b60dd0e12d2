#pragma once

#include "platform/NoCloseDialog.h"

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace records {

// Every global of the login windows, with its start value; the program uses it by the name
// below. A new global goes in here, so that ResetLoginWindowState sets it back with the rest.
struct LoginWindowState {
    // The student entries between reading and listing, of the roster or of the network student
    // list (entries 1 to StudentCount; entry 0 is not used). No fixed size.
    std::vector<std::string> studentList;
};

inline LoginWindowState gLoginWindowState;

// Sets every global of the login windows back to its start value, for the tests.
inline void ResetLoginWindowState() { gLoginWindowState = {}; }

} // namespace records

// The login windows' global by its program-wide name.
inline auto& gStudentList = records::gLoginWindowState.studentList;

// The login window of the single-computer set-up ("Student Login"): the student picks a name
// from the roster and logs in, or skips the login. On the first run (empty roster) it leads
// through the welcome window and the roster window before it lists the students.
class frmLogin : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    void Form_Load();
    void ReadStudents();
    void FillStudentList();
    void cmdLogin_Click();
    void cmdSkip_Click();

    // The entries as listed, in list order.
    const std::vector<std::string>& entries() const { return entries_; }

    QListWidget* lstStudents = nullptr;
    QPushButton* cmdLogin = nullptr;
    QPushButton* cmdSkip = nullptr;
    int StudentCount = 0;

private:
    std::vector<std::string> entries_;
};

// ShowLoginWindow (shell/Windows.h) shows the login window of the installed set-up modally.

// The login window of the network set-up (NetworkLoginWindow), modal.
void ShowNetworkLoginWindow();
