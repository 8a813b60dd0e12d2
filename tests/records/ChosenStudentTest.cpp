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
#include <QRadioButton>

#include <map>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

using namespace records_test;
using platform::Confirmation;

namespace {

// What the other computer did between the list and the click.
enum class Meanwhile {
    // The baseline case. Every action does its work, and the files change only as that action
    // changes them.
    Nothing,
    DeletedAndNumberReused, // Bob deleted with his records; Dee added, who gets 2 and a record
    Renamed,                // Bob renamed Robert
    Lengthened,             // Bob renamed Bobbie: the name shown, then more letters
    // The list keeps at most 21 characters of a name. A name that fills all 21 places and then has
    // its last one changed still shows nearly the same, so only a check of the whole name can
    // catch it.
    LastLetterChanged,      // a name of 21 letters given another 21st letter
    Deleted,                // Bob deleted with his records
};

// Student 2 as the list shows him, and his name after a rename.
std::string bobsName(Meanwhile m)
{
    // Only LastLetterChanged uses the 21-letter name. Every other case lists student 2 as "Bob".
    return m == Meanwhile::LastLetterChanged ? "Bob Abernathy-Whitley" : "Bob";
}

// Empty for every case that renames nobody. The check of the files after a change relies on that
// emptiness to tell the renames from the deletions.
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

// Text for SCOPED_TRACE, so a failing case names what the other computer did.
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

// Text for SCOPED_TRACE, so a failing case names the action it took.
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

// Each test here writes STUDENTS.DAT and RECORDS.DAT itself. It acts through the program's
// windows, and answers their questions through the fixture's `student` interaction. Print jobs are
// caught by the recording printer.
class ChosenStudentTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // Set for every test. The tests that call ResetProgramState set it again right after the
        // reset.
        gRecordMode = 2;
        clock.date = QDate(2009, 3, 14);
        // Anything printed lands in `printer`, where printedLines reads it.
        platform::setPrinter(&printer);
    }

    void TearDown() override
    {
        // Unset before the fixture, and with it `printer`, goes away, so no printer pointer
        // outlives it.
        platform::setPrinter(nullptr);
        RecordsTest::TearDown();
    }

    // The other computer's change, made with the program's own file operations as its copy of
    // the program would make them.
    void otherComputer(Meanwhile meanwhile)
    {
        // The callback passed to the deletion takes student 2's records too. After it, the records
        // file holds neither of Bob's two records.
        const auto deleteBob = [] {
            ASSERT_TRUE(FileDeleteStudent(2, 1, [] { return DeleteRecords(2, 1); }).ok);
        };
        switch (meanwhile) {
        case Meanwhile::Nothing: break;
        // The number freed by the deletion must go to Dee. Otherwise this case would not test a
        // reused number at all, so the assertion stops it.
        case Meanwhile::DeletedAndNumberReused: {
            deleteBob();
            const AddResult dee = FileAddStudent("Dee");
            ASSERT_TRUE(dee.file.ok);
            ASSERT_EQ(dee.number, 2);
            // Number 2 gets a record again, now Dee's. An action that went by the number alone
            // would reach it.
            ASSERT_TRUE(records::AppendFixedRecord(RecordsFilePath(), kDeesRecord, 25).ok);
            break;
        }
        case Meanwhile::Renamed:
        case Meanwhile::Lengthened:
        case Meanwhile::LastLetterChanged:
            // Each of the three rename cases differs only in the new name given to number 2.
            ASSERT_TRUE(FileEditStudent(2, bobsNewName(meanwhile)).ok);
            break;
        case Meanwhile::Deleted: deleteBob(); break;
        }
    }

    // Takes each row's text and keeps only its first 21 characters, with trailing spaces cut. A
    // row "Bob" padded with spaces gives "Bob". A row whose first 21 characters are all spaces
    // gives npos + 1 = 0 characters, an empty name.
    template <class Window> static std::vector<std::string> listedNames(const Window& window)
    {
        std::vector<std::string> names;
        for (int row = 0; row < window.lstStudents->count(); ++row) {
            std::string text = platform::toBytes(window.lstStudents->item(row)->text());
            // find_last_not_of(' ', 20) looks no further than index 20. Anything after the 21st
            // character of a row is dropped.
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

    // Both the row index and the selected items must show no choice. The window counts as having
    // no student chosen only when both agree.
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

    // The next record list window shown: its caption, then its rows, into shown; Done closes it.
    void expectRecordList(std::vector<std::string>& shown)
    {
        student.then([&shown](QWidget* modal) {
            auto* list = qobject_cast<frmDisplay*>(modal);
            // Any other modal window in its place fails the case here.
            ASSERT_NE(list, nullptr) << "the record list window";
            shown = {list->windowTitle().toStdString()};
            const std::vector<std::string> rows = rowsOf(*list);
            shown.insert(shown.end(), rows.begin(), rows.end());
            list->cmdOK->click();
        });
    }

    // Reads column 0 of every row of the records list's model, as bytes.
    static std::vector<std::string> rowsOf(const frmDisplay& list)
    {
        std::vector<std::string> rows;
        const QAbstractItemModel& model = *list.lstRecords->model();
        for (int row = 0; row < model.rowCount(); ++row)
            rows.push_back(platform::toBytes(model.index(row, 0).data().toString()));
        return rows;
    }

    // The lines of the one job printed; none when nothing was.
    std::vector<std::string> printedLines() const
    {
        std::vector<std::string> lines;
        EXPECT_LE(printer.jobs.size(), 1u);
        if (!printer.jobs.empty())
            for (const auto& text : printer.jobs[0].texts)
                lines.push_back(platform::toBytes(text.text));
        return lines;
    }

    // Ann is number 1, Bob number 2 with two records, Cy number 3. These are the record files'
    // starting contents in most cases.
    const std::string kAnnsRecord = progress(1, "030109", "99", 4, 10, 9, 5);
    const std::string kBobsRecords =
        progress(2, "030209", "99", 6, 8, 4, 7) + progress(2, "030309", "98", 0, 5, 5, 9);
    const std::string kCysRecord = progress(3, "030409", "99", 12, 3, 1, 2);
    // Dee's record carries number 2, Bob's old number, under a date none of Bob's records has.
    const std::string kDeesRecord = progress(2, "031309", "99", 20, 6, 6, 4);
    testing_support::RecordingPrinter printer;
};

} // namespace

