#include "records/RecordListWindow.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ListChoice.h"
#include "recordfiles/RecordText.h"
#include "recordfiles/StudentLists.h"
#include "records/RecordList.h"
#include "shell/WidgetLook.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QRawFont>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include <array>
#include <optional>

namespace {

constexpr int kClientWidthTwips = 9360;
constexpr int kClientHeightTwips = 6480;
constexpr int kListLeftTwips = 240;
constexpr int kListTopTwips = 720;
constexpr int kListWidthTwips = 8880;
constexpr int kListHeightTwips = 4560;

// Each column label stands over its column of the rows (kRecordRowColumns), from the column's
// first character and no wider than the column.
struct ColumnLabel {
    const char* name;
    const char* caption;
    RowField field;
};
constexpr ColumnLabel kColumnLabels[] = {
    {"lblName", "Name", RowField::Name},
    {"lblDate", "Date", RowField::Date},
    {"lblTopic", "Problem Type", RowField::Lesson},
    {"lblAttempted", "Probs Att.", RowField::Attempted},
    {"lblCorrect", "Probs Corr.", RowField::Correct},
    {"lblPercent", "Pct. Corr.", RowField::Percent},
    {"lblGrade", "Grd", RowField::Grade},
    {"lblMinutes", "Mins.", RowField::Minutes},
};

// The rows of the record list. A school's records run to a hundred thousand rows, of which the
// list shows a screenful at a time: each row is formatted only when the list asks for it. The
// lines are kept here (42 characters each, back to back), so that the rows stay as they were
// shown whatever later becomes of the program's list.
class RecordRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(const std::vector<std::string>& lines, int count)
    {
        beginResetModel();
        lines_.clear();
        lines_.reserve(static_cast<size_t>(count) * kRecordLineLength);
        for (int i = 1; i <= count; ++i) {
            const std::string& line = lines[static_cast<size_t>(i)];
            if (line.size() == kRecordLineLength)
                lines_ += line;
            else
                lines_ += FixWidth(line, kRecordLineLength); // the row reads only these
        }
        count_ = count;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : count_;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_)
            return {};
        return text(index.row());
    }

    QString text(int row) const
    {
        return platform::toQString(FormatRecordLine(
            lines_.substr(static_cast<size_t>(row) * kRecordLineLength, kRecordLineLength)));
    }

private:
    std::string lines_;
    int count_ = 0;
};

