/*
 * Turns the session's progress records into fixed-width text rows and shows them in a modal
 * results window. SessionResultRows maps each record through SessionResultRow. That function
 * parses the record, chooses a description from its kind and problem type, and pads every field
 * with Fit. ShowSessionResults builds the window, centres and titles it, fills the list from
 * gSessionRecords in Form_Activate and runs it modally. The return button closes it and shows the
 * main menu again.
 */
#include "shell/SessionResults.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ListChoice.h"
#include "platform/ProductInfo.h"
#include "recordfiles/ProgressRecordFile.h"
#include "recordfiles/RecordText.h"
#include "shell/Catalogue.h"
#include "shell/WidgetLook.h"
#include "session/SessionState.h"
#include "shell/Windows.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QColor kBackground(255, 255, 128);
constexpr size_t kDescriptionWidth = 32;
constexpr size_t kNumberWidth = 3;

// Pads with blanks or cuts to exactly width characters: "12" at width 3 gives "12 ", and "1234"
// gives "123".
std::string Fit(const std::string& text, size_t width)
{
    return text.size() >= width ? text.substr(0, width) : text + std::string(width - text.size(), ' ');
}

// Caption and rectangle, in twips, of one column heading over the list.
struct ColumnLabel {
    const char* name;
    const char* text;
    int left, top, width, height;
};

// One entry per Label1 slot, in index order; the constructor reads all five.
constexpr ColumnLabel kColumnLabels[] = {
    {"Label1_0", "Problem Type #", 360, 650, 950, 450},
    {"Label1_1", "Problem Type Description", 1440, 870, 3400, 210},
    {"Label1_2", "Number Attempted", 5100, 645, 850, 450},
    {"Label1_3", "Number Correct", 6100, 645, 700, 450},
    {"Label1_4", "Percent Correct", 7000, 650, 750, 450},
};

} // namespace

std::string SessionResultRow(const std::string& record)
{
    const ProgressRecordFields fields = ParseProgressRecord(record);
    const int kind = FieldValue(fields.kind);
    const int attempted = FieldValue(fields.attempted);
    const int correct = FieldValue(fields.correct);

    // Example: 3 attempted and 2 correct give the fields "3  ", "2  " and "66 ", since the
    // percentage is 200 / 3 truncated.
    std::string description;
    // Kind 98 marks the test record; every other kind describes a practice problem type.
    if (kind == 98) {
        description = "Test  Various problem types";
    } else {
        // The type's digits as stored, shown only when both are there.
        const std::string typeDigits(
            fields.type.size() == progress_record::kType.width ? fields.type : std::string_view());
        int type = FieldValue(fields.type);
        description = "  " + typeDigits + "  ";
        // A type the name table has no entry for keeps its digits but gets no name.
        if (type >= 0 && static_cast<size_t>(type) < gTypeNames.size())
            description += gTypeNames[static_cast<size_t>(type)];
    }

    // A record with nothing attempted is never made; should one turn up, it shows 0 percent
    // instead of dividing by zero.
    const int percent = attempted > 0 ? correct * 100 / attempted : 0;

    // The number fields: the number, then blanks up to 3 characters.
    return Fit(description, kDescriptionWidth) + "  " +
           Fit(std::to_string(attempted), kNumberWidth) + "   " +
           Fit(std::to_string(correct), kNumberWidth) + "   " +
           Fit(std::to_string(percent), kNumberWidth);
}

std::vector<std::string> SessionResultRows(const std::vector<std::string>& records)
{
    // No records give one message row instead of an empty list.
    if (records.empty())
        return {"There are no records"};
    std::vector<std::string> rows;
    rows.reserve(records.size());
    // One row per record, in the session list's order.
    for (const std::string& record : records)
        rows.push_back(SessionResultRow(record));
    return rows;
}

frmSessionResults::frmSessionResults(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmSessionResults"));
    // Sizes and places here are in twips.
    shell::setClientSizeTwips(*this, 8610, 5085);
    shell::SetBackgroundColour(*this, kBackground);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    Label2 = shell::makeLabel(this, "Label2", QStringLiteral("Session Results"),
                              platform::resolveFont("MS Sans Serif", 18), 2600, 120, 3135, 450,
                              centred);
    const QFont small = platform::resolveFont("MS Sans Serif", 8.25);
    // Five headings, matching Label1's five slots and kColumnLabels' five entries.
    for (int i = 0; i < 5; ++i) {
        const ColumnLabel& c = kColumnLabels[i];
        Label1[i] = shell::makeLabel(this, c.name, QString::fromLatin1(c.text), small, c.left,
                                     c.top, c.width, c.height, centred);
    }

    // A fixed-pitch font keeps the blank-padded fields in columns.
    lstSessionResults = new platform::KeepsChoice<QListWidget>(this);
    lstSessionResults->setObjectName(QStringLiteral("lstSessionResults"));
    lstSessionResults->setFont(platform::resolveFont("Courier New", 12, true));
    shell::useStandardColours(*lstSessionResults);
    platform::placeTwips(*lstSessionResults, 360, 1200, 7815, 3300);

    cmdMainMenu = shell::makeButton(this, "cmdMainMenu", QStringLiteral(" Return to Main Menu"),
                                    platform::resolveFont("MS Sans Serif", 8.25, true), 3480, 4560,
                                    1335, 495, shell::Caption::Wraps);
    shell::useStandardColours(*cmdMainMenu);
    connect(cmdMainMenu, &QPushButton::clicked, this, &frmSessionResults::cmdMainMenu_Click);
}

void frmSessionResults::Form_Load() { CenterForm(*this); }

void frmSessionResults::Form_Activate()
{
    // Cleared first so a repeated activation rebuilds the list rather than adding the rows a
    // second time.
    lstSessionResults->clear();
    for (const std::string& row : SessionResultRows(gSessionRecords))
        lstSessionResults->addItem(platform::toQString(row));
    platform::ShowNoChoice(*lstSessionResults);
}

void frmSessionResults::cmdMainMenu_Click()
{
    // accept ends the modal run in ShowSessionResults; the main menu is shown from here before
    // that run returns.
    accept();
    ShowMainMenu();
}

void ShowSessionResults()
{
    // The window lives on the stack for the modal run only. Form_Load and Form_Activate come
    // before runModal so that it opens centred and filled.
    frmSessionResults window;
    window.Form_Load();
    window.setWindowTitle(QString::fromLatin1(platform::kProgramTitle));
    window.Form_Activate();
    platform::interaction().runModal(window);
}
