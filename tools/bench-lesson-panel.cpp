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
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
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
