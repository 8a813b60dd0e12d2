#include "RecordsFixture.h"
#include "SharedFolder.h"

#include "recordfiles/RecordText.h"
#include "records/RosterWindow.h"
#include "shell/Windows.h"

#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "support/HardLinkProtection.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <unistd.h>

using namespace records_test;
using platform::Confirmation;

namespace {

class RosterWindowTest : public RecordsTest {
protected:
    // The states of Add, Edit, Delete and Erase All, as "1" (on) and "0" (off).
    static std::string buttons(const frmStudents& window)
    {
        std::string states;
        for (int index = 1; index <= 4; ++index)
            states += window.cmdStudent[index]->isEnabled() ? '1' : '0';
        return states;
    }

    static std::vector<std::string> listedNames(const frmStudents& window)
    {
        std::vector<std::string> names;
        for (int row = 0; row < window.lstStudents->count(); ++row) {
            std::string text = platform::toBytes(window.lstStudents->item(row)->text());
            names.push_back(text.substr(0, text.find_last_not_of(' ', 20) + 1));
            EXPECT_EQ(text, window.entries()[static_cast<size_t>(row)]);
        }
        return names;
    }

    // What a typed name comes to.
    enum class Outcome { Stored, Refused, TakenAsNoName };

    // Types the name into Add a Student on a roster of Bob alone, then into Edit Student Name
    // with Bob chosen, and checks the outcome of each: stored as `detail` (the name field's
    // bytes before padding), refused with `detail` as the reason both messages begin with, or
    // taken as no name as when nothing is typed (no message, nothing stored, the choice stays).
    void expectTypedName(const QString& typed, Outcome outcome, const std::string& detail)
    {
        SCOPED_TRACE(typed.toStdString());
        student.messages.clear();
        const std::string before = roster({{"Bob", 1}});
        writeFile("STUDENTS.DAT", before);
        frmStudents window;
        window.Form_Load();
        student.answerInput(typed);
        window.cmdStudent[1]->click();
        const std::string afterAdd = readFile("STUDENTS.DAT");
        chooseStudent(window, "Bob");
        student.answerInput(typed);
        window.cmdStudent[2]->click();
        std::vector<std::string> texts;
        for (const testing_support::ShownMessage& message : student.messages)
            texts.push_back(message.text.toStdString());
        switch (outcome) {
        case Outcome::Stored:
            EXPECT_EQ(afterAdd, roster({{"Bob", 1}, {detail, 2}}));
            EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{detail, 1}, {detail, 2}}));
            EXPECT_EQ(texts, std::vector<std::string>{});
            break;
        case Outcome::Refused:
            EXPECT_EQ(afterAdd, before);
            EXPECT_EQ(readFile("STUDENTS.DAT"), before);
            EXPECT_EQ(texts, (std::vector<std::string>{detail + "The student was not added.",
                                                       detail + "The name was not changed."}));
            break;
        case Outcome::TakenAsNoName:
            EXPECT_EQ(afterAdd, before);
            EXPECT_EQ(readFile("STUDENTS.DAT"), before);
            EXPECT_EQ(texts, std::vector<std::string>{});
            EXPECT_EQ(window.selectedEntry().substr(0, 3), "Bob");
            EXPECT_EQ(buttons(window), "1111");
            break;
        }
    }

    // The reason given for a character the records cannot hold, named as `shown`.
    static std::string outsideTheRecords(const std::string& shown)
    {
        return "A student's name cannot contain " + shown +
               ": the student list holds only the letters and signs of Western European "
               "languages.\n\n";
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(RosterWindowTest, LooksAsDesigned)
{
    frmStudents window;
    EXPECT_EQ(window.objectName(), "frmStudents");
    EXPECT_EQ(window.windowTitle(), "Managing Student Names");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(49, 173, 206));
    EXPECT_EQ(window.Label1[1]->text(), "Student List");
    EXPECT_EQ(window.cmdStudent[1]->text(), "Add a Student");
    EXPECT_EQ(window.cmdStudent[2]->text(), "Edit Student Name");
    EXPECT_EQ(window.cmdStudent[3]->text(), "Delete a Student");
    EXPECT_EQ(window.cmdStudent[4]->text(), "Erase All Students");
    EXPECT_EQ(window.cmdMenu->text(), "Return to Menu");
    // Add and Edit on the left, Delete and Erase All on the right; Return to Menu centred below.
    EXPECT_EQ(window.cmdStudent[1]->x(), window.cmdStudent[2]->x());
    EXPECT_LT(window.cmdStudent[1]->x(), window.cmdStudent[3]->x());
    EXPECT_EQ(window.cmdStudent[1]->y(), window.cmdStudent[3]->y());
    EXPECT_LT(window.cmdStudent[1]->y(), window.cmdStudent[2]->y());
    EXPECT_EQ(window.cmdStudent[2]->y(), window.cmdStudent[4]->y());
    EXPECT_GT(window.cmdMenu->y(), window.cmdStudent[4]->y());
    EXPECT_EQ(window.cmdMenu->geometry().center().x(), window.rect().center().x());
    EXPECT_GT(window.lstStudents->y(), window.Label1[1]->y());
    EXPECT_EQ(window.lstStudents->font().family(), platform::fontFamilyFor("Courier New"));
    EXPECT_TRUE(window.lstStudents->font().bold());
}

