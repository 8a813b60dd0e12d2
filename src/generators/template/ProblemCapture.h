#pragma once

// What a student would have seen of a problem, read back from recording surfaces that stand in
// for the problem window's lesson panel, answer boxes and explanation window. The tests and the
// developer tools (dump-problems, the property checks) run the real generators on them.

#include "display/GraphPicture.h"
#include "display/RecordingSurface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace generators {

class RecordedProblemWindow {
public:
    // Installs the recording surfaces; the destructor gives the window its own back.
    // Without pixels the surfaces keep only their text and their logs of drawing calls;
    // without logs only the answer boxes log their drawing (BoxText reads it), and the other
    // surfaces keep only their cells: enough for CaptureTestProblem and JsonLine.
    explicit RecordedProblemWindow(bool drawPixels = true, bool keepLogs = true);
    ~RecordedProblemWindow();
    RecordedProblemWindow(const RecordedProblemWindow&) = delete;
    RecordedProblemWindow& operator=(const RecordedProblemWindow&) = delete;

    // The lesson panel's text, one line per pixel row that shows characters, top to bottom;
    // each character at its grid column (the first column is position 0), glyph codes as
    // their byte. A line of the proportional word-wrap printer reads as its words in x order,
    // one blank apart (each word's trailing blanks dropped), from the first word's column.
    std::vector<std::string> LessonLines() const;
    // The text drawn in answer box 1-5 since it was last cleared, left to right, glyph codes
    // as their byte; stretches drawn in a smaller font (raised exponents) stand between two "^".
    std::string BoxText(int box) const;
    // The explanation window's text surface, line by line like the lesson panel.
    std::vector<std::string> ExplanationLines() const;
    // Empties the surfaces' logs of drawing calls (their pictures and cells stay).
    void ForgetDrawingCalls();

    display::RecordingSurface lesson;
    std::array<std::unique_ptr<display::RecordingSurface>, 6> answer; // 1-5
    display::RecordingSurface expMain;
    display::RecordingSurface expHeading;
    display::RecordingSurface expScrolling;
    display::RecordingSurface graphExp;
    display::RecordingSurface graph;                                   // picGraph
    std::array<std::unique_ptr<display::RecordingSurface>, 3> gallery; // picGalleryImage 1-2
};

// A picture shown over the lesson panel: a gallery holder or the graph box.
struct ShownPicture {
    std::string box; // "picGalleryImage1", "picGalleryImage2" or "picGraph"
    int gallery = 0; // a gallery holder: the stored gallery picture it holds
    // The box's outer rectangle (border included) in pixels of the lesson panel, whose grid
    // has column c from x = 16c and row r from y = 5 + 25(r - 2).
    QRect place;
    std::vector<display::GraphCall> calls; // the graph box: its drawing since its last clear

    bool operator==(const ShownPicture&) const = default;
};

// The pictures the problem window shows now over the lesson panel: the visible gallery
// holders 1 and 2, then the graph box when it is visible.
std::vector<ShownPicture> ShownPictures();

// One problem as a test shows it.
struct ShownProblem {
    int type = 0;
    std::vector<std::string> lesson; // LessonLines
    int choiceCount = 0;             // gChoiceCount
    std::array<std::string, 6> boxes; // 1-5: BoxText of the boxes in use, "" for the others
    std::string correctLetter;        // as recorded in the test log; "" when nothing was
    std::vector<ShownPicture> pictures; // ShownPictures at the answer wait
};

// Runs the generator once in test mode, as the test driver calls it for problem 1 of a test,
// and answers its one wait by clicking box A; the pictures are those shown at that wait. The
// window's logs of drawing calls start empty.
// Messages the generator shows are kept in messages (when given). The random source is the
// caller's.
ShownProblem CaptureTestProblem(void (*generator)(), int type, RecordedProblemWindow& window,
                                std::vector<std::string>* messages = nullptr);

// The problem as one line of JSON (no line end), as dump-problems prints it:
// {"type":7,"seed":12,"lesson":[...],"boxes":{"A":"26",...,"E":null},"correct":"A",
// "pictures":[{"box":"picGraph","place":[x,y,w,h],"calls":[["PSet",1.5,-0.25],...]}]}.
// Bytes below 32 and from 127 are written as \u0000-\u001f and \u007f-\u00ff.
std::string JsonLine(const ShownProblem& shown, std::uint32_t seed);

// A number as JSON writes it: the program's number text with a 0 before a leading point
// ("0.5", "-0.25", "1E-05"); null for infinities and NaN.
std::string JsonNumber(double value);

// The cells of a surface as text lines (see LessonLines): left is the x of the first column.
// Cells marked proportional (words of the word-wrap printer) are read as words, the others as
// characters at their nearest grid column.
std::vector<std::string> CellLines(const display::RecordingSurface& surface, int left,
                                   int cellWidth);

} // namespace generators
