#pragma once

// Answer-box settings that several problem types share exactly: each has its one home here, and
// a module's AnswerBoxes returns it by name. Settings of one type alone stay with their module.

#include "display/AnswerBoxes.h"
#include "generators/template/GeneratorTemplate.h"

namespace generators {

// Five boxes in two columns, 19 columns wide and 40 pixels high from row 18.5, 15 pixels apart,
// in bold Times New Roman 18.
inline constexpr AnswerBoxSettings kTwoColumnsTimes18 = {
    .choiceCount = 5, .layout = 2, .row = 18.5, .col1 = 1, .col2 = 21, .col3 = 0,
    .width = 19, .height = 40, .gap = 15, .fontName = kTimesNewRomanShortName, .fontSize = 18,
    .textYOffset = -5, .textY = 12, .textX = 55};

// Five boxes in two columns, 18 columns wide and 45 pixels high from row 17.5, 18 pixels apart,
// in the boxes' own font.
inline constexpr AnswerBoxSettings kTwoColumnsWidth18 = {
    .choiceCount = 5, .layout = 2, .row = 17.5, .col1 = 1, .col2 = 21, .col3 = 0,
    .width = 18, .height = 45, .gap = 18, .fontName = {}, .fontSize = {},
    .textYOffset = -5, .textY = 12, .textX = 55};

// Five boxes in two columns from row 19, below a word problem's statement: 19 columns wide and
// 43 pixels high, 10 pixels apart, in the boxes' own font.
inline constexpr AnswerBoxSettings kTwoColumnsBelowWordProblem = {
    .choiceCount = 5, .layout = 2, .row = 19, .col1 = 1, .col2 = 21, .col3 = 0,
    .width = 19, .height = 43, .gap = 10, .fontName = {}, .fontSize = {},
    .textYOffset = -5, .textY = 12, .textX = 55};

// The solutions of a system (types 3 and 5): five boxes in two columns, 19.5 columns wide and
// 45 pixels high from row 17.5, 18 pixels apart, in the boxes' own font.
inline constexpr AnswerBoxSettings kSystemSolutionBoxes = {
    .choiceCount = 5, .layout = 2, .row = 17.5, .col1 = 1, .col2 = 21, .col3 = 0,
    .width = 19.5, .height = 45, .gap = 18, .fontName = {}, .fontSize = {},
    .textYOffset = -4, .textY = 12, .textX = 55};

} // namespace generators
