#pragma once

#include "platform/NoCloseDialog.h"
#include "records/NetworkLists.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// The login window of the network set-up: the student picks a class from classes.dat, then a
// name from that class's students in students.dat, and logs in, giving the password in the
// password window when one is stored; or skips the login. The identity is set only once the
// login is complete.
class frmNetworkLogin : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmNetworkLogin(QWidget* parent = nullptr);

    void Form_Load();
    void ReadClasses();
    void FillClassList();
    void lstClasses_Click();
    void ReadStudents(std::int16_t classNumber);
    void FillStudentList();
    void cmdLogin_Click();
    void cmdSkip_Click();

    // The entries as listed, in list order. A student entry holds the scrambled password, which
    // the list itself never shows.
    const std::vector<std::string>& classEntries() const { return classEntries_; }
    const std::vector<std::string>& studentEntries() const { return studentEntries_; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* lstClasses = nullptr;
    QListWidget* lstStudents = nullptr;
    QPushButton* cmdLogin = nullptr;
    QPushButton* cmdSkip = nullptr;
    int ClassCount = 0;
    int StudentCount = 0;

private:
    // Whether the chosen class and student are still in the lists as shown; when not, refuses.
    bool stillListed(const std::string& studentEntry);
    // Says that nobody was logged in and why (a list that changed, or could not be read); after
    // a change, shows the lists afresh with nothing chosen first.
    void refuse(ListChange change, const records::FileResult& status);

    std::vector<std::string> classEntries_;
    std::vector<std::string> studentEntries_;
    std::string chosenClass_; // the class whose students are listed
};
