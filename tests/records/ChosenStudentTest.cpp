// Two teachers at two computers sharing the data folder: a student chosen from a list on one
// is the student acted on, whatever the other did to the roster after the list was shown.

#include "RecordsFixture.h"

#include "platform/ByteText.h"
#include "recordfiles/ProgressRecordFile.h"
#include "recordfiles/RecordText.h"
#include "records/RecordListWindow.h"
#include "records/RecordsWindow.h"
#include "records/RosterWindow.h"
#include "records/SortedList.h"
#include "shell/ProgressRecord.h"
#include "support/RecordingPrinter.h"

#include <QListWidget>
#include <QPushButton>

#include <map>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

using namespace records_test;
using platform::Confirmation;

namespace {

// What the other computer did between the list and the click.
enum class Meanwhile {
    Nothing,
    DeletedAndNumberReused, // Bob deleted with his records; Dee added, who gets 2 and a record
    Renamed,                // Bob renamed Robert
    Lengthened,             // Bob renamed Bobbie: the name shown, then more letters
    LastLetterChanged,      // a name of 21 letters given another 21st letter
    Deleted,                // Bob deleted with his records
};

// Student 2 as the list shows him, and his name after a rename.
std::string bobsName(Meanwhile m)
{
    return m == Meanwhile::LastLetterChanged ? "Bob Abernathy-Whitley" : "Bob";
}

std::string bobsNewName(Meanwhile m)
{
    switch (m) {
    case Meanwhile::Renamed: return "Robert";
    case Meanwhile::Lengthened: return "Bobbie";
    case Meanwhile::LastLetterChanged: return "Bob Abernathy-Whitlez";
    default: return "";
    }
}

// What this computer does with Bob, student 2, chosen from its list.
enum class Action { Delete, Edit, Erase, Display, Print, Login, KeepRecord };

const char* describe(Meanwhile m)
{
    switch (m) {
    case Meanwhile::Nothing: return "nobody else acting";
    case Meanwhile::DeletedAndNumberReused: return "Bob deleted and Dee given number 2";
    case Meanwhile::Renamed: return "Bob renamed";
    case Meanwhile::Lengthened: return "Bob's name lengthened";
    case Meanwhile::LastLetterChanged: return "the 21st letter of Bob's name changed";
    case Meanwhile::Deleted: return "Bob deleted";
    }
    return "";
}

const char* describe(Action a)
{
    switch (a) {
    case Action::Delete: return "Delete a Student";
    case Action::Edit: return "Edit Student Name";
    case Action::Erase: return "Erase Records for Selected Student";
    case Action::Display: return "Display Records for Selected Student";
    case Action::Print: return "Print Records for Selected Student";
    case Action::Login: return "LOGIN";
    case Action::KeepRecord: return "the record kept at the end of a session";
    }
    return "";
}

class ChosenStudentTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        gRecordMode = 2;
        clock.date = QDate(2009, 3, 14);
        platform::setPrinter(&printer);
    }

    void TearDown() override
    {
        platform::setPrinter(nullptr);
        RecordsTest::TearDown();
    }

    // The other computer's change, made with the program's own file operations as its copy of
    // the program would make them.
    void otherComputer(Meanwhile meanwhile)
    {
        const auto deleteBob = [] {
            ASSERT_TRUE(FileDeleteStudent(2, 1, [] { return DeleteRecords(2, 1); }).ok);
        };
        switch (meanwhile) {
        case Meanwhile::Nothing: break;
        case Meanwhile::DeletedAndNumberReused: {
            deleteBob();
            const AddResult dee = FileAddStudent("Dee");
            ASSERT_TRUE(dee.file.ok);
            ASSERT_EQ(dee.number, 2);
            ASSERT_TRUE(records::AppendFixedRecord(RecordsFilePath(), kDeesRecord, 25).ok);
            break;
        }
        case Meanwhile::Renamed:
        case Meanwhile::Lengthened:
        case Meanwhile::LastLetterChanged:
            ASSERT_TRUE(FileEditStudent(2, bobsNewName(meanwhile)).ok);
            break;
        case Meanwhile::Deleted: deleteBob(); break;
        }
    }

    template <class Window> static std::vector<std::string> listedNames(const Window& window)
    {
        std::vector<std::string> names;
        for (int row = 0; row < window.lstStudents->count(); ++row) {
            std::string text = platform::toBytes(window.lstStudents->item(row)->text());
            names.push_back(text.substr(0, text.find_last_not_of(' ', 20) + 1));
        }
        return names;
    }

    // The buttons of the window as it opens now, with nothing chosen.
    template <class Window> static std::map<QString, bool> buttonsOnOpening()
    {
        Window window;
        window.Form_Load();
        return buttonsEnabled(window);
    }

    template <class Window> static bool nothingChosen(const Window& window)
    {
        return SelectedRow(*window.lstStudents) < 0 &&
               window.lstStudents->selectedItems().isEmpty();
    }

    // The names the roster holds, as a list shows them (by name).
    std::vector<std::string> rosterNames() const
    {
        std::vector<std::string> names;
        for (const std::string& record : ReadStudentRecords().records) {
            std::string name = NameField(record);
            names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    const std::string kAnnsRecord = progress(1, "030109", "99", 4, 10, 9, 5);
    const std::string kBobsRecords =
        progress(2, "030209", "99", 6, 8, 4, 7) + progress(2, "030309", "98", 0, 5, 5, 9);
    const std::string kCysRecord = progress(3, "030409", "99", 12, 3, 1, 2);
    const std::string kDeesRecord = progress(2, "031309", "99", 20, 6, 6, 4);
    testing_support::RecordingPrinter printer;
};

} // namespace

