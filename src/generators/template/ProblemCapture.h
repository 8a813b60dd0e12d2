#pragma once

// What a student would have seen of a problem, read back from recording surfaces that stand in
// for the problem window's lesson panel, answer boxes and explanation window. The tests and the
// developer tools (dump-problems, the property checks) run the real generators on them.

#include "display/RecordingSurface.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace generators {

class RecordedProblemWindow {
public:
    // Installs the recording surfaces; the destructor gives the window its own back.
    RecordedProblemWindow();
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

    display::RecordingSurface lesson;
    std::array<std::unique_ptr<display::RecordingSurface>, 6> answer; // 1-5
    display::RecordingSurface expMain;
    display::RecordingSurface expHeading;
    display::RecordingSurface expScrolling;
    display::RecordingSurface graphExp;
};

// The cells of a surface as text lines (see LessonLines): left is the x of the first column.
std::vector<std::string> CellLines(const display::RecordingSurface& surface, int left,
                                   int cellWidth);

} // namespace generators
