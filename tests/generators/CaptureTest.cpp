// What the tools read back of a problem, and the JSON line dump-problems prints.

#include "DrawScript.h"
#include "generators/systems/MODPR06.h"
#include "generators/template/ProblemCapture.h"
#include "session/SessionState.h"
#include "support/Seams.h"

#include <gtest/gtest.h>

namespace {

class CaptureTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
    }
};

TEST_F(CaptureTest, ATestProblemAsDumpProblemsPrintsIt)
{
    // The 2 x 2 worked example with "None of the above" right: rows (3, -4), (5, 2).
    draws::Determinant(random, 3, {3, -4, 7, 5, 2, 1, 1, 1, 1}, 4, {2, 5}, {1, 4, 6}, 0);
    draws::Distinct(random, {3, 1, 4}, 4);
    generators::RecordedProblemWindow window(false);
    std::vector<std::string> messages;
    const auto shown = generators::CaptureTestProblem(MODPR06::DoProblem, 7, window, &messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(student.steps.empty()) << "the capture answers by itself";
    // The right value 26 moved up by bumpStep 4 to 30.
    EXPECT_EQ(generators::JsonLine(shown, 12),
              R"({"type":7,"seed":12,"lesson":["       TEST PROBLEM NUMBER 1",)"
              R"("Consider the determinant","to the right.","                            3  -4",)"
              R"("What is its value?","                            5   2"],)"
              R"("boxes":{"A":"30","B":"13","C":"-26","D":"6","E":"None of the above"},)"
              R"("correct":"E"})");
    // The test log of the shell is left as one recorded answer.
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "A");
    EXPECT_EQ(gTestMode, 0);
}

TEST(CaptureJson, BytesAndBoxesNotInUse)
{
    generators::ShownProblem shown;
    shown.type = 6;
    shown.lesson = {"a \"b\" \\c", std::string("x\xFFy\xF8") + "\x7f\x01"};
    shown.choiceCount = 4;
    shown.boxes = {"", "x^2^+1", "2", "3", "4", "ignored"};
    shown.correctLetter = "B";
    EXPECT_EQ(generators::JsonLine(shown, 0),
              R"({"type":6,"seed":0,"lesson":["a \"b\" \\c","x\u00ffy\u00f8\u007f\u0001"],)"
              R"("boxes":{"A":"x^2^+1","B":"2","C":"3","D":"4","E":null},"correct":"B"})");
}

TEST_F(CaptureTest, ATypeWithoutGeneratorRecordsNothing)
{
    generators::RecordedProblemWindow window(false);
    std::vector<std::string> messages;
    const auto shown = generators::CaptureTestProblem(
        [] { platform::showMessage(QStringLiteral("not yet")); }, 9, window, &messages);
    EXPECT_EQ(shown.correctLetter, "");
    EXPECT_EQ(messages, std::vector<std::string>{"not yet"});
}

} // namespace
