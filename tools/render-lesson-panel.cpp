// Prints sample statements on a lesson panel and saves it as a PNG, to look at the drawing.
//   render-lesson-panel <out.png> [statement number 1-4]

#include "ToolArguments.h"
#include "display/GlyphAtlas.h"
#include "display/ImageSurface.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/WordWrap.h"
#include "platform/Colour.h"
#include "session/SessionState.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Draws one of four sample statements onto an offscreen lesson panel image and saves it as a PNG,
// along with a picture of the glyph atlas. main checks the arguments, builds an ImageSurface the
// size of the lesson panel and registers it as the lesson surface, so that the cursor, markup and
// fraction routines the Statement functions call draw onto it. The surface must be registered, the
// default font set and the panel cleared before a Statement runs. Once the statement is drawn,
// main saves the panel and then the atlas, and unregisters the surface.
constexpr const char* kUsage = R"(usage: render-lesson-panel OUT.png [STATEMENT]

Prints sample statement STATEMENT (1-4, 1 unless given) on a lesson panel and saves the
panel as OUT.png, and the glyph atlas as OUT.png.atlas.png. Exit status 1 when a file
cannot be written, 2 for bad arguments.
)";

// Builds a one-glyph string from a glyph code, so that special glyphs can be spliced into the
// sample text.
std::string G(unsigned char code) { return GlyphText(code); }

// Prints the "PROBLEM TYPE n" title with the same style arguments that Statement3 passes for its
// own title.
void Heading(int type)
{
    PrintStyledText(0, "PROBLEM TYPE " + std::to_string(type), 2, -1, "Arial", true, false, 24,
                    0xFFFF00, 0xFFFFFF, 0, 0);
}

// Covers ^-delimited exponents, colour runs, quoted text, fractions placed inline between plain
// text, and an exponent expression.
void Statement1()
{
    Heading(14);
    LocateCursor(4, 1);
    PrintMarkupWrap38("Simplify the expression below. Write the answer with positive exponents "
                      "only, and give the value of x^2^ + 2x when x = -3.");
    NewLines(0.5);
    PrintMarkupWrap38("   (3x^2^y^-3^)^2^ " + G(GlyphTimesDot) + " 4x^-1^y^5^");
    NewLines();
    PrintMarkupWrap38("\\rRed words\\z, \\ggreen words\\z and \\yyellow words\\z are colour runs; "
                      "~quoted~ text keeps its quotes.");
    NewLines();
    LocateCursor(15, 3);
    PrintFraction("x^2^-1", "x+1");
    PrintTextNoNewline(" = ");
    PrintFraction("1", "2", 3.0);
    PrintTextNoNewline(" ");
    PrintFraction("x^2^", "5");
    LocateCursor(18, 1);
    isPrintExponentExpression("y = 2^x^ + 3^2x^", 14, -0.3);
}

// A determinant drawn from two vertical bars with the entries printed at rows 6 and 8 between
// them, then a hanging-indent bullet, a row of every listed glyph, and a line that mixes glyphs
// into markup.
void Statement2()
{
    Heading(7);
    LocateCursor(4, 1);
    PrintMarkupWrap38("Evaluate the determinant:");
    DrawVerticalBar(3, 6, 8, 3);
    DrawVerticalBar(12, 6, 8, 3);
    LocateCursor(6, 4);
    PrintText(" 3   -2");
    LocateCursor(8, 4);
    PrintText(" 5    7");
    LocateCursor(10, 1);
    PrintMarkupIndented(G(GlyphBullet) + " A bullet line that is long enough to wrap onto a "
                        "second line with a hanging indent at column 3.", 3);
    LocateCursor(13, 1);
    PrintText("Glyphs of the lesson panel:");
    std::string all;
    const unsigned char codes[] = {127, 129, 130, 131, 132, 133, 134, 135, 136, 141, 157, 161, 162,
                                   163, 164, 165, 166, 167, 168, 169, 170, 171, 173, 174, 176, 177,
                                   191, 216, 217, 218, 219, 221, 226, 230, 231, 248, 249, 253, 255};
    for (unsigned char c : codes)
        all += G(c);
    PrintText(all);
    // The same glyphs again, inside a red run; substr takes the first 20 characters of the built
    // string.
    PrintMarkup("\\r" + all.substr(0, 20) + "\\z");
    LocateCursor(18, 1);
    PrintMarkupWrap38("x " + G(GlyphGreaterEqual) + " 5 and |x| " + G(GlyphNotEqual) + " 2; " +
                      G(GlyphAngle) + "ABC " + G(GlyphCongruent) + " " + G(GlyphAngle) +
                      "DEF; 90" + G(GlyphDegree) + "; " + G(GlyphRadical) + "2 " +
                      G(GlyphApprox) + " 1.414; 2" + G(GlyphPi) + "r");
}

