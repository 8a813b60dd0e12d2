// The longest answers the generators really show stay inside their boxes: the answer texts are
// drawn one character per 16-pixel cell, so a 17-character equation of type 2 keeps its last
// digit.

#include "display/AnswerBoxes.h"
#include "display/ImageSurface.h"
#include "display/Markup.h"
#include "display/ProblemWindowModel.h"
#include "generators/template/ProblemCapture.h"
#include "platform/Fonts.h"
#include "session/SessionState.h"
#include "shell/GeneratorTable.h"
#include "support/Seams.h"

#include <QColor>

namespace {

constexpr std::uint32_t kSeedsPerType = 150;

// The answer of a type that reaches furthest right, by its cells.
struct Widest {
    std::uint32_t seed = 0;
    int box = 0;
    std::string text; // as shown, raised stretches between "^"
    int left = 0;     // where its first character stands in the box
    int innerWidth = 0;
    int cellsEnd = 0;
};

// The rightmost column of the surface that shows anything but its background; -1 for none.
int RightmostInk(const QImage& image, QRgb background)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                return x;
    return -1;
}

class AnswerBoxFitTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
    }

    Widest FindWidest(int type)
    {
        Widest widest;
        generators::RecordedProblemWindow window(false);
        for (std::uint32_t seed = 1; seed <= kSeedsPerType; ++seed) {
            random.values.clear();
            random.seed(seed);
            random.draws = 0;
            const generators::ShownProblem shown =
                generators::CaptureTestProblem(GeneratorForType(type), type, window);
            for (int box = 1; box <= shown.choiceCount; ++box) {
                const auto calls = window.answer[static_cast<size_t>(box)]->textCalls();
                // Box E's sentence stands in a font of its own size and spacing.
                if (calls.empty() || calls[0].fontPixelSize != platform::pointsToPixels(20))
                    continue;
                const std::string& text = shown.boxes[static_cast<size_t>(box)];
                const int left = static_cast<int>(calls[0].from.x());
                const int end = left + 16 * LengthWithoutCarets(text);
                if (end > widest.cellsEnd)
                    widest = {seed, box, text, left,
                              display::problemWindow().picAnswer[static_cast<size_t>(box)]
                                  .innerSize()
                                  .width(),
                              end};
            }
        }
        return widest;
    }
};

} // namespace

TEST_F(AnswerBoxFitTest, TheWidestAnswerOfEveryBuiltTypeStaysInsideItsBox)
{
    for (int type = 2; type <= 8; ++type) {
        const Widest widest = FindWidest(type);
        ASSERT_GT(widest.box, 0) << "type " << type;
        SCOPED_TRACE("type " + std::to_string(type) + " seed " + std::to_string(widest.seed) +
                     " box " + std::to_string(widest.box) + ": \"" + widest.text + "\"");

        // The same text printed again by the answer-box printer, on a surface wider than the
        // box, shows where its ink ends when nothing cuts it off.
        const QColor background(128, 255, 255);
        display::ImageSurface wide(QSize(widest.innerWidth + 200, 50), background);
        display::PictureBox& box =
            display::problemWindow().picAnswer[static_cast<size_t>(widest.box)];
        box.installSurface(&wide);
        wide.clear();
        const auto index = static_cast<std::int16_t>(widest.box);
        picAnswerSetFont(index, "Courier New", true, 20);
        gAnswerTextYOffset = 0;
        picAnswerLocate(index, 5, static_cast<std::int16_t>(widest.left));
        picAnswerisPrintExponentExpression(index, widest.text, 14);
        const int ink = RightmostInk(wide.image(), background.rgb());
        box.installSurface(nullptr);

        EXPECT_GT(ink, widest.cellsEnd - 16) << "the last character shows";
        EXPECT_LT(ink, widest.innerWidth) << "the inner edge is at " << widest.innerWidth;
    }
}