TEST_F(RosterWindowTest, AnEmptyRosterOffersOnlyAdd)
{
    frmStudents window;
    window.Form_Load();
    EXPECT_EQ(window.lstStudents->count(), 0);
    EXPECT_EQ(buttons(window), "1000");
}

TEST_F(RosterWindowTest, AddingKeepsLeadingBlanksAndRebuildsTheListUnselected)
{
    frmStudents window;
    window.Form_Load();
    student.answerInput(QString("  Lee"));
    window.cmdStudent[1]->click();
    EXPECT_EQ(readFile("STUDENTS.DAT"), MakeStudentRecord("  Lee", 1));
    EXPECT_EQ(listedNames(window), Names{"  Lee"});
    EXPECT_EQ(window.lstStudents->selectedItems().size(), 0);
    EXPECT_EQ(buttons(window), "1001");

    for (std::optional<QString> nothing :
         {std::optional<QString>(QString("   ")), std::optional<QString>(QString()),
          std::optional<QString>()}) {
        student.answerInput(nothing);
        window.cmdStudent[1]->click();
    }
    EXPECT_EQ(readFile("STUDENTS.DAT"), MakeStudentRecord("  Lee", 1));
    EXPECT_TRUE(student.messages.empty());
}

TEST_F(RosterWindowTest, TheListIsAlphabeticalWhateverTheFileOrder)
{
    writeFile("STUDENTS.DAT",
              roster({{"Zoe", 1}, {"bob", 2}, {"Adam", 3}, {"Al", 4}, {"adam", 5}}));
    frmStudents window;
    window.Form_Load();
    EXPECT_EQ(listedNames(window), (Names{"Adam", "adam", "Al", "bob", "Zoe"}));
    EXPECT_EQ(buttons(window), "1001");
    EXPECT_EQ(window.entries()[0].size(), 123u);
}

// É goes among the E's and Ñ among the N's, not after Z as their codes would put them.
TEST_F(RosterWindowTest, AccentedNamesAreListedWithTheirBaseLetter)
{
    const auto bytes = [](const char* utf8) { return platform::toBytes(QString::fromUtf8(utf8)); };
    const std::string elodie = bytes("\xC3\x89lodie"), smallElodie = bytes("\xC3\xA9lodie"),
                      nandu = bytes("\xC3\x91" "and\xC3\xBA P\xC3\xA9rez");
    writeFile("STUDENTS.DAT", roster({{"Zoe Adams", 1},
                                      {elodie, 2},
                                      {"Nora", 3},
                                      {nandu, 4},
                                      {"Adams", 5},
                                      {smallElodie, 6},
                                      {"Emma", 7}}));
    frmStudents window;
    window.Form_Load();
    EXPECT_EQ(listedNames(window),
              (Names{"Adams", elodie, smallElodie, "Emma", nandu, "Nora", "Zoe Adams"}));
}

TEST_F(RosterWindowTest, ChoosingAStudentEnablesEveryButton)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}}));
    frmStudents window;
    window.Form_Load();
    window.show();
    QRect bob = window.lstStudents->visualItemRect(window.lstStudents->item(1));
    QTest::mouseClick(window.lstStudents->viewport(), Qt::LeftButton, {}, bob.center());
    EXPECT_EQ(window.selectedEntry().substr(0, 3), "Bob");
    EXPECT_EQ(buttons(window), "1111");
    window.hide();
}

TEST_F(RosterWindowTest, EditAndDeleteWithNobodyChosenSayWhatToDo)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    frmStudents window;
    window.Form_Load();
    window.EditStudent();
    window.DeleteStudent();
    ASSERT_EQ(student.messages.size(), 2u);
    EXPECT_EQ(student.messages[0].text, "You must select a student from the class roster.");
    EXPECT_EQ(student.messages[0].title, "");
    EXPECT_EQ(student.messages[1].text,
              "You must select a student to delete from the class roster.");
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Ann", 1}}));
}