// Every action taken on Bob, chosen from a list, is run against every change the other computer
// can make between the list and the click.
TEST_F(ChosenStudentTest, TheStudentChosenFromAListIsTheStudentActedOn)
{
    const std::string records0 = kAnnsRecord + kBobsRecords + kCysRecord;
    // The refusal message is this paragraph, then the action's own sentence, then listAfresh. For
    // Delete it reads "...under the name shown.\n\nNothing was changed. The list now shows the
    // roster as it is."
    const std::string changed = "The class roster was changed meanwhile, on another computer or "
                                "in another window: the student chosen is no longer on it under "
                                "the name shown.\n\n";
    const std::string listAfresh = " The list now shows the roster as it is.";

    // Seven actions times six changes make 42 cases, each starting from freshly written files.
    for (Action action : {Action::Delete, Action::Edit, Action::Erase, Action::Display,
                          Action::Print, Action::Login, Action::KeepRecord})
        for (Meanwhile meanwhile :
             {Meanwhile::Nothing, Meanwhile::DeletedAndNumberReused, Meanwhile::Renamed,
              Meanwhile::Lengthened, Meanwhile::LastLetterChanged, Meanwhile::Deleted}) {
            SCOPED_TRACE(std::string(describe(action)) + ", " + describe(meanwhile));
            const std::string bob = bobsName(meanwhile);
            // The starting roster uses the name the list is meant to show. For LastLetterChanged
            // that is the 21-letter name.
            const std::string roster0 = roster({{"Ann", 1}, {bob, 2}, {"Cy", 3}});
            testing_support::ResetProgramState(); // nobody logged in, no session records
            // Set again, since ResetProgramState has just run.
            gRecordMode = 2;
            // Held for the whole iteration, and checked before any file is written in it.
            CaseFolder folder = caseFolder();
            ASSERT_TRUE(folder);
            student.messages.clear();
            student.confirmsAsked.clear();
            printer.jobs.clear();
            // Both files are written anew for each case, so no case sees what an earlier one
            // changed.
            writeFile("STUDENTS.DAT", roster0);
            writeFile("RECORDS.DAT", records0);

            // What the window's list shows when a message comes up.
            std::function<std::vector<std::string>()> listNow;
            // Left as "<no message>" when no message comes. A refusal that said nothing then fails
            // the comparison at 585 visibly.
            std::vector<std::string> shownAtMessage{"<no message>"};
            // Passes every exchange on to `student`, and looks at the window's list at each
            // message. The list's state at the moment of the message is then kept in
            // shownAtMessage.
            testing_support::WatchingAtMessages looking(student, [&] {
                if (listNow)
                    shownAtMessage = listNow();
            });
            platform::setInteraction(&looking);

            // This computer: the list shown, Bob chosen; the other computer's change; the click.
            std::vector<std::string> displayed; // the record list window's caption and rows
            std::vector<std::string> shownAfter;
            // Starts true and focusOnList starts false, so a case that never looks after the click
            // fails its checks rather than passing them.
            bool chosenAfter = true;
            bool focusOnList = false;
            // The window's buttons after the click, and as the window opens on the roster then.
            std::map<QString, bool> buttonsAfter, buttonsWanted;
            // The parameter is a const reference, so remove_cvref_t gives back the plain window
            // type. buttonsOnOpening can then build a fresh window of that kind. Its buttons
            // follow the roster as the other computer left it.
            const auto lookAfterTheClick = [&](const auto& window) {
                using Window = std::remove_cvref_t<decltype(window)>;
                shownAfter = listedNames(window);
                chosenAfter = !nothingChosen(window);
                focusOnList = window.focusWidget() == window.lstStudents;
                buttonsAfter = buttonsEnabled(window);
                buttonsWanted = buttonsOnOpening<Window>();
                listNow = nullptr;
            };
            // The teacher closes the message with Enter and presses Enter again: after a
            // refusal it reaches no button.
            const auto enterAgain = [&](QWidget& window) {
                // Only where a refusal is expected. A second confirmation asked at 567 would show
                // that this Enter reached a button.
                if (meanwhile != Meanwhile::Nothing)
                    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
            };
            std::string notDone;
            // The steps run in this order so the other computer's change falls between the choice
            // and the click. The answers are queued before the press that asks for them.
            if (action == Action::Delete || action == Action::Edit) {
                frmStudents window;
                window.Form_Load();
                listNow = [&window] { return listedNames(window); };
                chooseStudent(window, bob);
                otherComputer(meanwhile);
                if (action == Action::Delete) {
                    student.answerConfirm(Confirmation::Yes);
                    // cmdStudent[3] is Delete and cmdStudent[2] is Edit, matching the captions in
                    // describe.
                    pressByKeyboard(window.cmdStudent[3]);
                } else {
                    student.answerInput(QStringLiteral("Bobby"));
                    pressByKeyboard(window.cmdStudent[2]);
                }
                lookAfterTheClick(window);
                enterAgain(window);
                notDone = "Nothing was changed.";
            } else if (action == Action::Erase || action == Action::Display ||
                       action == Action::Print) {
                // The records window's three actions on the chosen student. cmdSelected[1]
                // displays, cmdSelected[2] prints and cmdSelected[3] erases.
                frmRecords window;
                window.Form_Load();
                listNow = [&window] { return listedNames(window); };
                chooseStudent(window, bob);
                otherComputer(meanwhile);
                if (action == Action::Erase) {
                    student.answerConfirm(Confirmation::Yes);
                    pressByKeyboard(window.cmdSelected[3]);
                    notDone = "No record was erased.";
                } else if (action == Action::Display) {
                    // Queued before the press. With no change made, the record list window opens
                    // and its caption and rows land in `displayed`.
                    expectRecordList(displayed);
                    pressByKeyboard(window.cmdSelected[1]);
                    student.steps.clear(); // no window where the roster changed
                    notDone = "No record was shown.";
                } else {
                    pressByKeyboard(window.cmdSelected[2]);
                    notDone = "Nothing was printed.";
                }
                lookAfterTheClick(window);
                enterAgain(window);
            } else {
                // The login window is filled with ReadStudents and FillStudentList rather than
                // Form_Load.
                frmLogin window;
                window.ReadStudents();
                window.FillStudentList();
                listNow = [&window] { return listedNames(window); };
                chooseStudent(window, bob);
                // For KeepRecord the login comes before the change. The session is then Bob's, and
                // the roster changes between his login and the keeping of his record.
                if (action == Action::KeepRecord) {
                    window.cmdLogin->click(); // the session starts, then the roster changes
                    ASSERT_EQ(gStudentNumber, 2);
                }
                otherComputer(meanwhile);
                // Looked at directly here rather than through lookAfterTheClick, since no buttons
                // are compared for the login window.
                if (action == Action::Login) {
                    pressByKeyboard(window.cmdLogin);
                    shownAfter = listedNames(window);
                    chosenAfter = !nothingChosen(window);
                    focusOnList = window.focusWidget() == window.lstStudents;
                    notDone = "Nobody was logged in.";
                } else {
                    // Four problems attempted and three correct, so the kept record has something
                    // to carry.
                    gProblemsAttempted = 4;
                    gProblemsCorrect = 3;
                    KeepProgressRecord(kPracticeRecordKind, 9);
                    // The record stays in the session's records whether or not the file takes it.
                    // This holds with and without a change by the other computer.
                    ASSERT_EQ(gSessionRecords.size(), 1u) << "kept in the session's records";
                }
                listNow = nullptr;
            }
            // Restored before `looking` goes out of scope at the end of this iteration.
            platform::setInteraction(&student);

            // Every case with a change by the other computer is checked here and then skips the
            // work checks below.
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
                // Delete and Erase ask their question once, at the click, before the change is
                // found. A second question would mean the Enter pressed again started the action
                // anew.
                EXPECT_EQ(student.confirmsAsked.size(),
                          action == Action::Delete || action == Action::Erase ? 1u : 0u)
                    << "Enter pressed again led to a question";
                EXPECT_EQ(student.messages.size(), 1u);
                const std::string message = student.messages.empty()
                                                ? "<no message>"
                                                : student.messages[0].text.toStdString();
                // The kept record is refused with a message naming the student who logged in. It
                // stays only in the session's records.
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
                    // The list must already show the roster afresh while the message is up, not
                    // only after it closes.
                    EXPECT_EQ(shownAtMessage, rosterNames())
                        << "the list is shown afresh by the time the message says so";
                    EXPECT_EQ(shownAfter, rosterNames());
                    EXPECT_FALSE(chosenAfter);
                    EXPECT_TRUE(focusOnList) << "the focus is on the list, to choose again";
                    // Login is left out of the button comparison; the login window is never built
                    // by lookAfterTheClick.
                    if (action != Action::Login) { // whose buttons are always enabled
                        EXPECT_EQ(buttonsAfter, buttonsWanted)
                            << "the buttons are as when the window opens with nothing chosen";
                    }
                }
                if (action == Action::Login || action == Action::KeepRecord) {
                    // A refused login leaves nobody logged in. After a kept record is refused, Bob
                    // stays logged in under his name at its 21-place width.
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
            // Edit renames Bob to the "Bobby" queued at 497, and keeps his number and records.
            case Action::Edit: wantRoster = roster({{"Ann", 1}, {"Bobby", 2}, {"Cy", 3}}); break;
            case Action::Erase: wantRecords = kAnnsRecord + kCysRecord; break;
            case Action::Display:
                ASSERT_EQ(displayed.size(), 3u) << "the caption and Bob's two records";
                EXPECT_EQ(displayed[0], "STUDENT RECORDS: Bob");
                // Every row must begin with "Bob " and its space, so a row of another name
                // beginning with "Bob" would not pass.
                for (size_t row = 1; row < displayed.size(); ++row)
                    EXPECT_EQ(displayed[row].substr(0, 4), "Bob ");
                break;
            case Action::Print: {
                const std::vector<std::string> lines = printedLines();
                ASSERT_EQ(lines.size(), 6u) << "the title, three heading lines, two rows";
                // The title is "STUDENT RECORDS: " followed by the name at 21 places, then 20
                // spaces and "Page 1". For "Bob" that is 3 letters, 21 - 3 = 18 spaces, then 20
                // more.
                EXPECT_EQ(lines[0], "STUDENT RECORDS: Bob" + std::string(18 + 20, ' ') + "Page 1");
                EXPECT_EQ(lines[4].substr(0, 4), "Bob ");
                EXPECT_EQ(lines[5].substr(0, 4), "Bob ");
                break;
            }
            case Action::Login:
                EXPECT_EQ(gStudentName, FixWidth("Bob", 21));
                EXPECT_EQ(gStudentNumber, 2);
                break;
            case Action::KeepRecord:
                // The kept record names student 2 with two digits, "02". It is appended at the end
                // of the records file.
                EXPECT_EQ(FieldAt(gSessionRecords.at(0), progress_record::kStudent), "02");
                wantRecords += gSessionRecords.at(0);
                break;
            }
            EXPECT_EQ(readFile("STUDENTS.DAT"), wantRoster);
            EXPECT_EQ(readFile("RECORDS.DAT"), wantRecords);
            // KeepRecord never fills shownAfter, and after a successful Login the list is not
            // compared.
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
    // Ann and Bob only, with Ann's record and Bob's two.
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}}));
    writeFile("RECORDS.DAT", kAnnsRecord + kBobsRecords);
    // Runs the other computer's deletion in a child process with no patience, so it gives up at
    // once when the roster is held. The child reports through its exit status: 0 when the deletion
    // found the roster busy. _exit ends the child without running the parent's exit handlers or
    // flushing its output.
    const auto otherComputersDeletion = [] {
        const pid_t child = ::fork();
        if (child == 0) {
            records::gLockPatience = std::chrono::milliseconds(0);
            ::_exit(FileDeleteStudent(2, 1).busy ? 0 : 1);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        // The deletion counts as refused only when the child exited normally with status 0.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    // Counts the tries. busy stays true only while every try was refused.
    int tried = 0;
    bool busy = true;
    const auto tryDeletion = [&] {
        ++tried;
        // Once a try was not refused, && short-circuits and later tries fork no child. tried still
        // counts them.
        busy = busy && otherComputersDeletion();
    };

    // Erase Records for Selected Student: while the records' new file is written.
    records::SetRewriteFaultHook([&](records::RewriteStep step) {
        // Of all rewrite steps, only TempFlushed starts a try. By then the new records file is
        // written and flushed but has not yet replaced the old one.
        if (step == records::RewriteStep::TempFlushed)
            tryDeletion();
        return false;
    });
    frmRecords records;
    records.Form_Load();
    chooseStudent(records, "Bob");
    student.answerConfirm(Confirmation::Yes);
    records.cmdSelected[3]->click();
    // Both hooks are cleared as soon as their action ends, so no later code runs a try.
    records::SetRewriteFaultHook({});
    // The erase went through: only Ann's record is left.
    EXPECT_EQ(readFile("RECORDS.DAT"), kAnnsRecord);

    // The record kept at the end of Bob's session: while it is appended.
    gStudentName = FixWidth("Bob", 21);
    gStudentNumber = 2;
    gClassNumber = 99;
    records::SetAppendHook(tryDeletion);
    KeepProgressRecord(kPracticeRecordKind, 3);
    records::SetAppendHook({});

    // Two tries means both hooks fired, once for the erase and once for the append.
    EXPECT_EQ(tried, 2);
    EXPECT_TRUE(busy) << "the other computer deleted the student while the records changed";
    EXPECT_TRUE(student.messages.empty());
    // Bob is still on the roster, since both deletions were refused. The records are Ann's and the
    // one kept at the end of his session.
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Ann", 1}, {"Bob", 2}}));
    EXPECT_EQ(readFile("RECORDS.DAT"), kAnnsRecord + gSessionRecords.at(0));
}

// What Display and Print give for the student chosen is what was read while the roster was held
// and found to name her: her records, named from that very reading, and nothing read again after.
// A hand or a tool that takes no lock (a teacher restoring a copy, a backup tool) can still take
// the roster's file away or put another in its place: here at the moment right after the check.
TEST_F(ChosenStudentTest, WhatIsShownOrPrintedIsWhatWasChecked)
{
    // Writes the new roster under another name and renames it over STUDENTS.DAT. A file the
    // program already has open stays the old one, while a fresh open by name finds the new one.
    const auto putInPlace = [this](const std::string& bytes) {
        writeFile("STUDENTS.NEW", bytes);
        ASSERT_EQ(std::rename(path("STUDENTS.NEW").c_str(), path("STUDENTS.DAT").c_str()), 0);
    };
    struct AfterTheCheck {
        const char* what;
        std::function<void()> act;
    };
    // "nothing" must come first. Its run fills checkedAlone, and every later case is compared with
    // it.
    const AfterTheCheck cases[] = {
        {"nothing", [] {}},
        {"STUDENTS.DAT moved away",
         [this] {
             ASSERT_EQ(std::rename(path("STUDENTS.DAT").c_str(), path("STUDENTS.OLD").c_str()),
                       0);
         }},
        {"a copy that gives number 2 to Robert put in its place",
         [&] { putInPlace(roster({{"Ann", 1}, {"Robert", 2}, {"Cy", 3}})); }},
        {"a copy without Bob put in its place",
         [&] { putInPlace(roster({{"Ann", 1}, {"Cy", 3}})); }},
    };
    for (const Action action : {Action::Display, Action::Print}) {
        // Emptied for each action, since Display and Print give different lines.
        std::vector<std::string> checkedAlone; // what nobody else acting gives
        for (const AfterTheCheck& after : cases) {
            SCOPED_TRACE(std::string(describe(action)) + ", after the check: " + after.what);
            CaseFolder folder = caseFolder();
            ASSERT_TRUE(folder);
            student.messages.clear();
            printer.jobs.clear();
            writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}, {"Cy", 3}}));
            writeFile("RECORDS.DAT", kAnnsRecord + kBobsRecords + kCysRecord);
            frmRecords window;
            window.Form_Load();
            chooseStudent(window, "Bob");
            int checks = 0;
            // Runs at the check that the roster names the chosen student. The case's act comes
            // right after it, before anything is shown or printed.
            SetStudentNamedHook([&] {
                ++checks;
                after.act();
            });
            std::vector<std::string> given;
            if (action == Action::Display) {
                expectRecordList(given);
                window.cmdSelected[1]->click();
            } else {
                window.cmdSelected[2]->click();
                given = printedLines();
            }
            SetStudentNamedHook({});
            // Exactly one check per action. A second reading of the roster would be a check the
            // act could change.
            EXPECT_EQ(checks, 1);
            EXPECT_TRUE(student.steps.empty()) << "the record list window opened";
            EXPECT_EQ(messageTexts(), action == Action::Print
                                          ? std::vector<QString>{"Turn printer on and align to "
                                                                 "top of page."}
                                          : std::vector<QString>{});
            // Only the first case, with nobody else acting, is checked line by line. Each later
            // case must give the same lines byte for byte.
            if (checkedAlone.empty()) {
                // Bob's two records, under his name.
                ASSERT_EQ(given.size(), action == Action::Display ? 3u : 6u);
                EXPECT_EQ(given[0], action == Action::Display
                                        ? "STUDENT RECORDS: Bob"
                                        : "STUDENT RECORDS: Bob" + std::string(18 + 20, ' ') +
                                              "Page 1");
                for (size_t row = given.size() - 2; row < given.size(); ++row)
                    EXPECT_EQ(given[row].substr(0, 4), "Bob ");
                checkedAlone = given;
            } else {
                EXPECT_EQ(given, checkedAlone) << "what was read while the roster named Bob";
            }
        }
    }
}

