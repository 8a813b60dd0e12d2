/*
 * Runs a generator on one test problem with a scripted student and records what it showed.
 * RecordedProblemWindow installs recording surfaces into the problem window model, and it must be
 * built before a capture and outlive it. CaptureTestProblem sets the test globals and swaps in
 * ClickBoxA, which answers box A at the first answer wait and snapshots the visible pictures at
 * that moment. Afterwards it reads the lesson lines, the box texts and the logged correct letter.
 * JsonLine turns the result into one JSON object, and CellLines rebuilds text lines from recorded
 * cells.
 */
#include "generators/template/ProblemCapture.h"

#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "display/ProblemWindowModel.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "session/SessionState.h"

#include <QDialog>
#include <stdexcept>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

namespace generators {
namespace {

// One cell grid is shared by the four explanation surfaces.
const display::RecordingSurface::Grid kExplanationGrid{8, 4, 16, 25, 1};

// Each answer box gets its own 1x1 recording surface, and the box sizes it when it is laid out.
std::unique_ptr<display::RecordingSurface> BoxSurface()
{
    return std::make_unique<display::RecordingSurface>(QSize(1, 1), QColor(128, 255, 255));
}

// A student who clicks box A at the answer wait and nothing else: every other wait, window or
// question is an error of the run.
class ClickBoxA final : public platform::Interaction {
public:
    explicit ClickBoxA(std::vector<std::string>* messages) : messages_(messages) {}

    void message(const QString& text, const QString&, platform::MessageIcon) override
    {
        if (messages_)
            messages_->push_back(text.toStdString());
    }
    platform::Confirmation confirm(const QString& text, const QString&) override
    {
        throw std::runtime_error("unexpected question: " + text.toStdString());
    }
    bool okCancel(const QString& text, const QString&) override
    {
        throw std::runtime_error("unexpected question: " + text.toStdString());
    }
    std::optional<QString> input(const QString& prompt, const QString&, const QString&) override
    {
        throw std::runtime_error("unexpected input box: " + prompt.toStdString());
    }
    int runModal(QDialog& dialog) override
    {
        throw std::runtime_error("unexpected window: " + dialog.objectName().toStdString());
    }
    // A wait whose condition already holds returns at once. Otherwise the first wait with
    // gAnswerMode below zero is taken as the answer wait: the pictures are captured before the
    // click, then "A" is set as the response. A second wait, or any wait with gAnswerMode at zero
    // or above, throws.
    void waitUntil(const std::function<bool()>& done) override
    {
        if (done())
            return;
        if (answered_ || gAnswerMode >= 0)
            throw std::runtime_error("unexpected wait in a test problem");
        answered_ = true;
        pictures = ShownPictures();
        gResponse = "A";
        if (!done())
            throw std::runtime_error("a click on box A does not end the wait");
    }

    std::vector<ShownPicture> pictures; // as the answer wait shows them

private:
    std::vector<std::string>* messages_;
    bool answered_ = false;
};

// Puts the caller's interaction back however the run ends.
class InteractionSwap {
public:
    // The previous interaction is saved before the replacement goes in. The destructor restores it
    // even when one of ClickBoxA's exceptions leaves the generator.
    explicit InteractionSwap(platform::Interaction& replacement)
        : previous_(&platform::interaction())
    {
        platform::setInteraction(&replacement);
    }
    ~InteractionSwap() { platform::setInteraction(previous_); }

private:
    platform::Interaction* previous_;
};

} // namespace

// Sets up a one-problem test run (test mode -1, problem 1, no answers yet) and clears
// gChoiceCount, so a generator that sets no boxes yields no box texts.
ShownProblem CaptureTestProblem(void (*generator)(), int type, RecordedProblemWindow& window,
                                std::vector<std::string>* messages)
{
    // Drops the drawing logs of earlier problems, so the lesson and box texts come from this
    // problem only.
    window.ForgetDrawingCalls();
    gProblemType = type;
    gTestMode = -1;
    gTestProblemNumber = 1;
    gTestAnswerCount = 0;
    gReturnToMainMenu = 0;
    gTestCorrectAnswers[1].clear();
    gChoiceCount = 0;
    ClickBoxA student(messages);
    {
        // The swap's scope ends before the results are read, so the caller's interaction is back
        // in place by then.
        InteractionSwap swap(student);
        generator();
    }
    gTestMode = 0;

    ShownProblem shown;
    shown.type = type;
    shown.pictures = std::move(student.pictures);
    shown.lesson = window.LessonLines();
    shown.choiceCount = gChoiceCount;
    // Only boxes 1 to 5 are read, even if gChoiceCount were larger.
    for (int box = 1; box <= gChoiceCount && box <= 5; ++box)
        shown.boxes[static_cast<size_t>(box)] = window.BoxText(box);
    // The correct letter is taken only when exactly one test answer was logged; otherwise it stays
    // empty.
    if (gTestAnswerCount == 1)
        shown.correctLetter = gTestCorrectAnswers[1];
    return shown;
}

namespace {

void AppendJsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 32 || byte >= 127) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += ch;
        }
    }
    out += '"';
}

} // namespace