TEST_F(RosterWindowTest, EditRenamesTheChosenStudent)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 12}}));
    frmStudents window;
    window.Form_Load();
    chooseStudent(window, "Bob");

    // Nothing typed: nothing changes and the choice stays.
    student.answerInput(QString(" "));
    window.cmdStudent[2]->click();
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Ann", 1}, {"Bob", 12}}));
    EXPECT_EQ(window.selectedEntry().substr(0, 3), "Bob");
    EXPECT_EQ(buttons(window), "1111");

    student.answerInput(QString("Robert"));
    window.cmdStudent[2]->click();
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Ann", 1}, {"Robert", 12}}));
    EXPECT_EQ(listedNames(window), (Names{"Ann", "Robert"}));
    EXPECT_EQ(buttons(window), "1001");
}

TEST_F(RosterWindowTest, DeleteAsksWithThePaddedNameAndActsOnlyOnYes)
{
    const std::string records = progress(3, "010101", "99", 1, 1, 1, 1) +
                                progress(1, "010101", "99", 2, 1, 1, 1) +
                                progress(3, "010201", "98", 0, 5, 5, 9);
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Cy", 3}}));
    writeFile("RECORDS.DAT", records);
    frmStudents window;
    window.Form_Load();

    for (Confirmation answer : {Confirmation::No, Confirmation::Cancel}) {
        chooseStudent(window, "Cy");
        student.answerConfirm(answer);
        window.cmdStudent[3]->click();
        EXPECT_EQ(readFile("RECORDS.DAT"), records);
        EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Ann", 1}, {"Cy", 3}}));
        EXPECT_EQ(window.selectedEntry(), "");
        EXPECT_EQ(buttons(window), "1001");
    }
    ASSERT_EQ(student.confirmsAsked.size(), 2u);
    EXPECT_EQ(student.confirmsAsked[0].text,
              QString("Are you sure you want to delete this student?\n\nCy") + QString(19, ' '));
    EXPECT_EQ(student.confirmsAsked[0].title, "");

    chooseStudent(window, "Cy");
    student.answerConfirm(Confirmation::Yes);
    window.cmdStudent[3]->click();
    EXPECT_EQ(readFile("RECORDS.DAT"), progress(1, "010101", "99", 2, 1, 1, 1));
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Ann", 1}}));
    EXPECT_EQ(listedNames(window), Names{"Ann"});
    EXPECT_EQ(buttons(window), "1001");
}

TEST_F(RosterWindowTest, AStudentWhoseRecordsCannotBeRemovedStaysOnTheRoster)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    writeFile("RECORDS.DAT", progress(1, "010101", "99", 2, 1, 1, 1));
    // The roster's new file is written first, then the records' new file, which fails.
    int written = 0;
    records::SetRewriteFaultHook([&](records::RewriteStep step) {
        return step == records::RewriteStep::TempWritten && ++written == 2;
    });
    frmStudents window;
    window.Form_Load();
    chooseStudent(window, "Ann");
    student.answerConfirm(Confirmation::Yes);
    window.cmdStudent[3]->click();
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Ann", 1}}));
    EXPECT_EQ(readFile("RECORDS.DAT"), progress(1, "010101", "99", 2, 1, 1, 1));
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_TRUE(student.messages[0].text.startsWith(
        "The student's progress records could not be removed, so the student was not deleted."))
        << student.messages[0].text.toStdString();
    EXPECT_TRUE(student.messages[0].text.contains("RECORDS.TMP"));
    EXPECT_FALSE(exists("STUDENTS.TMP")) << "the roster's new file is removed";
}