// The record list window of a chosen student keeps to her: a sort asked for there reads the
// records by her number again, and only while the roster still lists her. Where it no longer
// does, or a file cannot be read, the window shows none of the number's records and closes, and
// the records window says why, with the focus on its list.
TEST_F(ChosenStudentTest, ASortInTheChosenStudentsWindowReadsOnlyWhileTheRosterListsHer)
{
    // After the record list window opens: nothing else happens, the other computer changes the
    // roster, or a file becomes unreadable.
    enum class Then { Nothing, Meanwhile, Unreadable };
    struct Case {
        const char* what;
        Then then;
        Meanwhile meanwhile = Meanwhile::Nothing;
        const char* unreadable = ""; // the file made unreadable
        const char* said = "";       // the first paragraph of the message then
    };
    const Case cases[] = {
        {"nobody else acting", Then::Nothing},
        {"Bob deleted and Dee given number 2", Then::Meanwhile,
         Meanwhile::DeletedAndNumberReused},
        {"Bob renamed", Then::Meanwhile, Meanwhile::Renamed},
        {"STUDENTS.DAT unreadable", Then::Unreadable, Meanwhile::Nothing, "STUDENTS.DAT",
         "The class roster could not be read, so the records were not sorted, and their window "
         "was closed."},
        {"RECORDS.DAT unreadable", Then::Unreadable, Meanwhile::Nothing, "RECORDS.DAT",
         "The student records could not be read, so they were not sorted, and their window was "
         "closed."},
    };
    // Puts a folder in the file's place under the same name, so reading it as a file fails.
    const auto unreadable = [this](const std::string& name) {
        ASSERT_TRUE(QFile::remove(QString::fromStdString(path(name))));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path(name))));
    };
    // Two ways to ask for a sort: optSortDir[2] (traced as "Decreasing") and optSort[4] (traced as
    // "Lesson"). Each is run against every case.
    for (const bool byDirection : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (byDirection ? ", Decreasing" : ", Lesson"));
            CaseFolder folder = caseFolder();
            ASSERT_TRUE(folder);
            student.messages.clear();
            writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}, {"Cy", 3}}));
            writeFile("RECORDS.DAT", kAnnsRecord + kBobsRecords + kCysRecord);
            frmRecords window;
            window.Form_Load();
            chooseStudent(window, "Bob");

            bool openAfter = true;
            std::vector<std::string> rowsBefore, rowsAfter;
            // Runs while the record list window is modal. It notes Bob's rows, makes the case's
            // change and asks for the sort. It then notes whether the window is still open and
            // what it shows, and presses Done only if it is still open.
            student.then([&](QWidget* modal) {
                auto* list = qobject_cast<frmDisplay*>(modal);
                ASSERT_NE(list, nullptr) << "the record list window";
                rowsBefore = rowsOf(*list);
                switch (c.then) {
                case Then::Nothing: break;
                case Then::Meanwhile: otherComputer(c.meanwhile); break;
                case Then::Unreadable: unreadable(c.unreadable); break;
                }
                (byDirection ? list->optSortDir[2] : list->optSort[4])->click();
                openAfter = list->isVisible();
                rowsAfter = rowsOf(*list);
                if (openAfter)
                    list->cmdOK->click();
            });
            pressByKeyboard(window.cmdSelected[1]);
            ASSERT_TRUE(student.steps.empty()) << "the record list window opened";
            // Before any change the window showed Bob's two records.
            ASSERT_EQ(rowsBefore.size(), 2u);

            if (c.then == Then::Nothing) {
                EXPECT_TRUE(openAfter);
                EXPECT_EQ(rowsAfter.size(), 2u);
                for (const std::string& row : rowsAfter)
                    EXPECT_EQ(row.substr(0, 4), "Bob ");
                // The sort asked for is taken: field 4 for optSort[4], or direction 2 for
                // optSortDir[2], with the other left as it was.
                EXPECT_EQ(gSortField, byDirection ? 3 : 4);
                EXPECT_EQ(gSortDirection, byDirection ? 2 : 1);
                EXPECT_TRUE(student.messages.empty());
                continue;
            }
            EXPECT_FALSE(openAfter) << "the window closed itself";
            EXPECT_TRUE(rowsAfter.empty()) << "none of the number's records stayed in sight";
            // Field 3 and direction 1 are what the Nothing case leaves unasked, so these values
            // show the sort was not taken.
            EXPECT_EQ(gSortField, 3) << "the sort was not taken";
            EXPECT_EQ(gSortDirection, 1) << "the sort was not taken";
            // The focus goes back to the records window's list, where the teacher can choose
            // again.
            EXPECT_EQ(window.focusWidget(), window.lstStudents);
            ASSERT_EQ(student.messages.size(), 1u);
            const QString message = student.messages[0].text;
            switch (c.then) {
            case Then::Nothing: break;
            case Then::Meanwhile:
                EXPECT_EQ(message,
                          RosterChangedText("The records were not sorted, and their window was "
                                            "closed."));
                // The records window lists the roster afresh, with nothing chosen and its buttons
                // as when it opens.
                EXPECT_EQ(listedNames(window), rosterNames());
                EXPECT_TRUE(nothingChosen(window));
                EXPECT_EQ(buttonsEnabled(window), buttonsOnOpening<frmRecords>());
                break;
            case Then::Unreadable:
                // The message starts with its own paragraph and names the file that could not be
                // read.
                EXPECT_TRUE(message.startsWith(QString(c.said) + "\n\n")) << message.toStdString();
                EXPECT_TRUE(message.contains(QString(c.unreadable))) << message.toStdString();
                break;
            }
        }
}