// Builds one line holding type, seed, the lesson lines, boxes A to E, the correct letter and the
// pictures. Boxes past choiceCount are null: with four choices, "E" is null.
std::string JsonLine(const ShownProblem& shown, std::uint32_t seed)
{
    std::string out = "{\"type\":" + std::to_string(shown.type) +
                      ",\"seed\":" + std::to_string(seed) + ",\"lesson\":[";
    for (size_t i = 0; i < shown.lesson.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, shown.lesson[i]);
    }
    out += "],\"boxes\":{";
    for (int box = 1; box <= 5; ++box) {
        if (box > 1)
            out += ',';
        out += '"';
        out += static_cast<char>('A' + box - 1);
        out += "\":";
        if (box <= shown.choiceCount)
            AppendJsonString(out, shown.boxes[static_cast<size_t>(box)]);
        else
            out += "null";
    }
    out += "},\"correct\":";
    AppendJsonString(out, shown.correctLetter);
    out += ",\"pictures\":[";
    for (size_t i = 0; i < shown.pictures.size(); ++i) {
        const ShownPicture& picture = shown.pictures[i];
        if (i > 0)
            out += ',';
        out += "{\"box\":";
        AppendJsonString(out, picture.box);
        // A graph picture carries its drawing calls instead of a gallery number.
        const bool graph = picture.box == "picGraph";
        if (!graph)
            out += ",\"gallery\":" + std::to_string(picture.gallery);
        const QRect& r = picture.place;
        out += ",\"place\":[" + std::to_string(r.x()) + ',' + std::to_string(r.y()) + ',' +
               std::to_string(r.width()) + ',' + std::to_string(r.height()) + ']';
        if (graph) {
            out += ",\"calls\":[";
            for (size_t c = 0; c < picture.calls.size(); ++c) {
                const display::GraphCall& call = picture.calls[c];
                if (c > 0)
                    out += ',';
                out += "[\"";
                out += display::GraphCallName(call.kind);
                out += '"';
                // Only the call's first argCount arguments are written.
                for (size_t a = 0; a < call.argCount; ++a) {
                    out += ',';
                    out += JsonNumber(call.args[a]);
                }
                out += ']';
            }
            out += ']';
        }
        out += '}';
    }
    out += "]}";
    return out;
}

// JSON has no literal for NaN or infinity, so those become null.
std::string JsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    return PlainText(value); // "0.5", "1E-05": valid JSON numbers
}

namespace {

// Moves the box's pixel rectangle so that its origin is the lesson panel's top-left corner. The
// panel offset is converted from twips.
QRect OnLessonPanel(const display::PictureBox& box)
{
    const QPoint panel(platform::twipsToPixels(display::kLessonPanelLeftTwips),
                       platform::twipsToPixels(display::kLessonPanelTopTwips));
    return box.pixelRect().translated(-panel);
}

} // namespace

