// Times the lesson panel's markup printer against a plain repaint of the same words. See --help.

#include "Headless.h"
#include "ToolArguments.h"
#include "display/ImageSurface.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/RecordingSurface.h"
#include "platform/ByteText.h"
#include "platform/Colour.h"
#include "session/SessionState.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kHelp = R"(usage: bench-lesson-panel [REPETITIONS]

Prints a statement that fills the lesson panel (17 rows of 38 columns: words, exponents, a
colour run and glyph codes) REPETITIONS times (default 1000) on an ImageSurface of the
panel's size, as the problem window does: clear, print, read the pixels. Beside it, as the
yardstick, the same number of full repaints of a QImage of the panel's size with the same
words in the same font and colours: fill, then each row of the statement's text drawn with
one QPainter::drawText. Reports the time per statement, per repaint, and their ratio.

Goal in a release build: a statement within 2 times a repaint.

Exit status: 0; 2 for bad arguments.
)";

using Clock = std::chrono::steady_clock;

// Ten copies of one sentence joined into one string, each holding the words, exponent, colour run
// and glyph codes that the help describes.
std::string Statement()
{
    std::string statement;
    for (int i = 0; i < 10; ++i)
        statement += "Solve 3x^2^ + 2x " + GlyphText(GlyphTimesDot) + " y " +
                     GlyphText(GlyphGreaterEqual) + " 7 for \\rx\\z when y = " +
                     GlyphText(GlyphPi) + " and words fill lines. ";
    return statement;
}

void PrintStatement(const std::string& statement)
{
    // Printing starts at row 3, column 1, which the row count in main (gCursorRow - 3) relies on.
    LocateCursor(3, 1);
    PrintMarkupWrap38(statement);
}

// The rows of characters the statement shows, with their top edges.
struct Row {
    int top;
    QString text;
};

std::vector<Row> StatementRows(const std::string& statement)
{
    display::RecordingSurface recorder(
        QSize(display::kLessonPanelWidth, display::kLessonPanelHeight),
        platform::bgrColour(display::kLessonBackground));
    // Only the text and position of what is printed are needed here, not its pixels.
    recorder.setDrawsPixels(false);
    // The recorder is the printer's surface only while the statement is printed; it is detached
    // before it goes out of scope.
    display::setLessonSurface(&recorder);
    SetLessonDefaultFont();
    PrintStatement(statement);
    display::setLessonSurface(nullptr);
    std::vector<Row> rows;
    // Rows 2 to 24 are read across 40 columns, and blank rows are dropped, so the yardstick draws
    // only the rows the statement shows.
    for (int row = 2; row <= 24; ++row) {
        std::string text = recorder.rowText(row, 1, 40);
        // For a row of only spaces, npos + 1 wraps to 0 and the whole row is erased, so the check
        // below drops it.
        text.erase(text.find_last_not_of(' ') + 1);
        if (!text.empty())
            rows.push_back({recorder.pixelOf(row, 1).y(), platform::toQString(text)});
    }
    return rows;
}

// Mean per repetition in milliseconds: for example, 1.5 s over 1000 repetitions gives 1.5 ms;
// repetitions is at least 1.
double MillisecondsEach(Clock::duration total, int repetitions)
{
    return std::chrono::duration<double, std::milli>(total).count() / repetitions;
}

} // namespace

int main(int argc, char** argv)
{
    int repetitions = 1000;
    const std::vector<std::string> args = PlainArguments(argc, argv, kHelp);
    long value = 0;
    // Takes zero or one argument, and one must be a whole number from 1 to 1000000; anything else
    // exits with status 2.
    if (args.size() > 1 || (args.size() == 1 && !WholeNumberArgument(args[0], 1, 1000000, value)))
        RefuseArguments(kHelp, "bad arguments (see --help)");
    if (args.size() == 1)
        repetitions = static_cast<int>(value);

    PrepareHeadlessRun();
    QApplication app(argc, argv);
    // Set before StatementRows prints, so the recording and the timed prints use the same width.
    gScreenCols = 40;
    const QSize size(display::kLessonPanelWidth, display::kLessonPanelHeight);
    const QColor background = platform::bgrColour(display::kLessonBackground);
    const std::string statement = Statement();
    // The rows are read once before timing, so the repaint loop measures drawing alone.
    const std::vector<Row> rows = StatementRows(statement);

    display::ImageSurface panel(size, background);
    display::setLessonSurface(&panel);
    SetLessonDefaultFont();
    // The yardstick draws with the panel's own font and ink, so both sides paint the same glyphs.
    const QFont font = panel.font();
    const QColor ink = panel.foreground();

    // One round of each first: fonts load and glyph caches fill.
    int statementRows = 0;
    const auto printOnce = [&] {
        panel.clear();
        PrintStatement(statement);
        UpdateCursorRowCol();
        // The statement starts on row 3, so the final cursor row minus 3 is the number of rows it
        // took: a cursor on row 20 gives 17.
        statementRows = static_cast<int>(gCursorRow) - 3;
        (void)panel.image(); // what a repaint of the panel reads
    };
    QImage image(size, QImage::Format_RGB32);
    // drawText places text by its baseline, so each row's top edge is moved down by the font's
    // ascent.
    const double ascent = QFontMetricsF(font).ascent();
    const auto repaintOnce = [&] {
        image.fill(background);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(ink);
        for (const Row& row : rows)
            painter.drawText(QPointF(16, row.top + ascent), row.text);
    };
    printOnce();
    repaintOnce();

    // Each side is timed as one loop over all its repetitions on the steady clock, and the mean
    // per round is taken.
    auto start = Clock::now();
    for (int i = 0; i < repetitions; ++i)
        printOnce();
    const double printing = MillisecondsEach(Clock::now() - start, repetitions);
    start = Clock::now();
    for (int i = 0; i < repetitions; ++i)
        repaintOnce();
    const double repainting = MillisecondsEach(Clock::now() - start, repetitions);
    // Detached before the report, so the printer holds no pointer to the panel once main returns.
    display::setLessonSurface(nullptr);

    // The ratio is printing over repainting, the figure that the help's goal of at most 2 refers
    // to.
    std::printf("statement of %zu characters (%d rows of 38 columns): %.3f ms each\n"
                "repaint of the same %zu rows on a %dx%d image:       %.3f ms each\n"
                "ratio: %.2f (%d repetitions)\n",
                statement.size(), statementRows, printing, rows.size(), size.width(),
                size.height(), repainting, printing / repainting, repetitions);
    return 0;
}