// Delete a Student and Erase All Students erase the progress records before the roster, but only
// once the roster has passed every check of its own change: a roster that may not be changed
// costs no record, and says why. When the roster's change fails after the records went, the
// message says so. A deletion that removes no record does not need to change RECORDS.DAT.
TEST_F(RosterWindowTest, ADeletionChangesNothingUnlessBothFilesCanBeChanged)
{
    const std::string students = roster({{"Ann", 1}, {"Cy", 3}, {"Di", 4}});
    const std::string records = progress(3, "010101", "99", 2, 5, 4, 3) +
                                progress(1, "010101", "99", 2, 1, 1, 1) +
                                progress(3, "010201", "99", 7, 2, 2, 1);
    const std::string withoutCy = progress(1, "010101", "99", 2, 1, 1, 1);
    const QString kept = "The student could not be deleted, so the student's progress records "
                         "were kept.\n\n";
    const QString allKept =
        "The students could not be erased, so the progress records were kept.\n\n";
    const QString appendOnly = "The file %1 may only be added to (it is append-only): no record "
                               "in it may be changed or removed. The file was not changed.";
    const QString immutable =
        "%1:\nOperation not permitted.\n\nThe file may not be changed at all (it is immutable).";
    const QString severalNames = "The file %1 has more than one name (a hard link). This system";
    struct Case {
        const char* what;
        const char* chosen; // Delete a Student for that student, or Erase All Students when null
        // Sets the files up, keeping what must last until the click in `held`; false when this
        // system cannot.
        std::function<bool(std::vector<std::shared_ptr<void>>& held)> set;
        std::string recordsAfter, studentsAfter;
        QString message; // the start of the one message (%1: STUDENTS.DAT), or none when empty
    };
    const auto attribute = [this](const char* file, int which) {
        return [this, file, which](std::vector<std::shared_ptr<void>>& held) {
            auto set = std::make_shared<AttributeSet>(path(file), which);
            held.push_back(set);
            return static_cast<bool>(*set);
        };
    };
    // Another program puts a copy of the roster in its place at the nth time a rewrite reaches
    // the step: the roster's rewrite then finds the file it locked replaced.
    int steps = 0;
    const auto rosterReplacedAt = [this, &steps](records::RewriteStep at, int nth) {
        return [this, &steps, at, nth](auto&) {
            records::SetRewriteFaultHook([this, &steps, at, nth](records::RewriteStep step) {
                if (step == at && ++steps == nth) {
                    writeFile("OTHER", readFile("STUDENTS.DAT"));
                    EXPECT_EQ(::rename(path("OTHER").c_str(), path("STUDENTS.DAT").c_str()), 0);
                }
                return false;
            });
            return true;
        };
    };
    const Case cases[] = {
        {"a roster that may only be added to", "Cy", attribute("STUDENTS.DAT", FS_APPEND_FL),
         records, students, kept + appendOnly},
        {"a roster that may only be added to, all students", nullptr,
         attribute("STUDENTS.DAT", FS_APPEND_FL), records, students, allKept + appendOnly},
        {"a roster that may not be changed at all", "Cy",
         attribute("STUDENTS.DAT", FS_IMMUTABLE_FL), records, students, kept + immutable},
        {"a roster with a second name where anyone may make one", nullptr,
         [this](auto&) {
             return ::link(path("STUDENTS.DAT").c_str(), path("ROSTER").c_str()) == 0;
         },
         records, students, allKept + severalNames},
        {"no room for the new roster", "Cy",
         [](auto&) {
             records::SetRewriteFaultHook(
                 [](records::RewriteStep step) { return step == records::RewriteStep::TempWritten; });
             return true;
         },
         records, students, kept + "%2:\nNo space left on device."},
        // The records' rewrite is the first to reach its rename.
        {"the roster replaced by another program after the records went", "Cy",
         rosterReplacedAt(records::RewriteStep::Renamed, 1), withoutCy, students,
         "The student's progress records were erased, but the student could not be removed from "
         "the roster and is still on it.\n\nThe file %1 was replaced by another file while the "
         "program was changing it, so the program left it as it was."},
        // The roster is locked first, then the records, which lose nothing.
        {"a student without records, and the roster replaced by another program after the "
         "records' step",
         "Di", rosterReplacedAt(records::RewriteStep::Locked, 2), records, students,
         "The student could not be deleted. Nothing was changed.\n\nThe file %1 was replaced by "
         "another file while the program was changing it, so the program left it as it was."},
        {"a sticky folder that lets only the roster's owner replace it", "Cy",
         [this](std::vector<std::shared_ptr<void>>& held) {
             // Another user's roster in another user's sticky folder, replaced by a user who may
             // not act on any file: the rename would be refused after the records went.
             const std::string folder = path("");
             if (::chown(path("STUDENTS.DAT").c_str(), kOtherStudent, kOtherStudent) != 0 ||
                 ::chown(folder.c_str(), kOtherStudent, kOtherStudent) != 0 ||
                 ::chmod(folder.c_str(), 01777) != 0)
                 return false;
             auto without = std::make_shared<WithoutCapability>(CAP_FOWNER);
             held.push_back(without);
             return static_cast<bool>(*without);
         },
         records, students,
         kept + "%1:\nOperation not permitted.\n\nThe folder %3 is sticky: only the file's owner "
                "or the folder's owner may replace the file, and the file belongs to "},
        {"a student without records, and records that may only be added to", "Di",
         attribute("RECORDS.DAT", FS_APPEND_FL), records, roster({{"Ann", 1}, {"Cy", 3}}), ""},
        {"records that may only be added to, all students", nullptr,
         attribute("RECORDS.DAT", FS_APPEND_FL), records, students,
         "The progress records could not be erased, so the students were not erased."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CaseFolder folder = caseFolder();
        ASSERT_TRUE(folder);
        // Where anyone may give another user's file a second name.
        const testing_support::HardLinkProtection protection(false);
        writeFile("STUDENTS.DAT", students);
        writeFile("RECORDS.DAT", records);
        student.messages.clear();
        frmStudents window;
        window.Form_Load();
        if (c.chosen)
            chooseStudent(window, c.chosen);
        // While the window is open.
        std::vector<std::shared_ptr<void>> attributes;
        steps = 0;
        if (!c.set(attributes)) {
            std::cout << "[  SKIPPED ] " << c.what << ": " << std::strerror(errno) << "\n";
            continue;
        }
        student.answerConfirm(Confirmation::Yes);
        window.cmdStudent[c.chosen ? 3 : 4]->click();
        records::SetRewriteFaultHook({});
        attributes.clear();

        EXPECT_EQ(readFile("RECORDS.DAT"), c.recordsAfter);
        EXPECT_EQ(readFile("STUDENTS.DAT"), c.studentsAfter);
        EXPECT_EQ(student.messages.size(), c.message.isEmpty() ? 0u : 1u);
        if (!c.message.isEmpty() && student.messages.size() == 1) {
            const QString expected =
                QString(c.message)
                    .replace("%1", QString::fromStdString(path("STUDENTS.DAT")))
                    .replace("%2", QString::fromStdString(path("STUDENTS.TMP")))
                    .replace("%3",
                             QString::fromStdString(gDataPath.substr(0, gDataPath.size() - 1)));
            EXPECT_TRUE(student.messages[0].text.startsWith(expected))
                << student.messages[0].text.toStdString();
        }
        EXPECT_FALSE(exists("STUDENTS.TMP"));
        EXPECT_FALSE(exists("RECORDS.TMP"));
    }
}

TEST_F(RosterWindowTest, EraseAllActsOnlyOnYes)
{
    const std::string students = roster({{"Ann", 1}, {"Bob", 2}});
    const std::string records = progress(1, "010101", "99", 2, 1, 1, 1);
    writeFile("STUDENTS.DAT", students);
    writeFile("RECORDS.DAT", records);
    frmStudents window;
    window.Form_Load();
    chooseStudent(window, "Bob");
    for (Confirmation answer : {Confirmation::No, Confirmation::Cancel}) {
        student.answerConfirm(answer);
        window.cmdStudent[4]->click();
        EXPECT_EQ(readFile("STUDENTS.DAT"), students);
        EXPECT_EQ(readFile("RECORDS.DAT"), records);
        EXPECT_EQ(window.selectedEntry().substr(0, 3), "Bob");
        EXPECT_EQ(buttons(window), "1111");
    }
    student.answerConfirm(Confirmation::Yes);
    window.cmdStudent[4]->click();
    EXPECT_EQ(student.confirmsAsked.back().text, "Are you sure you want to delete ALL students?");
    EXPECT_EQ(student.confirmsAsked.back().title, "");
    EXPECT_EQ(readFile("STUDENTS.DAT"), "");
    EXPECT_EQ(readFile("RECORDS.DAT"), "");
    EXPECT_EQ(window.lstStudents->count(), 0);
    EXPECT_EQ(buttons(window), "1000");
}

TEST_F(RosterWindowTest, TheHundredthStudentIsRefusedBeforeANameIsAsked)
{
    std::vector<std::pair<std::string, int>> full;
    for (int n = 1; n <= 99; ++n)
        full.emplace_back(std::string("S").append(std::to_string(n)), n);
    writeFile("STUDENTS.DAT", roster(full));
    frmStudents window;
    window.Form_Load();
    EXPECT_EQ(window.lstStudents->count(), 99);
    window.cmdStudent[1]->click(); // no input box is scripted: asking for a name would fail
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_TRUE(student.messages[0].text.startsWith("The student list is full"));
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster(full));
}