// Lists the visible pictures: gallery images 1 and 2 first, then the graph. Hidden boxes are
// skipped.
std::vector<ShownPicture> ShownPictures()
{
    const display::ProblemWindowModel& model = display::problemWindow();
    std::vector<ShownPicture> pictures;
    for (size_t i = 1; i <= 2; ++i) {
        if (!model.picGalleryImage[i].visible)
            continue;
        ShownPicture& picture = pictures.emplace_back();
        picture.box = "picGalleryImage" + std::to_string(i);
        picture.gallery = model.galleryPicture[i];
        picture.place = OnLessonPanel(model.picGalleryImage[i]);
    }
    if (model.picGraph.visible) {
        ShownPicture& picture = pictures.emplace_back();
        picture.box = "picGraph";
        picture.place = OnLessonPanel(model.picGraph);
        picture.calls = display::picGraph().calls();
    }
    return pictures;
}

// Only the lesson surface starts at the full panel size; every other surface starts at 1x1. With
// keepLogs false, every surface except the answer boxes stops logging.
RecordedProblemWindow::RecordedProblemWindow(bool drawPixels, bool keepLogs)
    : lesson(QSize(display::kLessonPanelWidth, display::kLessonPanelHeight),
             QColor(0, 0, 255)),
      expMain(QSize(1, 1), QColor(192, 255, 255), kExplanationGrid),
      expHeading(QSize(1, 1), Qt::white, kExplanationGrid),
      expScrolling(QSize(1, 1), QColor(192, 255, 255), kExplanationGrid),
      graphExp(QSize(1, 1), Qt::white, kExplanationGrid),
      graph(QSize(1, 1), Qt::white)
{
    display::setLessonSurface(&lesson);
    display::ProblemWindowModel& model = display::problemWindow();
    for (size_t i = 1; i <= 5; ++i) {
        answer[i] = BoxSurface();
        model.picAnswer[i].installSurface(answer[i].get());
    }
    for (size_t i = 1; i <= 2; ++i) {
        gallery[i] = std::make_unique<display::RecordingSurface>(QSize(1, 1), Qt::white);
        model.picGalleryImage[i].installSurface(gallery[i].get());
        gallery[i]->setDrawsPixels(drawPixels);
    }
    for (display::RecordingSurface* surface :
         {&lesson, &expMain, &expHeading, &expScrolling, &graphExp, &graph})
        surface->setDrawsPixels(drawPixels);
    for (size_t i = 1; i <= 5; ++i)
        answer[i]->setDrawsPixels(drawPixels);
    // BoxText reads the answer boxes' logs: they keep theirs.
    if (!keepLogs) {
        for (display::RecordingSurface* surface :
             {&lesson, &expMain, &expHeading, &expScrolling, &graphExp, &graph})
            surface->setKeepsLog(false);
        for (size_t i = 1; i <= 2; ++i)
            gallery[i]->setKeepsLog(false);
    }
    model.picExpWindowMain.installSurface(&expMain);
    model.picExpWindowHeading.installSurface(&expHeading);
    model.picExpWindowScrolling.installSurface(&expScrolling);
    model.picGraphExp.installSurface(&graphExp);
    model.picGraph.installSurface(&graph);
    // The graphs' logs of calls start with their new, empty surfaces.
    display::picGraph().Cls();
    display::picGraphExp().Cls();
    // Each box takes its size when it is laid out: a test problem never lays out the
    // explanation window, so its surfaces stay small and cheap to clear.
}

// Takes every installed surface out of the model and the lesson panel, so none is left pointing at
// this object's surfaces.
RecordedProblemWindow::~RecordedProblemWindow()
{
    display::problemWindow().uninstallSurfaces();
    display::setLessonSurface(nullptr);
}

// Clears the logs of every surface, including the answer boxes and the gallery images.
void RecordedProblemWindow::ForgetDrawingCalls()
{
    lesson.clearLog();
    for (size_t i = 1; i <= 5; ++i)
        answer[i]->clearLog();
    for (display::RecordingSurface* surface :
         {&expMain, &expHeading, &expScrolling, &graphExp, &graph})
        surface->clearLog();
    for (size_t i = 1; i <= 2; ++i)
        gallery[i]->clearLog();
}