TEST_F(ChosenStudentTest, TheStudentChosenFromAListIsTheStudentActedOn)
{
    const std::string records0 = kAnnsRecord + kBobsRecords + kCysRecord;
    const std::string changed = "The class roster was changed meanwhile, on another computer or "
                                "in another window: the student chosen is no longer on it under "
                                "the name shown.\n\n";
    const std::string listAfresh = " The list now shows the roster as it is.";

    for (Action action : {Action::Delete, Action::Edit, Action::Erase, Action::Display,
                          Action::Print, Action::Login, Action::KeepRecord})
        for (Meanwhile meanwhile :
             {Meanwhile::Nothing, Meanwhile::DeletedAndNumberReused, Meanwhile::Renamed,
              Meanwhile::Lengthened, Meanwhile::LastLetterChanged, Meanwhile::Deleted}) {
            SCOPED_TRACE(std::string(describe(action)) + ", " + describe(meanwhile));
            const std::string bob = bobsName(meanwhile);
            const std::string roster0 = roster({{"Ann", 1}, {bob, 2}, {"Cy", 3}});
            testing_support::ResetProgramState(); // nobody logged in, no session records
            gRecordMode = 2;
            CaseFolder folder = caseFolder();
            ASSERT_TRUE(folder);
            student.messages.clear();
            printer.jobs.clear();
            writeFile("STUDENTS.DAT", roster0);
            writeFile("RECORDS.DAT", records0);

            // What the window's list shows when a message comes up.
            std::function<std::vector<std::string>()> listNow;
            std::vector<std::string> shownAtMessage{"<no message>"};
            testing_support::WatchingAtMessages looking(student, [&] {
                if (listNow)
                    shownAtMessage = listNow();
            });
            platform::setInteraction(&looking);

            // This computer: the list shown, Bob chosen; the other computer's change; the click.
            std::vector<std::string> displayed; // the record list window's caption and rows
            std::vector<std::string> shownAfter;
            bool chosenAfter = true;
            // The window's buttons after the click, and as the window opens on the roster then.
            std::map<QString, bool> buttonsAfter, buttonsWanted;
            const auto lookAfterTheClick = [&](const auto& window) {
                using Window = std::remove_cvref_t<decltype(window)>;
                shownAfter = listedNames(window);
                chosenAfter = !nothingChosen(window);
                buttonsAfter = buttonsEnabled(window);
                buttonsWanted = buttonsOnOpening<Window>();
                listNow = nullptr;
            };
            std::string notDone;
            if (action == Action::Delete || action == Action::Edit) {
                frmStudents window;
                window.Form_Load();
                listNow = [&window] { return listedNames(window); };
                chooseStudent(window, bob);
                otherComputer(meanwhile);
                if (action == Action::Delete) {
                    student.answerConfirm(Confirmation::Yes);
                    window.cmdStudent[3]->click();
                } else {
                    student.answerInput(QStringLiteral("Bobby"));
                    window.cmdStudent[2]->click();
                }
                lookAfterTheClick(window);
                notDone = "Nothing was changed.";
            } else if (action == Action::Erase || action == Action::Display ||
                       action == Action::Print) {
                frmRecords window;
                window.Form_Load();
                listNow = [&window] { return listedNames(window); };
                chooseStudent(window, bob);
                otherComputer(meanwhile);
                if (action == Action::Erase) {
                    student.answerConfirm(Confirmation::Yes);
                    window.cmdSelected[3]->click();
                    notDone = "No record was erased.";
                } else if (action == Action::Display) {
                    student.then([&](QWidget* modal) {
                        auto* list = qobject_cast<frmDisplay*>(modal);
                        ASSERT_NE(list, nullptr) << "the record list window";
                        displayed = {list->windowTitle().toStdString()};
                        const QAbstractItemModel& rows = *list->lstRecords->model();
                        for (int row = 0; row < rows.rowCount(); ++row)
                            displayed.push_back(
                                platform::toBytes(rows.index(row, 0).data().toString()));
                        list->cmdOK->click();
                    });
                    window.cmdSelected[1]->click();
                    student.steps.clear(); // no window where the roster changed
                    notDone = "No record was shown.";
                } else {
                    window.cmdSelected[2]->click();
                    notDone = "Nothing was printed.";
                }
                lookAfterTheClick(window);
            } else {
                frmLogin window;
                window.ReadStudents();
                window.FillStudentList();
                listNow = [&window] { return listedNames(window); };
                chooseStudent(window, bob);
                if (action == Action::KeepRecord) {
                    window.cmdLogin->click(); // the session starts, then the roster changes
                    ASSERT_EQ(gStudentNumber, 2);
                }
                otherComputer(meanwhile);
                if (action == Action::Login) {
                    window.cmdLogin->click();
                    shownAfter = listedNames(window);
                    chosenAfter = !nothingChosen(window);
                    notDone = "Nobody was logged in.";
                } else {
                    gProblemsAttempted = 4;
                    gProblemsCorrect = 3;
                    KeepProgressRecord(kPracticeRecordKind, 9);
                    ASSERT_EQ(gSessionRecords.size(), 1u) << "kept in the session's records";
                }
                listNow = nullptr;
            }
            platform::setInteraction(&student);

            if (meanwhile != Meanwhile::Nothing) {
                // Nothing changed but what the other computer changed.
                std::string otherRoster = roster({{"Ann", 1}, {"Cy", 3}});
                std::string otherRecords = kAnnsRecord + kCysRecord;
                if (meanwhile == Meanwhile::DeletedAndNumberReused) {
                    otherRoster += roster({{"Dee", 2}});
                    otherRecords += kDeesRecord;
                } else if (!bobsNewName(meanwhile).empty()) {
                    otherRoster = roster({{"Ann", 1}, {bobsNewName(meanwhile), 2}, {"Cy", 3}});
                    otherRecords = records0;
                }
                EXPECT_EQ(readFile("STUDENTS.DAT"), otherRoster);
                EXPECT_EQ(readFile("RECORDS.DAT"), otherRecords);
                EXPECT_TRUE(displayed.empty()) << "no record list window";
                EXPECT_TRUE(printer.jobs.empty()) << "nothing printed";
                EXPECT_EQ(student.messages.size(), 1u);
                const std::string message = student.messages.empty()
                                                ? "<no message>"
                                                : student.messages[0].text.toStdString();
                if (action == Action::KeepRecord) {
                    EXPECT_EQ(message,
                              "The progress record was not saved in the record file: the class "
                              "roster was changed meanwhile, on another computer or in another "
                              "window, and student number 2 is no longer " +
                                  bob +
                                  ", who logged in. No record is saved under a number that names "
                                  "another student.\n\nThe record is kept in this session's "
                                  "records.");
                } else {
                    EXPECT_EQ(message, changed + notDone + listAfresh);
                    EXPECT_EQ(shownAtMessage, rosterNames())
                        << "the list is shown afresh by the time the message says so";
                    EXPECT_EQ(shownAfter, rosterNames());
                    EXPECT_FALSE(chosenAfter);
                    if (action != Action::Login) { // whose buttons are always enabled
                        EXPECT_EQ(buttonsAfter, buttonsWanted)
                            << "the buttons are as when the window opens with nothing chosen";
                    }
                }
                if (action == Action::Login || action == Action::KeepRecord) {
                    EXPECT_EQ(gStudentName, action == Action::Login ? "" : FixWidth(bob, 21));
                }
                continue;
            }

            // With nobody else acting, each action does its work, with no message but the
            // printer's.
            EXPECT_EQ(messageTexts(), action == Action::Print
                                    ? std::vector<QString>{"Turn printer on and align to top "
                                                           "of page."}
                                    : std::vector<QString>{});
            std::string wantRoster = roster0;
            std::string wantRecords = records0;
            switch (action) {
            case Action::Delete:
                wantRoster = roster({{"Ann", 1}, {"Cy", 3}});
                wantRecords = kAnnsRecord + kCysRecord;
                break;
            case Action::Edit: wantRoster = roster({{"Ann", 1}, {"Bobby", 2}, {"Cy", 3}}); break;
            case Action::Erase: wantRecords = kAnnsRecord + kCysRecord; break;
            case Action::Display:
                ASSERT_EQ(displayed.size(), 3u) << "the caption and Bob's two records";
                EXPECT_EQ(displayed[0], "STUDENT RECORDS: Bob");
                for (size_t row = 1; row < displayed.size(); ++row)
                    EXPECT_EQ(displayed[row].substr(0, 4), "Bob ");
                break;
            case Action::Print: {
                ASSERT_EQ(printer.jobs.size(), 1u);
                const auto& texts = printer.jobs[0].texts;
                ASSERT_EQ(texts.size(), 6u) << "the title, three heading lines, two rows";
                EXPECT_TRUE(texts[0].text.startsWith("STUDENT RECORDS: Bob" + QString(18, ' ') +
                                                     QString(20, ' ') + "Page 1"));
                EXPECT_TRUE(texts[4].text.startsWith("Bob "));
                EXPECT_TRUE(texts[5].text.startsWith("Bob "));
                break;
            }
            case Action::Login:
                EXPECT_EQ(gStudentName, FixWidth("Bob", 21));
                EXPECT_EQ(gStudentNumber, 2);
                break;
            case Action::KeepRecord:
                EXPECT_EQ(FieldAt(gSessionRecords.at(0), progress_record::kStudent), "02");
                wantRecords += gSessionRecords.at(0);
                break;
            }
            EXPECT_EQ(readFile("STUDENTS.DAT"), wantRoster);
            EXPECT_EQ(readFile("RECORDS.DAT"), wantRecords);
            if (action != Action::KeepRecord && action != Action::Login) {
                EXPECT_EQ(shownAfter, rosterNames());
            }
        }
}