// Wraps text through WordWrapPrint on the lesson surface directly, not through PrintMarkupWrap38;
// the "\r" escapes put carriage-return characters into the text.
void Statement3()
{
    PrintStyledText(0, "TEST PROBLEM NUMBER 3", 2, -1, "Arial", true, false, 24, 0xFFFF00,
                    0xFFFFFF, 0, 0);
    LocateCursor(4, 1);
    std::string text = "A train leaves the station at 9:00 a.m. travelling at 60 miles per hour. "
                       "Two hours later a second train leaves the same station on a parallel "
                       "track travelling at 80 miles per hour. \r \r How many hours after the "
                       "second train leaves will it overtake the first train?";
    WordWrapPrint(display::lessonSurface(), text, -1, -1, 44, 16, 28, 0, 0, 0xFFFFFF, "Arial", -1,
                  20);
    std::string question = "Which of the answer choices (A,B,C,D) does not match any item in the "
                           "following list?";
    // WordWrapPrint moves the cursor, so gCursorRow is refreshed first; the question then starts
    // 1.5 rows below where the wrapped text ended.
    UpdateCursorRowCol();
    LocateCursor(gCursorRow + 1.5, 1);
    WordWrapPrint(display::lessonSurface(), question, -1, -1, 16, 16, 25, 0, 0, 0xFFFFFF, "Arial",
                  -1, 18);
}

void Statement4()
{
    Heading(6);
    LocateCursor(3, 1);
    std::string text;
    // Sixteen copies of the sentence make the text long enough to fill the panel.
    for (int row = 0; row < 16; ++row)
        text += "A long statement with x^2^ and \\ccolour\\z runs fills the panel " +
                G(GlyphTimesDot) + " ";
    PrintMarkupWrap38(text);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args = PlainArguments(argc, argv, kUsage);
    // Statement 1 is used unless a second argument is given.
    long which = 1;
    if (args.empty() || args.size() > 2)
        RefuseArguments(kUsage, "give the picture's file and, if you like, a statement number");
    // WholeNumberArgument writes the parsed value into which only when it lies in 1 to 4.
    if (args.size() == 2 && !WholeNumberArgument(args[1], 1, 4, which))
        RefuseArguments(kUsage, "STATEMENT must be 1, 2, 3 or 4");
    const QString out = QString::fromLocal8Bit(args[0].c_str());
    // A QApplication has to exist before the font and text drawing below.
    QApplication app(argc, argv);
    // The same column count that render-problem and show-problem-window set before they draw.
    gScreenCols = 40;
    display::ImageSurface panel(QSize(display::kLessonPanelWidth, display::kLessonPanelHeight),
                                platform::bgrColour(display::kLessonBackground));
    // From here on the printing routines draw onto panel.
    display::setLessonSurface(&panel);
    SetLessonDefaultFont();
    panel.clear();
    switch (which) {
    case 2: Statement2(); break;
    case 3: Statement3(); break;
    case 4: Statement4(); break;
    // Also handles 1.
    default: Statement1(); break;
    }
    if (!panel.image().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", args[0].c_str());
        return 1;
    }
    if (!display::GlyphAtlasPicture().save(out + ".atlas.png")) {
        std::fprintf(stderr, "cannot write %s.atlas.png\n", args[0].c_str());
        return 1;
    }
    // Clears the registration before panel goes out of scope.
    display::setLessonSurface(nullptr);
    return 0;
}
