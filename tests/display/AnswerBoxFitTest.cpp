// The answers the generators really show stay inside their boxes, and the statement stays above
// the boxes, for every problem type: a problem whose answer would run past its box is drawn
// again before it is shown. Answer texts in a fixed-pitch font are drawn
// one character per 16-pixel cell, so a 17-character equation of type 2 keeps its last digit;
// a proportional font (Times New Roman boxes, box E's sentence) keeps its own spacing, so its
// texts are measured by printing them again, with the same routines and font, where nothing
// cuts them off.

#include "display/AnswerBoxes.h"
#include "display/ImageSurface.h"
#include "display/Markup.h"
#include "display/ProblemWindowModel.h"
#include "generators/template/ProblemCapture.h"
#include "platform/Fonts.h"
#include "session/SessionState.h"
#include "shell/GeneratorTable.h"
#include "shell/ProblemTypes.h"
#include "support/Seams.h"

#include <QColor>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kSeedsPerType = 150;
// Ink may stand a little past a text's advance (a bold serif's overhang): texts whose advance
// ends this near the inner edge, or past it, are printed again to see where their ink ends.
constexpr int kInkMargin = 24;
// The lesson panel's top-left in window pixels (boxes are placed in window twips).
constexpr int kLessonTop = static_cast<int>(display::kLessonPanelTopTwips) / 15;

// Problems beyond the sweep whose answers once ran past their box: quotients of type 19 of 16
// characters, and type 21's times of 1,000 minutes and more in Times New Roman 18.
constexpr std::pair<int, std::uint32_t> kOnceTooWide[] = {{19, 704}, {21, 133607}};

struct BoxFont {
    std::string name;
    int points = 0;
    bool operator<(const BoxFont& other) const
    {
        return std::tie(name, points) < std::tie(other.name, other.points);
    }
};

// One answer as a box showed it.
struct Shown {
    std::uint32_t seed = 0;
    int box = 0;
    std::string text; // as shown, raised stretches between "^"
    BoxFont font;     // the font the box was set to before the text
    int left = 0;     // where its first character stands in the box
    int innerWidth = 0;
    int advanceEnd = 0; // where the last non-blank character's advance ends
    // Whether the box drew raised stretches: types 27 and 28 show a typed caret as itself, and
    // their texts are printed again as they were, without markup.
    bool raised = false;
};

// The rightmost column of the image that shows anything but its background; -1 for none.
int RightmostInk(const QImage& image, QRgb background)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                return x;
    return -1;
}

// The lowest row of the image that shows anything but its background; -1 for none.
int LowestInk(const QImage& image, QRgb background)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) != (background & 0xFFFFFF))
                return y;
    }
    return -1;
}

using Call = display::RecordingSurface::Call;

// The box's drawing since it was last cleared: a problem drawn again (two equal choices) shows
// only its last texts.
std::vector<Call> ShownCalls(const display::RecordingSurface& surface)
{
    const auto& log = surface.log();
    auto from = log.begin();
    for (auto it = log.begin(); it != log.end(); ++it)
        if (it->kind == Call::Kind::Clear)
            from = it + 1;
    return {from, log.end()};
}

std::vector<Call> TextCalls(const std::vector<Call>& calls)
{
    std::vector<Call> texts;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(texts),
                 [](const Call& c) { return c.kind == Call::Kind::Text; });
    return texts;
}

std::string Describe(int type, const Shown& shown)
{
    return "type " + std::to_string(type) + " seed " + std::to_string(shown.seed) + " box " +
           std::string(1, static_cast<char>('A' + shown.box - 1)) + " (" + shown.font.name + " " +
           std::to_string(shown.font.points) + ", from x=" + std::to_string(shown.left) +
           "): \"" + shown.text + "\"";
}

class AnswerBoxFitTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
    }

    // The problem of the type drawn from the seed.
    generators::ShownProblem Draw(int type, std::uint32_t seed,
                                  generators::RecordedProblemWindow& window)
    {
        random.values.clear();
        random.seed(seed);
        random.draws = 0;
        return generators::CaptureTestProblem(GeneratorForType(type), type, window);
    }

    // The font box `box` showed its text in: the boxes' own font, or box E's sentence font
    // (also used by a choice that is a sentence), told apart by the first text's pixel size.
    static std::optional<BoxFont> FontOfBox(const Call& first)
    {
        if (first.fontPixelSize == platform::pointsToPixels(gAnswerFontSize))
            return BoxFont{gAnswerFontName, static_cast<int>(std::lround(gAnswerFontSize))};
        if (first.fontPixelSize == platform::pointsToPixels(16))
            return BoxFont{"Times New Roman", 16};
        return std::nullopt;
    }

    // Where the box's drawing reaches right by the advances of its texts (blanks at the end of
    // a text add nothing) and the ends of its lines (glyph shapes).
    static int AdvanceEnd(const std::vector<Call>& calls, const BoxFont& font)
    {
        double end = 0;
        for (const Call& call : calls) {
            using Kind = Call::Kind;
            if (call.kind == Kind::Line) {
                end = std::max({end, call.from.x(), call.to.x()});
                continue;
            }
            if (call.kind != Kind::Text)
                continue;
            const size_t last = call.text.find_last_not_of(' ');
            if (last == std::string::npos)
                continue;
            QFont measured = platform::resolveFont(font.name, font.points, true);
            measured.setPixelSize(call.fontPixelSize);
            end = std::max(end, call.from.x() + QFontMetricsF(measured).horizontalAdvance(
                                                     QString::fromStdString(
                                                         call.text.substr(0, last + 1))));
        }
        return static_cast<int>(std::ceil(end));
    }

    // The answer printed again by the box's printer, in its font, on a surface wider than the
    // box: the rightmost column its ink reaches when nothing cuts it off.
    static int InkEnd(const Shown& shown)
    {
        const QColor background(128, 255, 255);
        display::ImageSurface wide(QSize(shown.innerWidth + 300, 50), background);
        display::PictureBox& box = display::problemWindow().picAnswer[static_cast<size_t>(shown.box)];
        box.installSurface(&wide);
        wide.clear();
        const auto index = static_cast<std::int16_t>(shown.box);
        const double yOffset = gAnswerTextYOffset;
        picAnswerSetFont(index, shown.font.name, true, static_cast<std::int16_t>(shown.font.points));
        gAnswerTextYOffset = 0;
        picAnswerLocate(index, 8, static_cast<std::int16_t>(shown.left));
        if (shown.raised)
            picAnswerisPrintExponentExpression(index, shown.text, kAnswerBoxRaisedSize);
        else
            picAnswerPrint(index, shown.text);
        gAnswerTextYOffset = yOffset;
        const int ink = RightmostInk(wide.image(), background.rgb());
        box.installSurface(nullptr);
        return ink;
    }
};

} // namespace

// Each problem type is a test of its own, so that ctest can run the types side by side.
class EveryType : public AnswerBoxFitTest, public testing::WithParamInterface<int> {};

TEST_P(EveryType, EveryAnswerStaysInsideItsBox)
{
    // Per type: the answer reaching furthest right in each font, and every answer near the edge.
    std::map<int, std::map<BoxFont, Shown>> widest;
    std::map<int, std::vector<Shown>> nearEdge;
    std::set<std::tuple<int, int, std::string, int, std::string>> seen;
    std::vector<std::string> statementFaults;
    std::set<int> built;
    generators::RecordedProblemWindow window(true);
    {
        const int type = GetParam();
        std::vector<std::uint32_t> seeds;
        for (std::uint32_t seed = 1; seed <= kSeedsPerType; ++seed)
            seeds.push_back(seed);
        for (const auto& [onceType, seed] : kOnceTooWide)
            if (onceType == type)
                seeds.push_back(seed);
        for (const std::uint32_t seed : seeds) {
            const generators::ShownProblem problem = Draw(type, seed, window);
            built.insert(type);
            int boxesTop = std::numeric_limits<int>::max();
            for (int box = 1; box <= problem.choiceCount; ++box) {
                const display::PictureBox& picture =
                    display::problemWindow().picAnswer[static_cast<size_t>(box)];
                boxesTop = std::min(boxesTop, picture.pixelRect().top() - kLessonTop);
                const display::RecordingSurface& surface = *window.answer[static_cast<size_t>(box)];
                const std::vector<Call> drawn = ShownCalls(surface);
                const std::vector<Call> calls = TextCalls(drawn);
                if (calls.empty())
                    continue;
                const std::optional<BoxFont> font = FontOfBox(calls[0]);
                ASSERT_TRUE(font) << "type " << type << " seed " << seed << " box " << box
                                  << ": text in an unknown font of " << calls[0].fontPixelSize
                                  << " pixels";
                Shown shown{seed,
                            box,
                            problem.boxes[static_cast<size_t>(box)],
                            *font,
                            static_cast<int>(calls[0].from.x()),
                            picture.innerSize().width(),
                            AdvanceEnd(drawn, *font),
                            std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
                                return c.fontPixelSize != calls[0].fontPixelSize;
                            })};
                Shown& most = widest[type][*font];
                if (shown.advanceEnd > most.advanceEnd)
                    most = shown;
                if (shown.advanceEnd >= shown.innerWidth - kInkMargin &&
                    seen.emplace(type, box, font->name, shown.left, shown.text).second)
                    nearEdge[type].push_back(shown);
            }
            // The statement's lowest ink stands above the highest box.
            const int lowest = LowestInk(window.lesson.image(), window.lesson.background().rgb());
            EXPECT_GE(lowest, 0) << "type " << type << " seed " << seed << " shows no statement";
            if (problem.choiceCount > 0 && lowest >= boxesTop)
                statementFaults.push_back("type " + std::to_string(type) + " seed " +
                                          std::to_string(seed) + ": statement ink down to y=" +
                                          std::to_string(lowest) + ", boxes from y=" +
                                          std::to_string(boxesTop));
        }
    }
    EXPECT_TRUE(statementFaults.empty()) << testing::PrintToString(statementFaults);

    // The type was drawn and showed answers.
    EXPECT_EQ(built.size(), 1u);
    for (int type : built)
        EXPECT_FALSE(widest[type].empty()) << "type " << type << " shows no answer text";

    // The printer really is measured: the widest answer's last character shows where its
    // advance ends, in each font.
    for (const auto& [type, fonts] : widest)
        for (const auto& [font, shown] : fonts) {
            const int ink = InkEnd(shown);
            EXPECT_GT(ink, shown.advanceEnd - 16) << Describe(type, shown);
            EXPECT_LE(ink, shown.advanceEnd + kInkMargin) << Describe(type, shown);
            // Answers near the edge are all measured below.
            if (shown.advanceEnd < shown.innerWidth - kInkMargin) {
                EXPECT_LT(ink, shown.innerWidth) << Describe(type, shown);
            }
        }

    // Every answer near its edge stays inside.
    for (const auto& [type, answers] : nearEdge)
        for (const Shown& shown : answers) {
            const int ink = InkEnd(shown);
            EXPECT_LT(ink, shown.innerWidth)
                << Describe(type, shown) << ": its ink runs " << ink - shown.innerWidth + 1
                << " pixels past the inner edge at " << shown.innerWidth;
        }
}