TEST_F(RosterWindowTest, WesternEuropeanNamesAreStoredAsTypedAndCut)
{
    frmStudents window;
    window.Form_Load();
    student.answerInput(QString::fromUtf8("Zoë Müller-Lüdenscheidt"));
    window.cmdStudent[1]->click();
    EXPECT_EQ(readFile("STUDENTS.DAT"), std::string("Zo\xEB M\xFCller-L\xFC"
                                                    "denschei1 99"));
    EXPECT_EQ(window.lstStudents->item(0)->text().left(21),
              QString::fromUtf8("Zoë Müller-Lüdenschei"));
    EXPECT_TRUE(student.messages.empty());
}

// An accent typed or pasted as its own character after the letter (as several keyboards and
// pasted text give it) makes with the letter the one character the records hold, in an add and
// in a rename; a long name is cut to 21 characters once its accents are composed.
TEST_F(RosterWindowTest, AccentsTypedApartAreStoredAsTheAccentedLetter)
{
    struct Case {
        const char* typed;  // UTF-8
        std::string stored; // the name field's bytes, before padding
    };
    const Case cases[] = {
        {"Jose\xCC\x81", "Jos\xE9"},
        {"A\xCC\x8Angstro\xCC\x88m", "\xC5ngstr\xF6m"},
        {"N\xCC\x83" "andu\xCC\x81 Pe\xCC\x81rez", "\xD1" "and\xFA P\xE9rez"},
        {"Zoe\xCC\x88 Mu\xCC\x88ller-Lu\xCC\x88" "denscheidt",
         "Zo\xEB M\xFCller-L\xFC"
         "denschei"},
        // What holds already: the euro sign and a no-break space are kept.
        {"\xE2\x82\xAC Ann\xC2\xA0Lee", "\x80 Ann\xA0Lee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        writeFile("STUDENTS.DAT", roster({{"Bob", 1}}));
        frmStudents window;
        window.Form_Load();
        student.answerInput(QString::fromUtf8(c.typed));
        window.cmdStudent[1]->click();
        EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Bob", 1}, {c.stored, 2}}));

        chooseStudent(window, "Bob");
        student.answerInput(QString::fromUtf8(c.typed));
        window.cmdStudent[2]->click();
        EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{c.stored, 1}, {c.stored, 2}}));
        EXPECT_EQ(listedNames(window), (Names{c.stored, c.stored}));
        EXPECT_TRUE(student.messages.empty());
    }
}