// The roster is held while the records change for the student chosen, so that the other
// computer cannot delete the student, or give the number to another, between the check and the
// change: its deletion waits (with no patience, it is busy) until the records are written.
TEST_F(ChosenStudentTest, TheRosterIsHeldWhileTheChosenStudentsRecordsChange)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}}));
    writeFile("RECORDS.DAT", kAnnsRecord + kBobsRecords);
    const auto otherComputersDeletion = [] {
        const pid_t child = ::fork();
        if (child == 0) {
            records::gLockPatience = std::chrono::milliseconds(0);
            ::_exit(FileDeleteStudent(2, 1).busy ? 0 : 1);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    int tried = 0;
    bool busy = true;
    const auto tryDeletion = [&] {
        ++tried;
        busy = busy && otherComputersDeletion();
    };

    // Erase Records for Selected Student: while the records' new file is written.
    records::SetRewriteFaultHook([&](records::RewriteStep step) {
        if (step == records::RewriteStep::TempFlushed)
            tryDeletion();
        return false;
    });
    frmRecords records;
    records.Form_Load();
    chooseStudent(records, "Bob");
    student.answerConfirm(Confirmation::Yes);
    records.cmdSelected[3]->click();
    records::SetRewriteFaultHook({});
    EXPECT_EQ(readFile("RECORDS.DAT"), kAnnsRecord);

    // The record kept at the end of Bob's session: while it is appended.
    gStudentName = FixWidth("Bob", 21);
    gStudentNumber = 2;
    gClassNumber = 99;
    records::SetAppendHook(tryDeletion);
    KeepProgressRecord(kPracticeRecordKind, 3);
    records::SetAppendHook({});

    EXPECT_EQ(tried, 2);
    EXPECT_TRUE(busy) << "the other computer deleted the student while the records changed";
    EXPECT_TRUE(student.messages.empty());
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Ann", 1}, {"Bob", 2}}));
    EXPECT_EQ(readFile("RECORDS.DAT"), kAnnsRecord + gSessionRecords.at(0));
}