// Draws a row as the list's style draws an item, but puts its text down as the font's glyphs
// one after another. A row is one line of plain characters: the style's way (a text layout to
// break lines, another to elide, shaping each row anew) costs most of the time the window
// takes to show a screenful of rows. Anything else falls back to the style's way.
class RecordRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const bool plainItem = item.features == QStyleOptionViewItem::HasDisplay &&
                               item.textElideMode == Qt::ElideNone &&
                               item.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
                               item.direction == Qt::LeftToRight &&
                               !(item.state & QStyle::State_Editing);
        const Glyphs& font = glyphsFor(item.font);
        if (!plainItem || !font.raw.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // Where the style puts the text: its rectangle less the focus frame's margin, the
        // line centred in it as the style centres a line's box. Rows of one size and length
        // have their text in the same place.
        if (!textPlace_ || textPlace_->rowSize != item.rect.size() ||
            textPlace_->length != item.text.size() || textPlace_->style != style) {
            const QRect textRect =
                style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                    .adjusted(style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) +
                                  1,
                              0, 0, 0);
            textPlace_ = TextPlace{item.rect.size(), item.text.size(), style,
                                   textRect.topLeft() - item.rect.topLeft(), textRect.height()};
        }
        const QPoint textTopLeft = item.rect.topLeft() + textPlace_->offset;
        const int top = textTopLeft.y() + textPlace_->height / 2 - font.lineHeight / 2;
        double x = textTopLeft.x();
        const double baseline = top + font.ascent;
        QVarLengthArray<quint32, 128> glyphs;
        QVarLengthArray<QPointF, 128> positions;
        for (const QChar c : std::as_const(item.text)) {
            const quint32 glyph = c.unicode() < font.glyphs.size() ? font.glyphs[c.unicode()] : 0;
            if (glyph == 0) {
                QStyledItemDelegate::paint(painter, option, index);
                return;
            }
            if (c != QLatin1Char(' ')) { // a blank leaves no mark
                glyphs.append(glyph);
                positions.append(QPointF(x, baseline));
            }
            x += font.advances[c.unicode()];
        }

        // The style draws the rest (background, selection, focus frame) as for an empty item.
        item.text.clear();
        item.features = QStyleOptionViewItem::None;
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        if (glyphs.isEmpty())
            return;
        painter->save();
        painter->setClipRect(item.rect);
        QPalette::ColorGroup group =
            (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(item.palette.color(group, (item.state & QStyle::State_Selected)
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        QGlyphRun run;
        run.setRawFont(font.raw);
        run.setRawData(glyphs.constData(), positions.constData(), static_cast<int>(glyphs.size()));
        painter->drawGlyphRun(QPointF(0, 0), run);
        painter->restore();
    }

private:
    // The printable ASCII characters of a font, and the height and ascent of its line as a
    // text layout gives them.
    struct Glyphs {
        QFont font;
        QRawFont raw;
        std::array<quint32, 128> glyphs{};
        std::array<double, 128> advances{};
        int lineHeight = 0;
        double ascent = 0;
    };

    // Where the text of a row stands in it, for rows of one size and length.
    struct TextPlace {
        QSize rowSize;
        qsizetype length;
        const QStyle* style;
        QPoint offset; // of the text's rectangle from the row's top left
        int height;    // of the text's rectangle
    };

    // The glyphs of the font last asked for, kept from one list window to the next.
    static const Glyphs& glyphsFor(const QFont& font)
    {
        static std::optional<Glyphs> kept;
        if (kept && kept->font == font)
            return *kept;
        Glyphs made;
        made.font = font;
        made.raw = QRawFont::fromFont(font);
        QString printable;
        for (char16_t c = 32; c < 127; ++c)
            printable.append(QChar(c));
        if (made.raw.isValid()) {
            const QList<quint32> indexes = made.raw.glyphIndexesForString(printable);
            const QList<QPointF> advances = made.raw.advancesForGlyphIndexes(indexes);
            for (qsizetype i = 0; i < indexes.size() && i < advances.size(); ++i) {
                made.glyphs[static_cast<size_t>(32 + i)] = indexes[i];
                made.advances[static_cast<size_t>(32 + i)] = advances[i].x();
            }
        }
        QTextLayout layout(printable, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        made.lineHeight = layout.boundingRect().size().toSize().height();
        made.ascent = line.ascent();
        kept = std::move(made);
        return *kept;
    }

    mutable std::optional<TextPlace> textPlace_;
};

// The busy pointer while the list is read, sorted and filled.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

RecordRows& rowsOf(const QListView& list) { return *static_cast<RecordRows*>(list.model()); }

} // namespace

frmDisplay::frmDisplay(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(QStringLiteral("Student Records"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    shell::setClientSizeTwips(*this, kClientWidthTwips, kClientHeightTwips);

    lstRecords = new platform::KeepsChoice<QListView>(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setFont(platform::resolveFont("Courier New", 9.75, true));
    lstRecords->setTextElideMode(Qt::ElideNone);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every row is one line of 71 characters in one font: the list need not measure each of a
    // school's hundred thousand rows to lay them out.
    lstRecords->setUniformItemSizes(true);
    lstRecords->setModel(new RecordRows(lstRecords));
    lstRecords->setItemDelegate(new RecordRowDelegate(lstRecords));
    platform::placeTwips(*lstRecords, kListLeftTwips, kListTopTwips, kListWidthTwips,
                         kListHeightTwips);

    // The labels line up with the rows' character columns in the list's fixed-pitch font.
    const double advance = QFontMetricsF(lstRecords->font()).horizontalAdvance(QLatin1Char('0'));
    const int textLeft =
        lstRecords->x() + lstRecords->frameWidth() +
        lstRecords->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstRecords) + 1;
    const QFont labelFont = platform::resolveFont("MS Sans Serif", 8.25, true);
    QLabel** labels[] = {&lblName,    &lblDate,    &lblTopic, &lblAttempted,
                         &lblCorrect, &lblPercent, &lblGrade, &lblMinutes};
    for (size_t i = 0; i < std::size(kColumnLabels); ++i) {
        const ColumnLabel& column = kColumnLabels[i];
        auto* label = new QLabel(QString::fromLatin1(column.caption), this);
        label->setObjectName(QLatin1String(column.name));
        label->setFont(labelFont);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        const FieldSpan at = RowColumnOf(kRecordRowColumns, column.field);
        const int left = textLeft + platform::roundPixel(static_cast<double>(at.from) * advance);
        const int right = textLeft + platform::roundPixel(static_cast<double>(at.end()) * advance);
        const int top = platform::twipsToPixels(180);
        label->setGeometry(left, top, right - left, lstRecords->y() - top - 2);
        *labels[i] = label;
    }

    const QFont optionFont = platform::resolveFont("MS Sans Serif", 8.25);
    fraSort = new QGroupBox(QStringLiteral("Sort By:"), this);
    fraSort->setObjectName(QStringLiteral("fraSort"));
    fraSort->setFont(optionFont);
    platform::placeTwips(*fraSort, kListLeftTwips, 5460, 4560, 720);
    constexpr const char* kSortCaptions[5] = {"", "Name", "Percent", "Date", "Lesson"};
    constexpr int kSortLefts[5] = {0, 120, 1200, 2400, 3360};
    for (std::int16_t index = 1; index <= 4; ++index) {
        auto* option = new QRadioButton(QString::fromLatin1(kSortCaptions[index]), fraSort);
        option->setObjectName(QStringLiteral("optSort_%1").arg(index));
        platform::placeTwips(*option, kSortLefts[index], 300, 1080, 300);
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                optSort_Click(index);
        });
        optSort[index] = option;
    }

    fraSortDir = new QGroupBox(QStringLiteral("Sort Direction:"), this);
    fraSortDir->setObjectName(QStringLiteral("fraSortDir"));
    fraSortDir->setFont(optionFont);
    platform::placeTwips(*fraSortDir, 4980, 5460, 2760, 720);
    constexpr const char* kDirectionCaptions[3] = {"", "Increasing", "Decreasing"};
    for (std::int16_t index = 1; index <= 2; ++index) {
        auto* option = new QRadioButton(QString::fromLatin1(kDirectionCaptions[index]), fraSortDir);
        option->setObjectName(QStringLiteral("optSortDir_%1").arg(index));
        platform::placeTwips(*option, 120 + (index - 1) * 1320, 300, 1260, 300);
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                optSortDir_Click(index);
        });
        optSortDir[index] = option;
    }
    {
        // The layout's marks; no list is built for them.
        const QSignalBlocker blockName(optSort[1]);
        const QSignalBlocker blockIncreasing(optSortDir[1]);
        optSort[1]->setChecked(true);
        optSortDir[1]->setChecked(true);
    }

    cmdOK = shell::makeButton(this, "cmdOK", QStringLiteral("Done"),
                              platform::resolveFont("MS Sans Serif", 8.25, true), 7920, 5640, 1200,
                              495);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmDisplay::cmdOK_Click);
}

