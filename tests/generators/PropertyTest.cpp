// Every generator, over many seeds in test mode: the correct letter names a box in
// use, boxes A-D differ, no draw loop runs without end, and an independent check finds the
// marked choice right and no other. CALVERO_PROPERTY_PROBLEMS sets the number of problems per
// type (500 unless set).

#include "ProblemCheckers.h"
#include "generators/template/ProblemCapture.h"
#include "shell/GeneratorTable.h"
#include "shell/ProblemTypes.h"
#include "session/SessionState.h"
#include "support/Seams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// A bound on the draws of one problem: far above what any problem takes.
constexpr long kDrawBound = 20'000;

int ProblemsPerType()
{
    const char* text = std::getenv("CALVERO_PROPERTY_PROBLEMS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 500;
}

std::string Describe(const generators::ShownProblem& shown)
{
    std::string text;
    for (const std::string& line : shown.lesson)
        text += "  | " + line + "\n";
    for (int box = 1; box <= 5; ++box)
        text += "  " + std::string(1, static_cast<char>('A' + box - 1)) + ": " +
                shown.boxes[static_cast<size_t>(box)] + "\n";
    return text + "  correct: " + shown.correctLetter + "\n";
}

class PropertyTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
    }

    // One problem of the type drawn from the seed.
    generators::ShownProblem Draw(int type, std::uint32_t seed,
                                  generators::RecordedProblemWindow& window,
                                  std::vector<std::string>& messages)
    {
        random.values.clear();
        random.seed(seed);
        random.draws = 0;
        random.maxDraws = kDrawBound;
        return generators::CaptureTestProblem(GeneratorForType(type), type, window, &messages);
    }
};

// One problem type over many seeds; each type is a test of its own, so that ctest can run the
// types side by side. The types come from the type table, so a new type is swept too.
class EveryGenerator : public PropertyTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryGenerator, OverManySeeds)
{
    const int type = GetParam();
    const int perType = ProblemsPerType();
    generators::RecordedProblemWindow window(false);
    int checked = 0;
    int failures = 0;
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(perType); ++seed) {
        std::vector<std::string> messages;
        generators::ShownProblem shown;
        try {
            shown = Draw(type, seed, window, messages);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "type " << type << " seed " << seed << ": " << error.what();
            break;
        }
        ++checked;
        const std::string failure = checkers::Check(shown);
        if (!failure.empty()) {
            ADD_FAILURE() << "type " << type << " seed " << seed << ": " << failure << "\n"
                          << Describe(shown);
            if (++failures >= 5)
                break;
        }
    }
    EXPECT_EQ(checked, perType) << "type " << type;
    RecordProperty("problems", checked);
}

INSTANTIATE_TEST_SUITE_P(Types, EveryGenerator, ::testing::Range(1, kProblemTypeCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Type" + std::to_string(info.param);
                         });

// Every type has its own independent check.
TEST_F(PropertyTest, EveryTypeHasItsCheck)
{
    const auto types = checkers::CheckedTypes();
    EXPECT_EQ(types.size(), static_cast<size_t>(kProblemTypeCount));
    for (int type = 1; type <= kProblemTypeCount; ++type)
        EXPECT_EQ(std::count(types.begin(), types.end(), type), 1) << "type " << type;
}

TEST_F(PropertyTest, TheTextIsTheSameWithoutPixels)
{
    for (int type : checkers::CheckedTypes())
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            std::vector<std::string> messages;
            generators::ShownProblem withPixels, without;
            {
                generators::RecordedProblemWindow painted(true);
                withPixels = Draw(type, seed, painted, messages);
            }
            {
                generators::RecordedProblemWindow textOnly(false);
                without = Draw(type, seed, textOnly, messages);
            }
            EXPECT_EQ(withPixels.lesson, without.lesson) << type << " " << seed;
            EXPECT_EQ(withPixels.boxes, without.boxes) << type << " " << seed;
            EXPECT_EQ(withPixels.correctLetter, without.correctLetter) << type << " " << seed;
        }
}

// The checks can fail: a shown problem with the letter moved to a wrong box, or two equal
// boxes, is found out.
TEST_F(PropertyTest, TheChecksFindAWrongLetterOrEqualBoxes)
{
    generators::RecordedProblemWindow window(false);
    for (int type : checkers::CheckedTypes())
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            std::vector<std::string> messages;
            const auto shown = Draw(type, seed, window, messages);
            ASSERT_EQ(checkers::Check(shown), "") << type << " " << seed << "\n"
                                                  << Describe(shown);
            auto moved = shown;
            moved.correctLetter = std::string(
                1, static_cast<char>('A' + (shown.correctLetter[0] - 'A' + 1) % shown.choiceCount));
            EXPECT_NE(checkers::Check(moved), "") << type << " " << seed;
            auto equal = shown;
            equal.boxes[2] = equal.boxes[1];
            EXPECT_NE(checkers::Check(equal), "") << type << " " << seed;
        }
}

} // namespace
