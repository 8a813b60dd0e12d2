/*
 * Tests WordWrapPrint and WordWrapMeasure on the lesson panel fixture, whose panel logs every text
 * call with its text, start point, colour and font size. SetUp makes every character 10 pixels
 * wide, so each expected position can be worked out by hand. Print and Measure pass one fixed
 * layout: right margin 44 (limit x 628), left margin 16, 28 pixels a line, Arial 20. Drawn reads
 * the logged words back with their start points. The tests check placement, line breaks, the
 * in-place normalising of the text, the end cursor in gCurX/gCurY, and that colour and font
 * changes last only for the call.
 */
#include "LessonPanelFixture.h"

#include "display/WordWrap.h"

namespace {

// n words of nine characters: with 10 pixels a character, six fit between the left margin 16
// and the right limit 672 - 44 = 628.
std::string Words(int n)
{
    std::string text;
    // Word i is the letter 'a' + i repeated nine times, so the eighth word is "hhhhhhhhh"; the
    // letters start again after 26 words.
    for (int i = 0; i < n; ++i)
        text += std::string(i == 0 ? "" : " ") + std::string(9, static_cast<char>('a' + i % 26));
    return text;
}

} // namespace

class WordWrapTest : public LessonPanelTest {
protected:
    void SetUp() override
    {
        LessonPanelTest::SetUp();
        // With a fixed width every word is 10 pixels a character; the last test sets it back to 0
        // to measure with the real font.
        panel.setFixedCharWidth(10);
    }

    // Prints as the word problems do, from (x, y).
    void Print(std::string& text, double x, double y)
    {
        // x = y = -1 starts from the lesson cursor. The 0, 0 after the line height are the places
        // where the centring test passes -1 and 5. The text is taken by reference because the call
        // rewrites it.
        WordWrapPrint(panel, text, x, y, 44, 16, 28, 0, 0, 0x00FFFF, "Arial", -1, 20);
    }
    float Measure(std::string text, double startX = 16)
    {
        // Returns the number of lines as a float; startX defaults to the left margin 16.
        return WordWrapMeasure(panel, text, startX, 44, 16, 28, "Arial", -1, 20);
    }
    std::vector<std::pair<std::string, QPointF>> Drawn() const
    {
        std::vector<std::pair<std::string, QPointF>> words;
        for (const auto& call : panel.textCalls())
            words.emplace_back(call.text, call.from);
        return words;
    }
};

TEST_F(WordWrapTest, WrapsWordsByTheirWidthFromTheLessonPosition)
{
    LocateCursor(4, 1); // (16, 55)
    std::string text = Words(8);
    Print(text, -1, -1);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 8u);
    // Each word with its blank is 100 pixels wide. The sixth ends at 516 + 90 = 606, within 628;
    // the seventh would end at 706, so it moves to x 16 on the next line, 55 + 28 = 83.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(drawn[static_cast<size_t>(i)].second, QPointF(16 + 100 * i, 55)) << i;
    EXPECT_EQ(drawn[6].second, QPointF(16, 83));
    EXPECT_EQ(drawn[7].second, QPointF(116, 83));
    EXPECT_EQ(drawn[7].first, "hhhhhhhhh "); // each word is drawn with one blank after it
    // The end cursor stands after the eighth word and its blank: 116 + 100 = 216.
    EXPECT_EQ(gCurX, 216);
    EXPECT_EQ(gCurY, 83);
    EXPECT_EQ(Measure(Words(8)), 2.0f);
}

TEST_F(WordWrapTest, LineEdgesAndBreaks)
{
    struct Case {
        const char* name;
        std::string text;
        double x, y;
        std::vector<std::pair<std::string, QPointF>> drawn;
        QPoint end;
        std::string normalised;
    };
    const std::string w61(61, 'w');
    const std::string w62(62, 'w');
    const std::string w70(70, 'w');
    // Worked limits: 61 characters from x 18 end at 628, exactly the limit, so they stay and the
    // cursor ends at 638. 62 characters end at 638 and move to (16, 128). Two breaks advance y by
    // two lines of 28, from 100 to 156.
    const Case cases[] = {
        {"a word ending exactly at the limit stays", w61, 18, 100, {{w61 + " ", {18, 100}}},
         {638, 100}, w61},
        {"one pixel more moves it", w62, 18, 100, {{w62 + " ", {16, 128}}}, {646, 128}, w62},
        {"a word wider than the line moves even from the margin", w70, 16, 100,
         {{w70 + " ", {16, 128}}}, {726, 128}, w70},
        {"two line breaks leave one empty line", "one\r\rtwo", 16, 100,
         {{"one ", {16, 100}}, {"two ", {16, 156}}}, {56, 156}, "one \r \r two"},
        {"runs of blanks are one blank", "a    b", 16, 100, {{"a ", {16, 100}}, {"b ", {36, 100}}},
         {56, 100}, "a b"},
        {"a leading blank draws one blank", " a", 16, 100, {{" ", {16, 100}}, {"a ", {26, 100}}},
         {46, 100}, " a"},
        // Padding the break leaves an empty last word: it draws a blank on the new line.
        {"a final line break", "ab\r", 16, 100, {{"ab ", {16, 100}}, {" ", {16, 128}}},
         {26, 128}, "ab \r "},
        {"x = -1 alone is a coordinate", "ab", -1, 100, {{"ab ", {-1, 100}}}, {29, 100}, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the log keeps Drawn to this case's calls only.
        panel.clearLog();
        std::string text = c.text;
        Print(text, c.x, c.y);
        EXPECT_EQ(Drawn(), c.drawn);
        EXPECT_EQ(QPoint(gCurX, gCurY), c.end);
        // Print leaves the normalised text in its argument: single blanks, and each break set
        // apart by blanks.
        EXPECT_EQ(text, c.normalised);
    }
}

TEST_F(WordWrapTest, AnEmptyTextDrawsNothingAndKeepsThePosition)
{
    gCurX = 33;
    gCurY = 44;
    std::string text;
    Print(text, -1, -1);
    EXPECT_TRUE(panel.textCalls().empty());
    // An empty text draws nothing and leaves the lesson cursor where it was.
    EXPECT_EQ(gCurX, 33);
    EXPECT_EQ(gCurY, 44);
}

TEST_F(WordWrapTest, ColourAndFontApplyToTheCallOnly)
{
    std::string text = "abc";
    Print(text, 16, 100);
    const auto texts = panel.textCalls();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].colour, platform::bgrColour(0x00FFFF));
    EXPECT_EQ(texts[0].fontPixelSize, 27);
    EXPECT_EQ(panel.foreground(), White());
    EXPECT_EQ(panel.font().family(), platform::fontFamilyFor("Courier New"));
    EXPECT_EQ(panel.font().pixelSize(), 27);

    // Measure also puts back whatever font the panel held before it, here Times New Roman 11.
    panel.setFont(platform::resolveFont("Times New Roman", 11));
    Measure("abc def");
    EXPECT_EQ(panel.font().family(), platform::fontFamilyFor("Times New Roman"));
    EXPECT_EQ(panel.font().pixelSize(), platform::pointsToPixels(11));
}