// A tab or a line break would shift every later column of the lists and the printed report; a
// character the records cannot hold would be stored as something else. Such a name is refused,
// in an add and in a rename, and nothing is stored.
TEST_F(RosterWindowTest, NamesTheRecordsCannotHoldAreRefusedWithTheReason)
{
    const QString control = "A student's name cannot contain a tab, a line break or another "
                            "control character.\n\n";
    const auto outside = [](const char* character) {
        return QString::fromStdString(outsideTheRecords('"' + std::string(character) + '"'));
    };
    const auto byCode = [](const char* code) {
        return QString::fromStdString(outsideTheRecords(code));
    };
    struct Case {
        const char* typed;
        QString reason;
    };
    const Case cases[] = {
        {"Ann\tLee", control},
        {"Ann\nLee", control},
        {"Ann Lee\r\n", control},
        {"\tAnn", control},
        {"Yamada \xE5\xB1\xB1\xE7\x94\xB0", outside("\xE5\xB1\xB1")},
        {"Ann \xF0\x9F\x98\x80", outside("\xF0\x9F\x98\x80")},
        // What shows nothing by itself is named by its code: an accent that composes with
        // nothing, a zero-width space, a line separator.
        {"Ax\xCC\x81", byCode("U+0301")},
        {"Ann\xE2\x80\x8BLee", byCode("U+200B")},
        {"Ann\xE2\x80\xA8Lee", byCode("U+2028")},
        // Composed, the accent makes a letter the records cannot hold; it is shown as one.
        {"Ja\xCC\x84nis", outside("\xC4\x81")},
    };
    const std::string before = roster({{"Bob", 1}});
    writeFile("STUDENTS.DAT", before);
    frmStudents window;
    window.Form_Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        student.messages.clear();
        student.answerInput(QString::fromUtf8(c.typed));
        window.cmdStudent[1]->click();
        chooseStudent(window, "Bob");
        student.answerInput(QString::fromUtf8(c.typed));
        window.cmdStudent[2]->click();
        ASSERT_EQ(student.messages.size(), 2u);
        EXPECT_EQ(student.messages[0].text, c.reason + "The student was not added.");
        EXPECT_EQ(student.messages[0].title, "");
        EXPECT_EQ(student.messages[1].text, c.reason + "The name was not changed.");
        EXPECT_EQ(readFile("STUDENTS.DAT"), before);
        EXPECT_EQ(listedNames(window), Names{"Bob"});
    }
}

