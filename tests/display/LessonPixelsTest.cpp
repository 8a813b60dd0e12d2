/*
 * Checks, pixel for pixel, that the panel's image surface draws what a reference surface draws
 * character by character. Four statements are each rendered twice from the same start state by
 * Render, once per surface, and the two images are compared: wrapped markup, every character code,
 * colour runs with raised and small text, and other fonts.
 */
#include "LessonPanelFixture.h"
#include "ReferenceSurface.h"

#include "display/ImageSurface.h"
#include "display/Markup.h"

#include <functional>

namespace {

struct Statement {
    const char* name;
    std::function<void()> print;
};

// A statement printed from the panel's start state on the given surface.
QImage Render(display::Surface& surface, const std::function<void()>& print)
{
    // Repeats the fixture's setup because each rendering binds a fresh surface, and both
    // renderings of a statement must begin from the same globals and cursor.
    ResetLessonPanelState();
    gScreenCols = 40;
    display::setLessonSurface(&surface);
    SetLessonDefaultFont();
    surface.clear();
    print();
    QImage image = surface.image();
    // Unbinding leaves no pointer to the surface, which is destroyed at the end of its loop
    // iteration.
    display::setLessonSurface(nullptr);
    return image;
}

std::string FullStatement()
{
    std::string statement;
    // Ten copies make a text long enough to wrap over many rows of the panel. Each copy has an
    // exponent, a red run and three glyph codes.
    for (int i = 0; i < 10; ++i)
        statement += "Solve 3x^2^ + 2x " + GlyphText(GlyphTimesDot) + " y " +
                     GlyphText(GlyphGreaterEqual) + " 7 for \\rx\\z when y = " +
                     GlyphText(GlyphPi) + " and words fill lines. ";
    return statement;
}

std::string EveryCharacter()
{
    std::string text;
    // Codes 32 through 255 without 127 make 223 characters in one call, so PrintText wraps them
    // over six 40-column rows.
    for (int code = 32; code < 256; ++code)
        if (code != 127)
            text.push_back(static_cast<char>(code));
    return text;
}

const Statement kStatements[] = {
    {"a statement that fills the panel",
     [] {
         LocateCursor(3, 1);
         PrintMarkupWrap38(FullStatement());
     }},
    {"every character and glyph code",
     [] {
         LocateCursor(2, 1);
         PrintText(EveryCharacter());
     }},
    {"colour runs, raised stretches and small characters",
     [] {
         LocateCursor(3, 2);
         PrintMarkup("\\gGreen\\z, \\yyellow\\z and \\mmagenta\\z: a^2^b^-3^ = c^(n+1)^");
         // Small text at each size from 10 to 15, each after a normal x.
         for (std::int16_t size : {10, 11, 12, 13, 14, 15}) {
             PrintTextNoNewline("x");
             PrintSmallText("2.p", size);
             PrintTextNoNewline(" ");
         }
         NewLines();
         PrintFraction("x + 1", "x - 1");
         isPrintExponentExpression("e^x+1^", 14);
     }},
    {"other fonts and sizes",
     [] {
         SetLessonFont("Times New Roman", false, 16);
         LocateCursor(3, 1);
         PrintText("Times New Roman, 16 points: the quick brown fox 0123456789");
         SetLessonFont("Arial", true, 12);
         PrintText("Arial bold 12: jumps over the lazy dog (+-*/=<>)");
         SetLessonDefaultFont();
         SetLessonFontSize(28);
         PrintText("Large 28");
         PrintStyledText(0, "Heading", 14, 3, "Times New Roman", true, true, 24, 0x00FFFF,
                         0x000000, 3, 1);
     }},
};

int Differences(const QImage& a, const QImage& b, QPoint& first)
{
    // Counts every differing pixel but records only the first. Both images must be the same size,
    // which the caller asserts before calling.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    return count;
}

int PixelsNotOfColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != colour;
    return count;
}

} // namespace

// The panel draws its text from cached glyph shapes; every pixel must be what drawing each
// character on its own gave.
TEST_F(LessonPanelTest, StatementsShowTheSamePixelsAsCharacterByCharacterDrawing)
{
    const QSize size(display::kLessonPanelWidth, display::kLessonPanelHeight);
    const QColor background = platform::bgrColour(display::kLessonBackground);
    for (const Statement& statement : kStatements) {
        display::ImageSurface surface(size, background);
        display_test::ReferenceSurface reference(size, background);
        const QImage drawn = Render(surface, statement.print);
        const QImage expected = Render(reference, statement.print);
        ASSERT_EQ(drawn.size(), expected.size());
        // More than 2000 ink pixels in the reference image keeps two blank renderings from passing
        // as equal.
        EXPECT_GT(PixelsNotOfColour(expected, background.rgb()), 2000) << statement.name;
        QPoint first;
        EXPECT_EQ(Differences(drawn, expected, first), 0)
            << statement.name << ": first difference at " << first.x() << ", " << first.y();
    }
}