// When the class roster or the records cannot be read, Display, Print and Erase for the student
// chosen say which, and nothing is shown, printed or erased. The focus is then on the list: the
// teacher who closes the message with Enter and presses Enter again starts nothing.
TEST_F(ChosenStudentTest, EachRefusalNamesWhatCouldNotBeRead)
{
    struct Case {
        Action action;
        const char* unreadable;
        const char* said;
    };
    // For each of the three actions, one case per file made unreadable.
    const Case cases[] = {
        {Action::Display, "STUDENTS.DAT",
         "The class roster could not be read, so no record was shown."},
        {Action::Display, "RECORDS.DAT", "The student records could not be read."},
        {Action::Print, "STUDENTS.DAT",
         "The class roster could not be read, so nothing was printed."},
        {Action::Print, "RECORDS.DAT",
         "The student records could not be read, so nothing was printed."},
        {Action::Erase, "STUDENTS.DAT",
         "The class roster could not be read, so no record was erased."},
        {Action::Erase, "RECORDS.DAT", "The student's records could not be erased."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(describe(c.action)) + ", " + c.unreadable + " unreadable");
        CaseFolder folder = caseFolder();
        ASSERT_TRUE(folder);
        student.messages.clear();
        student.confirmsAsked.clear();
        printer.jobs.clear();
        const std::string roster0 = roster({{"Ann", 1}, {"Bob", 2}, {"Cy", 3}});
        const std::string records0 = kAnnsRecord + kBobsRecords + kCysRecord;
        writeFile("STUDENTS.DAT", roster0);
        writeFile("RECORDS.DAT", records0);
        frmRecords window;
        window.Form_Load();
        chooseStudent(window, "Bob");
        // The real file is kept aside under ".KEPT", and a folder of the same name takes its place
        // until the end of the case.
        const QString unreadable = QString::fromStdString(path(c.unreadable));
        ASSERT_TRUE(QFile::rename(unreadable, unreadable + ".KEPT"));
        ASSERT_TRUE(QDir().mkpath(unreadable));

        // The record list handler and a Yes answer are queued whatever the action is. Leftovers
        // are cleared after the second Enter.
        std::vector<std::string> displayed;
        expectRecordList(displayed);
        student.answerConfirm(Confirmation::Yes);
        // cmdSelected[1] is Display, cmdSelected[2] is Print and cmdSelected[3] is Erase.
        const int button = c.action == Action::Display ? 1 : c.action == Action::Print ? 2 : 3;
        pressByKeyboard(window.cmdSelected[button]);
        EXPECT_EQ(window.focusWidget(), window.lstStudents);
        // Presses Enter a second time on whatever holds the focus, which must be the list, so
        // nothing starts.
        QTest::keyClick(window.focusWidget(), Qt::Key_Return); // Enter again
        student.steps.clear();
        student.confirmations.clear();

        EXPECT_TRUE(displayed.empty()) << "no record list window";
        EXPECT_TRUE(printer.jobs.empty()) << "nothing printed";
        // Only Erase asks its question, once at the click. The second Enter asks nothing.
        EXPECT_EQ(student.confirmsAsked.size(), c.action == Action::Erase ? 1u : 0u);
        ASSERT_EQ(student.messages.size(), 1u);
        const QString message = student.messages[0].text;
        EXPECT_TRUE(message.startsWith(QString(c.said) + "\n\n")) << message.toStdString();
        EXPECT_TRUE(message.contains(QString(c.unreadable))) << message.toStdString();

        // The folder is removed and the kept file put back. Both files must then be byte for byte
        // as they were written.
        ASSERT_TRUE(QDir(unreadable).removeRecursively());
        ASSERT_TRUE(QFile::rename(unreadable + ".KEPT", unreadable));
        EXPECT_EQ(readFile("STUDENTS.DAT"), roster0);
        EXPECT_EQ(readFile("RECORDS.DAT"), records0);
    }
}

