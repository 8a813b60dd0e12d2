#pragma once

// A small generator on the template that serves type 30, for the template's paths that no
// real generator reaches: each problem it draws is the next one a test has queued.

#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/ProblemWindowModel.h"
#include "generators/template/GeneratorTemplate.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct SmallProblem {
    std::array<std::string, 6> texts{};  // choices 1-5 (text kind)
    std::array<double, 6> values{};      // choices 1-5 (numeric kind)
    int correctIndex = 1;
    std::string marker = " "; // correctLetter after construction
};

class SmallGenerator final : public generators::GeneratorTemplate {
public:
    static constexpr int kType = 30;
    static constexpr std::array<int, 1> kServedTypes = {kType};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    generators::ChoiceKind kind = generators::ChoiceKind::Text;
    int boxes = 5;
    double bump = 1;
    bool explainWithWorkLines = false;
    // Drawn after the statement line when set: pictures, word-wrapped text.
    std::function<void()> moreStatement;
    std::deque<SmallProblem> queued;
    int drawn = 0;
    // The check after the duplicate rounds: the values of boxes A-D it saw, and how many of
    // the next problems it turns down.
    mutable std::vector<std::array<double, 5>> seenAfterRounds;
    mutable int rejectAfterRounds = 0;
    // Whether the explanation window showed when each explanation began.
    std::vector<bool> explanationShownBeforeHeader;

    generators::ExplanationSettings NewProblemSettings() override
    {
        return {2, 30, 4, 37};
    }
    generators::Step Construct() override
    {
        SmallProblem p;
        p.texts = {"", "a", "b", "c", "d", ""};
        if (!queued.empty())
            p = queued.front();
        if (!queued.empty())
            queued.pop_front();
        ++drawn;
        for (size_t i = 1; i <= 5; ++i) {
            choiceTexts[i] = p.texts[i];
            choiceValues[i] = p.values[i];
        }
        correctIndex = p.correctIndex;
        correctLetter = p.marker;
        bumpStep = bump;
        return generators::Step::ShowProblem;
    }
    bool ChoicesStandAfterRounds() const override
    {
        std::array<double, 5> seen{};
        for (size_t box = 1; box <= 4; ++box)
            seen[box] = choiceValues[static_cast<size_t>(boxChoice[box])];
        seenAfterRounds.push_back(seen);
        if (rejectAfterRounds == 0)
            return true;
        --rejectAfterRounds;
        return false;
    }
    void Statement() override
    {
        LocateCursor(4, 1);
        PrintText("Problem " + std::to_string(drawn));
        if (moreStatement)
            moreStatement();
    }
    generators::AnswerBoxSettings AnswerBoxes() override
    {
        return {.choiceCount = boxes, .layout = 2, .row = 17.5, .col1 = 1, .col2 = 21,
                .col3 = 0, .width = 18, .height = 45, .gap = 18, .fontName = {},
                .fontSize = {}, .textYOffset = -5, .textY = 12, .textX = 55};
    }
    generators::ChoiceKind Choices() const override { return kind; }
    void BeforeExplanationHeader() override
    {
        explanationShownBeforeHeader.push_back(
            display::problemWindow().picExpWindowScrolling.visible);
    }
    generators::Step ExplanationBody() override
    {
        if (explainWithWorkLines) {
            workLines[1] = "Line one of " + std::to_string(drawn);
            workLines[2] = "Line two";
            explanationLineCount = 2;
            return generators::Step::PrintExplanationLines;
        }
        ExpPrintMarkup("Explained " + std::to_string(drawn));
        return FinishExplanation();
    }
};

inline SmallGenerator& Small()
{
    static SmallGenerator generator;
    return generator;
}

inline void SmallDoProblem() { Small().DoProblem(); }
