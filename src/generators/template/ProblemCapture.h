#pragma once

// What a student would have seen of a problem, read back from recording surfaces that stand in
// for the problem window's lesson panel, answer boxes and explanation window. The tests and the
// developer tools (dump-problems, the property checks) run the real generators on them.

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
    // Without pixels the surfaces keep only their text and their logs of drawing calls.
    explicit RecordedProblemWindow(bool drawPixels = true);
    ~RecordedProblemWindow();
    RecordedProblemWindow(const RecordedProblemWindow&) = delete;
    RecordedProblemWindow& operator=(const RecordedProblemWindow&) = delete;

    // The lesson panel's text, one line per pixel row that shows characters, top to bottom;
    // each character at its grid column (the first column is position 0), glyph codes as
    // their byte.
    std::vector<std::string> LessonLines() const;
    // The text drawn in answer box 1-5 since it was last cleared, left to right; stretches
    // drawn in a smaller font (raised exponents) stand between two "^".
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
};

// One problem as a test shows it.
struct ShownProblem {
    int type = 0;
    std::vector<std::string> lesson; // LessonLines
    int choiceCount = 0;             // gChoiceCount
    std::array<std::string, 6> boxes; // 1-5: BoxText of the boxes in use, "" for the others
    std::string correctLetter;        // as recorded in the test log; "" when nothing was
};

// Runs the generator once in test mode, as the test driver calls it for problem 1 of a test,
// and answers its one wait by clicking box A. The window's logs of drawing calls start empty.
// Messages the generator shows are kept in messages (when given). The random source is the
// caller's.
ShownProblem CaptureTestProblem(void (*generator)(), int type, RecordedProblemWindow& window,
                                std::vector<std::string>* messages = nullptr);

// The problem as one line of JSON (no line end), as dump-problems prints it:
// {"type":7,"seed":12,"lesson":[...],"boxes":{"A":"26",...,"E":null},"correct":"A"}.
// Bytes below 32 and from 127 are written as \u0000-\u001f and \u007f-\u00ff.
std::string JsonLine(const ShownProblem& shown, std::uint32_t seed);

// The cells of a surface as text lines (see LessonLines): left is the x of the first column.
std::vector<std::string> CellLines(const display::RecordingSurface& surface, int left,
                                   int cellWidth);

} // namespace generators