// A character with no visible form is refused and named by its code wherever it stands, a
// byte order mark pasted inside a name as much as a zero-width space; a name that shows
// nothing at all (blanks, no-break spaces, soft hyphens, format characters) is taken as no name,
// as an empty one is. Every name that shows something is stored as before.
TEST_F(RosterWindowTest, InvisibleCharactersAndNamesThatShowNothing)
{
    struct Case {
        const char16_t* typed;
        Outcome outcome;
        std::string detail; // the name field's bytes before padding, or the code named
    };
    // UTF-16 taken as it is, as an input box gives it: a decoder (UTF-8 or UTF-16) would drop a
    // leading U+FEFF as a byte order mark.
    const Case cases[] = {
        {u"Ann\uFEFFa", Outcome::Refused, "U+FEFF"},
        {u"\uFEFFAnn", Outcome::Refused, "U+FEFF"},
        {u"Ann\u2060a", Outcome::Refused, "U+2060"}, // word joiner
        {u"Ann\u200Da", Outcome::Refused, "U+200D"}, // zero-width joiner
        {u"Ann\u3164a", Outcome::Refused, "U+3164"}, // a filler, classed as a letter
        {u"\u00A0\u00AD\u00A0", Outcome::TakenAsNoName, ""},
        {u"\u00AD", Outcome::TakenAsNoName, ""},
        {u" \u00A0 \u00AD", Outcome::TakenAsNoName, ""},
        {u"\u2003\uFEFF\u200B\u2028", Outcome::TakenAsNoName, ""},
        {u"Jos\u00E9", Outcome::Stored, "Jos\xE9"},
        {u"Zo\u00EB M\u00FCller", Outcome::Stored, "Zo\xEB M\xFCller"},
        {u"O'Neil", Outcome::Stored, "O'Neil"},
        {u"Ann\u00A0Lee", Outcome::Stored, "Ann\xA0Lee"},
        {u"\u00A0Ann", Outcome::Stored, "\xA0" "Ann"},
        {u"\u00A0.", Outcome::Stored, "\xA0."},
    };
    for (const Case& c : cases)
        expectTypedName(QStringView(c.typed).toString(), c.outcome,
                        c.outcome == Outcome::Refused ? outsideTheRecords(c.detail) : c.detail);
}

// A name is judged by what the roster will keep of it, its first 21 characters: when those show
// nothing the student would be listed without a name, so it is taken as no name. A soft hyphen
// shows nothing although the records hold it ("Bo" + U+00AD + "b" would list as a second "Bob"),
// so it is refused; characters drawn as blank space are named by their code. A name whose kept
// part shows something is stored exactly as before.
TEST_F(RosterWindowTest, NamesAreJudgedAsTheRosterWillKeepThem)
{
    struct Case {
        std::u16string typed;
        Outcome outcome;
        std::string detail; // the name field's bytes before padding, or the reason shown
    };
    const auto blanks = [](char16_t blank, int count) { return std::u16string(count, blank); };
    const std::string softHyphen =
        "A student's name cannot contain U+00AD: the student list does not show it, so the name "
        "could look like another student's.\n\n";
    const Case cases[] = {
        // What the roster would keep shows nothing.
        {blanks(u' ', 21) + u"Bob", Outcome::TakenAsNoName, ""},
        {blanks(u'\u00A0', 21) + u"Bob", Outcome::TakenAsNoName, ""},
        {blanks(u' ', 30) + u"Bob Lee", Outcome::TakenAsNoName, ""},
        {u" \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 Bob",
         Outcome::TakenAsNoName, ""},
        {u"\u2800", Outcome::TakenAsNoName, ""},
        {u"\u2800 \u3164 \U0001D159", Outcome::TakenAsNoName, ""},
        // A soft hyphen, wherever it stands.
        {u"Bo\u00ADb", Outcome::Refused, softHyphen},
        {u"\u00ADBob", Outcome::Refused, softHyphen},
        {u"Ann\u00AD", Outcome::Refused, softHyphen},
        {blanks(u' ', 10) + u"Bo\u00ADb", Outcome::Refused, softHyphen},
        // Drawn as blank space: named by the code, never shown between quotes.
        {u"Ann\u2800Lee", Outcome::Refused, outsideTheRecords("U+2800")},
        {u"\u2800Bob", Outcome::Refused, outsideTheRecords("U+2800")},
        {u"Ann\U0001D159Lee", Outcome::Refused, outsideTheRecords("U+1D159")},
        // A character the roster cannot hold is named even past the kept part.
        {blanks(u' ', 21) + u"Bob\u2800", Outcome::Refused, outsideTheRecords("U+2800")},
        // Names whose kept part shows something.
        {blanks(u' ', 20) + u"Bob", Outcome::Stored, std::string(20, ' ') + "B"},
        {blanks(u'\u00A0', 20) + u"Bob Lee", Outcome::Stored, std::string(20, '\xA0') + "B"},
        {u"Bartholomew Higginsby", Outcome::Stored, "Bartholomew Higginsby"},
        {u"Jos\u00E9 Mar\u00EDa", Outcome::Stored, "Jos\xE9 Mar\xED" "a"},
        {u"Ann\u00A0Lee", Outcome::Stored, "Ann\xA0Lee"},
    };
    for (const Case& c : cases)
        expectTypedName(QString::fromStdU16String(c.typed), c.outcome, c.detail);
}