// Turns each recorded cell row into one text line. A cell's x becomes the nearest column from
// left. Rows that hold only blanks are dropped, and trailing blanks are trimmed.
std::vector<std::string> CellLines(const display::RecordingSurface& surface, int left,
                                   int cellWidth)
{
    std::vector<std::string> lines;
    std::string row;
    for (const display::RecordingSurface::CellRow& cells : surface.cellRows()) {
        row.clear();
        std::optional<size_t> wordsEnd; // where the row's last word-wrapped word ends
        for (const auto& [x, cell] : cells.cells) {
            // The nearest column, halves away from zero; none left of the first.
            const long offset = x - left;
            // (2·offset + cellWidth) / (2·cellWidth) rounds to the nearest column. For example,
            // left 16, width 16 and x 40 give an offset of 24 and (48+16)/32 = 2, which is column
            // 2 for 1.5 cells. Any x at or left of left gives column 0.
            size_t start = offset <= 0 ? 0
                                       : static_cast<size_t>((2 * offset + cellWidth) /
                                                             (2L * cellWidth));
            std::string_view text = cell.text;
            if (cell.proportional) {
                // A word-wrapped line: its words one blank apart from the first word's column.
                text = text.substr(0, text.find_last_not_of(' ') + 1);
                // Example: a first word "the" at column 3 ends at 6, so the next proportional word
                // starts at column 7, whatever its x.
                if (wordsEnd)
                    start = *wordsEnd + 1;
                wordsEnd = start + text.size();
            }
            // The row is padded with blanks before the replace, so a later cell overwrites any
            // earlier text at the same columns.
            if (row.size() < start + text.size())
                row.resize(start + text.size(), ' ');
            row.replace(start, text.size(), text);
        }
        const size_t end = row.find_last_not_of(' ');
        if (end != std::string::npos)
            lines.emplace_back(row, 0, end + 1);
    }
    return lines;
}

std::vector<std::string> RecordedProblemWindow::LessonLines() const
{
    return CellLines(lesson, 16, 16);
}

std::vector<std::string> RecordedProblemWindow::ExplanationLines() const
{
    return CellLines(expScrolling, 8, 16);
}

// Rebuilds a box's text from everything drawn since its last clear, ordered by x. Pieces in a font
// smaller than the largest are raised and wrapped in '^': "x" at size 20 followed by "2" at size
// 14 gives "x^2^".
std::string RecordedProblemWindow::BoxText(int box) const
{
    using Call = display::RecordingSurface::Call;
    const display::RecordingSurface& surface = *answer[static_cast<size_t>(box)];
    struct Piece {
        double x;
        const std::string* text;
        int fontPixelSize;
    };
    const auto& log = surface.log();
    // With no Clear in the log, cleared.base() is the log's start, so the whole log is read.
    auto cleared = std::find_if(log.rbegin(), log.rend(),
                                [](const Call& c) { return c.kind == Call::Kind::Clear; });
    std::vector<Piece> texts;
    for (auto it = cleared.base(); it != log.end(); ++it)
        if (it->kind == Call::Kind::Text && !it->text.empty())
            texts.push_back({it->from.x(), &it->text, it->fontPixelSize});
    // Glyphs (comparison signs, the absolute-value bar) are drawn as shapes, not text: their
    // codes stand in the cells the box noted since it was cleared.
    for (const auto& [at, cell] : surface.cells())
        if (cell.glyph)
            texts.push_back({static_cast<double>(at.second), &cell.text, cell.fontPixelSize});
    // A stable sort keeps pieces that share an x in log order, with glyphs after text.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Piece& a, const Piece& b) { return a.x < b.x; });
    // The largest font among the pieces counts as full size; with no pieces it stays 0 and the
    // text is empty.
    int fullSize = 0;
    for (const Piece& c : texts)
        fullSize = std::max(fullSize, c.fontPixelSize);
    std::string text;
    bool raised = false;
    for (const Piece& c : texts) {
        const bool small = c.fontPixelSize < fullSize;
        if (small != raised)
            text += '^';
        raised = small;
        text += *c.text;
    }
    // A raised run at the end is closed as well.
    if (raised)
        text += '^';
    return text;
}

} // namespace generators
