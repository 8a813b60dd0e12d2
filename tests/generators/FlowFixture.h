#pragma once

// Runs generators as the shell calls them, on recording surfaces, with the scripted student
// answering the waits: answer boxes, the feedback window's options, "Click to Proceed" and the
// File menu's "Return to Main Menu".

#include "display/DisplayState.h"
#include "display/LessonPanel.h"
#include "display/ProblemWindowModel.h"
#include "display/ProblemWindowRoutines.h"
#include "generators/template/ProblemCapture.h"
#include "platform/PictureStore.h"
#include "session/SessionState.h"
#include "support/Seams.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GeneratorFlowTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        // Enough for any problem the tests draw; a redraw loop fails quickly.
        random.maxDraws = 20'000;
        gScreenCols = 40;
        gCurX = gCurY = 0;
        gTextColor = 0xFFFFFF;
        display::problemWindow().reset();
        window = std::make_unique<generators::RecordedProblemWindow>();
        InitProblemWindow();
    }
    void TearDown() override
    {
        window.reset();
        display::problemWindow().reset();
        SeamsTest::TearDown();
    }

    // The student's steps, in the order the generator waits for them.
    void Click(const std::string& letter)
    {
        student.then([letter](QWidget*) { gResponse = letter; });
    }
    // Looks at the window while the generator waits, then clicks.
    void LookThenClick(std::function<void()> look, const std::string& letter)
    {
        student.then([look, letter](QWidget*) {
            look();
            gResponse = letter;
        });
    }
    void Choose(int option)
    {
        student.then([option](QWidget*) { display::ChooseFeedbackOption(option); });
    }
    void LookThenChoose(std::function<void()> look, int option)
    {
        student.then([look, option](QWidget*) {
            look();
            display::ChooseFeedbackOption(option);
        });
    }
    void Proceed()
    {
        student.then([](QWidget*) { gResponse = "1"; });
    }
    void LookThenProceed(std::function<void()> look)
    {
        student.then([look](QWidget*) {
            look();
            gResponse = "1";
        });
    }
    // Answers, asks for the explanation, reads it and goes back to the practice menu: at the
    // answer wait `look` reads the problem and gives the letter to click (none leaves the
    // answer unset); the feedback window's verdict goes to `verdict` when one is given; at the
    // explanation's proceed wait `read` reads it.
    void AnswerThenExplain(std::function<std::string()> look,
                           display::FeedbackState::Verdict* verdict, std::function<void()> read)
    {
        student.then([look](QWidget*) {
            if (const std::string letter = look(); !letter.empty())
                gResponse = letter;
        });
        LookThenChoose(
            [verdict] {
                if (verdict)
                    *verdict = display::problemWindow().feedback.verdict;
            },
            3);
        LookThenProceed(std::move(read));
        Choose(4);
    }
    void ReturnToMainMenu()
    {
        student.then([](QWidget*) {
            gReturnToMainMenu = 1;
            gResponse = "1";
        });
    }

    void Practise(void (*generator)(), int type)
    {
        gProblemType = type;
        gTestMode = 0;
        generator();
    }
    void TestProblem(void (*generator)(), int type, int number)
    {
        gProblemType = type;
        gTestMode = -1;
        gTestProblemNumber = number;
        generator();
    }

    std::array<std::string, 6> Boxes() const
    {
        std::array<std::string, 6> texts;
        for (int box = 1; box <= 5; ++box)
            texts[static_cast<size_t>(box)] = window->BoxText(box);
        return texts;
    }
    // The explanation's heading strip shows heading picture n from its top-left corner.
    bool HeadingPictureIs(int n) const
    {
        const QImage& picture = platform::pictureStore().picture(platform::PictureSet::Heading, n);
        const QImage strip = window->expHeading.image();
        const QRect area(0, 0, std::min(picture.width(), strip.width()),
                         std::min(picture.height(), strip.height()));
        return !area.isEmpty() && strip.copy(area).convertToFormat(QImage::Format_RGB32) ==
                                      picture.copy(area).convertToFormat(QImage::Format_RGB32);
    }
    bool BoxVisible(int box) const
    {
        return display::problemWindow().picAnswer[static_cast<size_t>(box)].visible;
    }

    std::unique_ptr<generators::RecordedProblemWindow> window;
};

// A practice problem read as the student meets it: the statement and boxes at the answer wait,
// the verdict, and the explanation at its proceed wait.
class SeenProblemFlowTest : public GeneratorFlowTest {
protected:
    // Reads the problem, answers with the letter, reads the explanation and goes back to the
    // practice menu.
    void AnswerAndExplain(const std::string& letter)
    {
        AnswerAndExplain([letter] { return letter; });
    }
    // The same with the letter chosen once the problem is read (none leaves the answer unset).
    void AnswerAndExplain(std::function<std::string()> choose)
    {
        AnswerThenExplain(
            [this, choose] {
                ReadProblem();
                return choose();
            },
            &verdict, [this] { ReadExplanation(); });
    }
    // What the student reads at the answer wait and at the explanation's proceed wait; a test
    // that looks at more reads more.
    virtual void ReadProblem()
    {
        statement = window->LessonLines();
        boxes = Boxes();
    }
    virtual void ReadExplanation() { explanation = window->ExplanationLines(); }

    std::vector<std::string> statement;
    std::array<std::string, 6> boxes;
    display::FeedbackState::Verdict verdict{};
    std::vector<std::string> explanation;
};