TEST_F(RosterWindowTest, AFolderThatCannotBeWrittenIsReported)
{
    frmStudents window;
    window.Form_Load();
    gDataPath = path("missing-folder") + "/";
    student.answerInput(QString("Ann"));
    window.cmdStudent[1]->click();
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_TRUE(student.messages[0].text.startsWith("The student could not be added."));
    EXPECT_TRUE(student.messages[0].text.contains("No such file or directory"));
}

TEST_F(RosterWindowTest, EnterPressesTheFocusedButton)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    frmStudents window;
    window.Form_Load();
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    const auto enterOn = [](QPushButton* button) {
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };

    // "Add a Student" asks for the name.
    student.answerInput(QString("Lee"));
    enterOn(window.cmdStudent[1]);
    EXPECT_TRUE(student.inputs.empty()) << "the name was asked";
    EXPECT_EQ(listedNames(window), (Names{"Ann", "Lee"}));

    // "Erase All Students" asks first.
    student.answerConfirm(Confirmation::No);
    enterOn(window.cmdStudent[4]);
    ASSERT_EQ(student.confirmsAsked.size(), 1u);
    EXPECT_EQ(student.confirmsAsked[0].text, "Are you sure you want to delete ALL students?");

    // "Return to Menu" leaves.
    enterOn(window.cmdMenu);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RosterWindowTest, ShownModallyAndLeftByReturnToMenuOrEsc)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    for (bool escape : {false, true}) {
        bool seen = false;
        student.then([&](QWidget* modal) {
            auto* window = qobject_cast<frmStudents*>(modal);
            ASSERT_NE(window, nullptr);
            seen = true;
            EXPECT_EQ(window->lstStudents->count(), 1);
            if (escape)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                window->cmdMenu->click();
            EXPECT_FALSE(window->isVisible());
        });
        ShowStudentRoster();
        EXPECT_TRUE(seen);
    }
}

// After Edit, Delete (whatever the answer) and Erase All the focus is on the list, or on "Add a
// Student" once the list is empty; never on a button that erases, also when the button that had
// the focus was disabled by the action. Enter pressed again and again then asks for nothing.
TEST_F(RosterWindowTest, AfterAnActionTheFocusIsNeverOnAButtonThatErases)
{
    struct Case {
        const char* name;
        int button; // pressed by Enter, with Bob chosen
        std::optional<QString> typed;
        std::optional<Confirmation> answer;
        bool emptyAfter;
    };
    const Case cases[] = {
        {"edit", 2, QString("Robert"), std::nullopt, false},
        {"edit, nothing typed", 2, QString(""), std::nullopt, false},
        {"delete, Yes", 3, std::nullopt, Confirmation::Yes, false},
        {"delete, No", 3, std::nullopt, Confirmation::No, false},
        {"delete, Cancel", 3, std::nullopt, Confirmation::Cancel, false},
        {"erase all, No", 4, std::nullopt, Confirmation::No, false},
        {"erase all, Yes", 4, std::nullopt, Confirmation::Yes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}, {"Cy", 3}}));
        writeFile("RECORDS.DAT", progress(2, "010101", "99", 2, 1, 1, 1));
        frmStudents window;
        window.Form_Load();
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        chooseStudent(window, "Bob");
        if (c.typed)
            student.answerInput(c.typed);
        if (c.answer)
            student.answerConfirm(*c.answer);
        window.cmdStudent[c.button]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(student.inputs.empty() && student.confirmations.empty()) << "the action ran";

        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, c.emptyAfter ? static_cast<QWidget*>(window.cmdStudent[1])
                                      : static_cast<QWidget*>(window.lstStudents));
        EXPECT_NE(focus, window.cmdStudent[3]);
        EXPECT_NE(focus, window.cmdStudent[4]);

        // Three more presses of Enter: no question, and both files stay as they are. (A name
        // box that comes up is cancelled, a question answered Cancel.)
        const std::string students = readFile("STUDENTS.DAT");
        const std::string records = readFile("RECORDS.DAT");
        const size_t asked = student.confirmsAsked.size();
        for (int press = 0; press < 3; ++press) {
            student.answerInput(std::nullopt);
            student.answerConfirm(Confirmation::Cancel);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        EXPECT_EQ(student.confirmsAsked.size(), asked) << "Enter led to a deletion's question";
        EXPECT_EQ(readFile("STUDENTS.DAT"), students);
        EXPECT_EQ(readFile("RECORDS.DAT"), records);
        student.inputs.clear();
        student.confirmations.clear();
        window.hide();
    }
}