// A roster mended by hand, or damaged, may give one number to two students. It is taken as it
// stands: whichever of them is chosen, in whichever order the file holds them, every action
// finds her, and "changed meanwhile" is never said. A progress record carries only the number,
// so the number's records are both students': Display and Print show them (named as the record
// list names them: by the first record of the number), and Erase and Delete never take them
// while the other student holds the number.
TEST_F(ChosenStudentTest, ARosterThatGivesOneNumberTwiceIsTakenAsItStands)
{
    // 2 × 2 × 6 = 24 cases: the roster order, the student chosen, and the action.
    const std::string records0 = kAnnsRecord + kBobsRecords + kCysRecord; // 2 is Bea's and Cy's
    for (const bool beaFirst : {true, false})
        for (const std::string chosen : {"Bea", "Cy"})
            for (const Action action : {Action::Display, Action::Print, Action::Erase,
                                        Action::Edit, Action::Delete, Action::Login}) {
                const std::string other = chosen == "Bea" ? "Cy" : "Bea";
                const std::string first = beaFirst ? "Bea" : "Cy";
                SCOPED_TRACE(std::string(describe(action)) + ", " + chosen + ", " + first +
                             " first");
                // Builds the roster with Bea and Cy both at number 2, in the order the case gives,
                // between Ann and Dan. An empty name leaves its line out, which is how an expected
                // roster after a deletion is written.
                const auto rosterWith = [&](const std::string& bea, const std::string& cy) {
                    std::vector<std::pair<std::string, int>> students{{"Ann", 1}};
                    for (const std::string& name : beaFirst ? std::vector{bea, cy}
                                                            : std::vector{cy, bea})
                        if (!name.empty())
                            students.push_back({name, 2});
                    students.push_back({"Dan", 3});
                    return roster(students);
                };
                // Dan holds number 3 here, so Cy's old record under number 3 is Dan's. Cy, at
                // number 2, shares Bob's two old records with Bea.
                const std::string roster0 = rosterWith("Bea", "Cy");
                testing_support::ResetProgramState();
                gRecordMode = 2;
                CaseFolder folder = caseFolder();
                ASSERT_TRUE(folder);
                student.messages.clear();
                printer.jobs.clear();
                writeFile("STUDENTS.DAT", roster0);
                writeFile("RECORDS.DAT", records0);

                std::string wantRoster = roster0;
                std::string wantRecords = records0;
                std::vector<QString> wantMessages;
                // The paragraph that explains why Erase and Delete leave the number's records
                // alone.
                const QString shared =
                    QString::fromStdString(other + " has number 2 too, and a progress record "
                                                   "carries only its student's number, so " +
                                           chosen + "'s records cannot be told apart from " +
                                           other + "'s.");
                // The record list names number 2's records by the first student holding it in the
                // file, not by the student chosen.
                const std::string firstField = FixWidth(first, 21);
                switch (action) {
                case Action::Display: {
                    frmRecords window;
                    window.Form_Load();
                    chooseStudent(window, chosen);
                    std::vector<std::string> displayed;
                    expectRecordList(displayed);
                    window.cmdSelected[1]->click();
                    ASSERT_EQ(displayed.size(), 3u) << "the caption and number 2's records";
                    // The caption names the student chosen, while the rows name the first one in
                    // the file. Only each row's first 18 characters are compared.
                    EXPECT_EQ(displayed[0], "STUDENT RECORDS: " + chosen);
                    EXPECT_EQ(displayed[1].substr(0, 18), firstField.substr(0, 18));
                    EXPECT_EQ(displayed[2].substr(0, 18), firstField.substr(0, 18));
                    break;
                }
                case Action::Print: {
                    frmRecords window;
                    window.Form_Load();
                    chooseStudent(window, chosen);
                    window.cmdSelected[2]->click();
                    const std::vector<std::string> lines = printedLines();
                    ASSERT_EQ(lines.size(), 6u) << "the title, three heading lines, two rows";
                    // Unlike Display's caption, the printed title names the first student in the
                    // file, at 21 places.
                    EXPECT_EQ(lines[0],
                              "STUDENT RECORDS: " + firstField + std::string(20, ' ') + "Page 1");
                    // 22 characters: the 21-place name and the space after it.
                    EXPECT_EQ(lines[4].substr(0, 22), firstField + " ");
                    EXPECT_EQ(lines[5].substr(0, 22), firstField + " ");
                    wantMessages = {"Turn printer on and align to top of page."};
                    break;
                }
                case Action::Erase: {
                    frmRecords window;
                    window.Form_Load();
                    chooseStudent(window, chosen);
                    student.answerConfirm(Confirmation::Yes);
                    pressByKeyboard(window.cmdSelected[3]);
                    EXPECT_EQ(window.focusWidget(), window.lstStudents);
                    // Erase refuses and says why, so the records stay as they were; the focus goes
                    // back to the list.
                    wantMessages = {"No record was erased.\n\n" + shared};
                    break;
                }
                case Action::Edit:
                case Action::Delete: {
                    frmStudents window;
                    window.Form_Load();
                    chooseStudent(window, chosen);
                    if (action == Action::Edit) {
                        student.answerInput(QStringLiteral("Bee"));
                        window.cmdStudent[2]->click();
                        // Only the chosen student's line is renamed to "Bee". The other line with
                        // number 2 keeps its name.
                        wantRoster = chosen == "Bea" ? rosterWith("Bee", "Cy")
                                                     : rosterWith("Bea", "Bee");
                    } else {
                        student.answerConfirm(Confirmation::Yes);
                        window.cmdStudent[3]->click();
                        // Only the chosen student's line goes. The number's records stay, and the
                        // message says why.
                        wantRoster = chosen == "Bea" ? rosterWith("", "Cy") : rosterWith("Bea", "");
                        wantMessages = {QString::fromStdString(
                                            chosen + " was taken off the roster, but the progress "
                                                     "records of student number 2 were kept.\n\n") +
                                        shared};
                    }
                    break;
                }
                case Action::Login: {
                    frmLogin window;
                    window.ReadStudents();
                    window.FillStudentList();
                    chooseStudent(window, chosen);
                    window.cmdLogin->click();
                    // The login takes the student chosen, with number 2, and asks nothing.
                    EXPECT_EQ(gStudentName, FixWidth(chosen, 21));
                    EXPECT_EQ(gStudentNumber, 2);
                    break;
                }
                default: break;
                }
                // Every handler queued must have been taken by a window. They are cleared anyway,
                // so none carries into the next case.
                EXPECT_TRUE(student.steps.empty());
                student.steps.clear();
                // Print's prompt and the refusals are the only messages any of these actions may
                // show.
                EXPECT_EQ(messageTexts(), wantMessages);
                EXPECT_EQ(readFile("STUDENTS.DAT"), wantRoster);
                EXPECT_EQ(readFile("RECORDS.DAT"), wantRecords);
            }
}