TEST_F(WordWrapTest, CentringLaysTheBlockOutTwice)
{
    gCurX = 33;
    gCurY = 44;
    std::string text = "abc def";
    WordWrapPrint(panel, text, 16, 0, 44, 16, 28, -1, 5, 0x00FFFF, "Arial", -1, 20);
    const auto texts = panel.textCalls();
    // Centring makes two passes of two words each: the first measures the block's height from y 0,
    // the second draws it centred.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].from, QPointF(16, 0));
    EXPECT_EQ(texts[0].colour, Blue()); // the measuring pass, in the background colour
    EXPECT_EQ(texts[2].from, QPointF(16, 285.5)); // (589 - 28) / 2 + 5
    EXPECT_EQ(texts[3].from, QPointF(56, 285.5));
    EXPECT_EQ(texts[2].colour, platform::bgrColour(0x00FFFF));
    // Even centred printing leaves the lesson cursor untouched.
    EXPECT_EQ(gCurX, 33);
    EXPECT_EQ(gCurY, 44);
}

TEST_F(WordWrapTest, MeasureCountsLines)
{
    EXPECT_EQ(Measure(Words(6)), 1.0f);
    // Six words fit on a line, so 78 words take exactly 13 lines and 79 take 14.
    EXPECT_EQ(Measure(Words(78)), 13.0f); // accepted by the word problems' 13.1 test
    EXPECT_EQ(Measure(Words(79)), 14.0f); // refused
    EXPECT_EQ(Measure("one \r two"), 2.0f);
    EXPECT_EQ(Measure("one \r"), 1.0f);        // the empty line after a final break is not counted
    EXPECT_EQ(Measure("one \r "), 2.0f);       // unless an empty word stands on it
    EXPECT_EQ(Measure("one\rtwo"), 1.0f);      // glued to words, a return is part of one word
    EXPECT_EQ(Measure(""), 0.0f);
    // An empty text counts no line from the margin 16 but one line from x 20.
    EXPECT_EQ(Measure("", 20), 1.0f);
    EXPECT_EQ(Measure(std::string(70, 'w')), 2.0f); // moved to a new line from the margin
    std::string text = "a   b  \r  c";
    WordWrapMeasure(panel, text, 16, 44, 16, 28, "Arial", -1, 20);
    EXPECT_EQ(text, "a b \r c");
    // Measuring normalises the text in place as printing does, but draws nothing.
    EXPECT_TRUE(panel.textCalls().empty());
}

TEST_F(WordWrapTest, TheDefinitionsQuestionTakesTwoLinesInTheRealFont)
{
    // A width of 0 drops the fixed width, so words are measured in the real Arial.
    panel.setFixedCharWidth(0);
    const std::string question =
        "Which of the answer choices (A,B,C,D) does not match any item in the following list?";
    std::string text = question;
    EXPECT_EQ(WordWrapMeasure(panel, text, 16, 16, 16, 25, "Arial", -1, 18), 2.0f);

    LocateCursor(4, 1);
    WordWrapPrint(panel, text, -1, -1, 16, 16, 25, 0, 0, 0xFFFFFF, "Arial", -1, 18);
    const auto texts = panel.textCalls();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front().from, QPointF(16, 55));
    EXPECT_EQ(texts.back().text, "list? ");
    // The last word sits on the second line: 55 + 25 = 80, with this call's line height of 25.
    EXPECT_EQ(texts.back().from.y(), 80);
    // Every line keeps within the right limit (the trailing blank may pass it).
    QFont arial = platform::resolveFont("Arial", 18, true);
    panel.setFont(arial);
    for (const auto& call : texts) {
        // Each call's text ends with one blank; it is cut off before checking against the limit
        // 672 - 16.
        std::string word = call.text.substr(0, call.text.size() - 1);
        EXPECT_LE(call.from.x() + panel.textWidth(word), 672 - 16) << word;
    }
}