void frmDisplay::Form_Load()
{
    CenterForm(*this);
    if (gSortField >= 1 && gSortField <= 4) {
        const QSignalBlocker block(optSort[gSortField]);
        optSort[gSortField]->setChecked(true);
    }
    if (gSortDirection >= 1 && gSortDirection <= 2) {
        const QSignalBlocker block(optSortDir[gSortDirection]);
        optSortDir[gSortDirection]->setChecked(true);
    }
}

std::int16_t frmDisplay::sortFieldFor(std::int16_t selection) const
{
    return selection != -1 && optSort[1]->isChecked() ? 3 : gSortField;
}

void frmDisplay::ShowRecordList(std::int16_t student)
{
    const std::int16_t selection = student == -99 ? gPreviousRecordSelection : student;
    const std::int16_t before = gSortField;
    gSortField = sortFieldFor(selection);
    records::FileResult built;
    {
        const BusyPointer busy;
        built = BuildRecordList(student);
    }
    showBuiltList(selection, built, before);
}

records::FileResult frmDisplay::ShowChosenStudentsRecords(std::int16_t student,
                                                          const std::string& nameField)
{
    chosen_ = Chosen{student, nameField};
    return showChosenList();
}

records::FileResult frmDisplay::showChosenList()
{
    const std::int16_t before = gSortField;
    gSortField = sortFieldFor(chosen_->number);
    records::FileResult built;
    {
        const BusyPointer busy;
        built = WhileStudentIsNamed(
            0, chosen_->number, chosen_->nameField,
            [&](const std::vector<std::string>& roster) {
                return BuildRecordList(chosen_->number, roster);
            },
            records::gLockPatience);
    }
    if (built.ok)
        showBuiltList(chosen_->number, built, before);
    else
        gSortField = before;
    return built;
}

void frmDisplay::showBuiltList(std::int16_t selection, const records::FileResult& built,
                               std::int16_t before)
{
    const bool recordsUnread = built.path == RecordsFilePath();
    records::ReportFailure(built, recordsUnread
                                      ? QStringLiteral("The student records could not be read.")
                                      : QStringLiteral("The student names could not be read, so "
                                                       "they are left blank."));
    if (!recordsUnread && gRecordCount == 0)
        platform::showMessage(QStringLiteral("No records found."));
    if (recordsUnread || gRecordCount == 0) {
        gSortField = before; // no list is shown in that order
        return;
    }
    if (selection != -1) {
        // One student's list: the Date option marks the order it was built in, as a click on
        // it would have; Name can no longer be chosen.
        if (gSortField != before) {
            const QSignalBlocker block(optSort[gSortField]);
            optSort[gSortField]->setChecked(true);
        }
        optSort[1]->setEnabled(false);
    }
    const BusyPointer busy;
    rowsOf(*lstRecords)
        .setLines(gRecordLines, std::min(gRecordCount, static_cast<int>(gRecordLines.size()) - 1));
    platform::ShowNoChoice(*lstRecords);
}

void frmDisplay::optSort_Click(std::int16_t Index)
{
    if (Index != gSortField)
        showSortedBy(gSortField, Index);
}

void frmDisplay::optSortDir_Click(std::int16_t Index)
{
    if (Index != gSortDirection)
        showSortedBy(gSortDirection, Index);
}

void frmDisplay::showSortedBy(std::int16_t& setting, std::int16_t value)
{
    const std::int16_t before = setting;
    setting = value;
    if (!chosen_) {
        ShowRecordList(-99);
        return;
    }
    // The list is read again by the student's number: only while it is still hers. Else none of
    // the number's records stays in sight, and the records window says why.
    const records::FileResult built = showChosenList();
    if (built.ok)
        return;
    setting = before;
    sortRefused_ = built;
    rowsOf(*lstRecords).setLines({}, 0);
    done(QDialog::Rejected);
}

void frmDisplay::cmdOK_Click() { accept(); }