// The same entry twice (one name, one number) is one student listed twice: nobody else holds the
// number, so Edit renames both lines, and Delete and Erase take the number's records.
TEST_F(ChosenStudentTest, TheSameEntryTwiceIsOneStudent)
{
    // Bea is listed twice under number 2, and nobody else holds that number. Bob's two old records
    // are hers.
    const std::string roster0 = roster({{"Ann", 1}, {"Bea", 2}, {"Bea", 2}, {"Cy", 3}});
    const std::string records0 = kAnnsRecord + kBobsRecords + kCysRecord;
    struct Case {
        Action action;
        std::string roster, records;
    };
    // Edit renames both lines. Delete takes both lines and the number's records. Erase takes the
    // records and leaves the roster.
    const Case cases[] = {
        {Action::Edit, roster({{"Ann", 1}, {"Bee", 2}, {"Bee", 2}, {"Cy", 3}}), records0},
        {Action::Delete, roster({{"Ann", 1}, {"Cy", 3}}), kAnnsRecord + kCysRecord},
        {Action::Erase, roster0, kAnnsRecord + kCysRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.action));
        CaseFolder folder = caseFolder();
        ASSERT_TRUE(folder);
        student.messages.clear();
        writeFile("STUDENTS.DAT", roster0);
        writeFile("RECORDS.DAT", records0);
        // Both answers are queued for every case, and whatever the action did not take is cleared
        // after it.
        student.answerInput(QStringLiteral("Bee"));
        student.answerConfirm(Confirmation::Yes);
        if (c.action == Action::Erase) {
            frmRecords window;
            window.Form_Load();
            chooseStudent(window, "Bea");
            window.cmdSelected[3]->click();
        } else {
            frmStudents window;
            window.Form_Load();
            chooseStudent(window, "Bea");
            // cmdStudent[2] is Edit and cmdStudent[3] is Delete.
            window.cmdStudent[c.action == Action::Edit ? 2 : 3]->click();
        }
        student.inputs.clear();
        student.confirmations.clear();
        // No message at all, unlike a number shared by two different students.
        EXPECT_EQ(messageTexts(), std::vector<QString>{});
        EXPECT_EQ(readFile("STUDENTS.DAT"), c.roster);
        EXPECT_EQ(readFile("RECORDS.DAT"), c.records);
    }
}
