#pragma once

// A data folder of its own for each test, with helpers to write and read the record files.

#include "recordfiles/RecordFile.h"
#include "recordfiles/RecordText.h"
#include "records/LessonNames.h"
#include "records/LoginWindow.h"
#include "records/RecordList.h"
#include "records/StudentRoster.h"
#include "session/SessionState.h"
#include "support/Seams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace records_test {

// A case of a table in a data folder of its own, <home>case<number>/, made with mode 0755:
// gDataPath names it until the case ends, then home again.
class CaseFolder {
public:
    CaseFolder(std::string home, int number) : home_(std::move(home))
    {
        gDataPath = home_ + "case" + std::to_string(number) + "/";
        made_ = ::mkdir(gDataPath.c_str(), 0755) == 0;
        EXPECT_TRUE(made_) << gDataPath;
    }
    ~CaseFolder() { gDataPath = home_; }
    CaseFolder(const CaseFolder&) = delete;
    CaseFolder& operator=(const CaseFolder&) = delete;
    explicit operator bool() const { return made_; }

private:
    std::string home_;
    bool made_ = false;
};

class RecordsTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gDataPath = programFolder().toStdString() + "/";
        home_ = gDataPath;
        records::gLockPatience = std::chrono::milliseconds(0);
        LoadLessonNames();
    }

    void TearDown() override
    {
        records::SetRewriteFaultHook({});
        records::SetAppendHook({});
        SetStudentNamedHook({});
        records::SimulateFoldersWithoutLocks(false);
        SeamsTest::TearDown();
    }

    // A file of the data folder, which lies in the test's own folder: never a file elsewhere,
    // as a global reset between cases (an empty gDataPath) would make it.
    std::string path(const std::string& name) const
    {
        const bool inHome = testing_support::LiesIn(gDataPath, home_);
        EXPECT_TRUE(inHome) << "the data folder " << gDataPath << " is outside the test's folder "
                            << home_;
        return inHome ? gDataPath + name : home_ + "outside-" + name;
    }

    // The next case of a table in a data folder of its own below the test's (CaseFolder).
    CaseFolder caseFolder() { return CaseFolder(home_, ++cases_); }

    // The texts of the messages shown so far, in order.
    std::vector<QString> messageTexts() const
    {
        std::vector<QString> texts;
        for (const auto& message : student.messages)
            texts.push_back(message.text);
        return texts;
    }

    void writeFile(const std::string& name, const std::string& bytes) const
    {
        QFile file(QString::fromStdString(path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    std::string readFile(const std::string& name) const
    {
        QFile file(QString::fromStdString(path(name)));
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll().toStdString();
    }

    bool exists(const std::string& name) const
    {
        return QFile::exists(QString::fromStdString(path(name)));
    }

    // Roster records for (name, number) pairs, in that order.
    static std::string roster(const std::vector<std::pair<std::string, int>>& students)
    {
        std::string bytes;
        for (const auto& [name, number] : students)
            bytes += MakeStudentRecord(name, static_cast<std::int16_t>(number));
        return bytes;
    }

private:
    std::string home_; // the test's own data folder
    int cases_ = 0;    // the case folders made in it
};

// The widgets that Tab reaches, in order, starting from first.
inline std::vector<QWidget*> tabOrderFrom(QWidget* first)
{
    std::vector<QWidget*> order;
    QWidget* at = first;
    do {
        if (at->focusPolicy() & Qt::TabFocus)
            order.push_back(at);
        at = at->nextInFocusChain();
    } while (at != first);
    return order;
}

// Which of the window's buttons are enabled, by object name.
inline std::map<QString, bool> buttonsEnabled(const QWidget& window)
{
    std::map<QString, bool> enabled;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        enabled[button->objectName()] = button->isEnabled();
    return enabled;
}

// Presses the button as a user does with the keyboard: its window shown and active, the focus on
// the button, then Enter.
inline void pressByKeyboard(QPushButton* button)
{
    QWidget* window = button->window();
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
}

// Chooses the student of that name in a window's student list (lstStudents, whose entries()
// are the roster entries as listed), as a click on the row would.
template <class Window> void chooseStudent(Window& window, const std::string& name)
{
    for (int row = 0; row < window.lstStudents->count(); ++row)
        if (window.entries()[static_cast<size_t>(row)].compare(0, 21, FixWidth(name, 21)) == 0) {
            window.lstStudents->setCurrentRow(row);
            return;
        }
    ADD_FAILURE() << name << " is not listed";
}

// A progress record: "P4", class 99, the student, date, kind, type and the three counts.
inline std::string progress(int student, const std::string& mmddyy, const std::string& kind,
                            int type, int attempted, int correct, int minutes,
                            const std::string& code = "P4")
{
    char text[32];
    std::snprintf(text, sizeof text, "%s99%02d%s%s%02d%03d%03d%03d", code.c_str(), student,
                  mmddyy.c_str(), kind.c_str(), type, attempted, correct, minutes);
    return text;
}

} // namespace records_test