// Every type of the type table, so that a new type is swept too.
INSTANTIATE_TEST_SUITE_P(Types, EveryType, testing::Range(1, kProblemTypeCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Type" + std::to_string(info.param);
                         });

// The check a generator runs before it shows its boxes judges the ink as the boxes draw it, to
// the pixel: each text, in its font and printer, placed so that its ink ends two pixels inside
// the inner edge, one inside, on it, or one past it.
TEST_F(AnswerBoxFitTest, TheCheckBeforeShowingJudgesTheInkTheBoxDraws)
{
    gChoiceCount = 5;
    picAnswerSetParameters(2, 17.5, 1, 21, 0, 19, 45, 18);
    picAnswerShowBoxes();
    constexpr int kBox = 2;
    const int innerWidth =
        display::problemWindow().picAnswer[static_cast<size_t>(kBox)].innerSize().width();
    struct Sample {
        BoxFont font;
        bool raised;
        std::string text;
    };
    const BoxFont courier{"Courier New", 20};
    const BoxFont times{"Times New Roman", 18};
    const Sample samples[] = {
        {courier, false, "(-104+28i)/(145)"},
        {courier, false, " -4x + 41y = -224"},
        {courier, true, "x^2^+y^-1^ = 7"},
        // Glyph codes drawn as lines: a times cross (pen 3), pi, a radical ending on its right.
        {courier, false, "3\x8D" "4"},
        {courier, false, "2\xF9r"},
        {courier, false, "\x85"},
        {times, false, "1026 minutes 15 seconds"},
        {times, false, "x < -3 or x > 5"},
        {BoxFont{"Times New Roman", 16}, false, "None of the above"},
    };
    for (const Sample& sample : samples) {
        Shown shown;
        shown.box = kBox;
        shown.text = sample.text;
        shown.font = sample.font;
        shown.innerWidth = innerWidth;
        shown.raised = sample.raised;
        const int fromZero = InkEnd(shown);
        ASSERT_GE(fromZero, 0) << sample.text;
        std::set<bool> outcomes;
        for (int past = -2; past <= 1; ++past) {
            shown.left = innerWidth - 1 - fromZero + past;
            const int ink = InkEnd(shown);
            const std::int16_t found = picAnswerInkPastEdge([&] {
                picAnswerSetFont(kBox, sample.font.name, true,
                                 static_cast<std::int16_t>(sample.font.points));
                picAnswerLocate(kBox, 8, static_cast<std::int16_t>(shown.left));
                if (sample.raised)
                    picAnswerisPrintExponentExpression(kBox, sample.text, kAnswerBoxRaisedSize);
                else
                    picAnswerPrint(kBox, sample.text);
            });
            EXPECT_EQ(found == kBox, ink >= innerWidth)
                << "\"" << sample.text << "\" (" << sample.font.name << " "
                << sample.font.points << ") from x=" << shown.left << ": ink to x=" << ink
                << ", inner edge at " << innerWidth;
            EXPECT_TRUE(found == 0 || found == kBox) << found;
            outcomes.insert(ink >= innerWidth);
        }
        EXPECT_EQ(outcomes.size(), 2u) << sample.text << ": inside and past the edge";
    }
}
