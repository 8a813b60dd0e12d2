// Times the lesson panel's markup printer: prints a statement that fills the panel (about 16
// rows of words, exponents, colour runs and glyphs) 1,000 times on an ImageSurface.
//   bench-lesson-panel [repetitions]

#include "display/ImageSurface.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "platform/Colour.h"
#include "session/SessionState.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const char* usage = "usage: bench-lesson-panel [REPETITIONS]\n\nPrints a statement that "
                        "fills the lesson panel REPETITIONS times (1 to 10000000; 1000 unless "
                        "given) and reports the time of one.\n";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
    int repetitions = 1000;
    if (argc > 1) {
        char* end = nullptr;
        const long value = std::strtol(argv[1], &end, 10);
        if (argc > 2 || *argv[1] == '\0' || *end != '\0' || value < 1 || value > 10000000) {
            std::fprintf(stderr, "unknown option or bad count: %s\n%s", argv[argc > 2 ? 2 : 1],
                         usage);
            return 2;
        }
        repetitions = static_cast<int>(value);
    }
    QApplication app(argc, argv);
    gScreenCols = 40;
    display::ImageSurface panel(QSize(display::kLessonPanelWidth, display::kLessonPanelHeight),
                                platform::bgrColour(display::kLessonBackground));
    display::setLessonSurface(&panel);
    SetLessonDefaultFont();

    std::string statement;
    for (int i = 0; i < 10; ++i)
        statement += "Solve 3x^2^ + 2x " + GlyphText(GlyphTimesDot) + " y " +
                     GlyphText(GlyphGreaterEqual) + " 7 for \\rx\\z when y = " +
                     GlyphText(GlyphPi) + " and words fill lines. ";

    int rows = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) {
        panel.clear();
        LocateCursor(3, 1);
        PrintMarkupWrap38(statement);
        UpdateCursorRowCol();
        rows = static_cast<int>(gCursorRow) - 3;
        (void)panel.image(); // what a repaint of the panel reads
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double total = std::chrono::duration<double, std::milli>(elapsed).count();
    std::printf("%d statements of %zu characters (%d rows of 38 columns): %.3f ms each, "
                "%.1f ms in all\n",
                repetitions, statement.size(), rows, total / repetitions, total);
    display::setLessonSurface(nullptr);
    return 0;
}
