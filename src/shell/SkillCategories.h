#pragma once

#include "shell/ProblemTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the test results window shows, computed from the test log (entries 1 to
// gTestProblemCount) and the catalogue: the rows and summary of the first page and the skill
// categories of the second.

// One test problem's row of the first page: 60 characters.
std::string TestResultRow(int problem);

// The first page's three summary texts: problems, correct answers and the percentage, which is
// rounded to the nearest whole number with halves up.
std::array<std::string, 3> TestSummaryTexts(int problemCount, int correct);

// The six skill categories and the categories (up to three) each problem type exercises, as
// the type table lists them.
struct SkillCategoryTable {
    std::array<std::string, 7> CategoryName{}; // 1-6, numbered as Skill
    // (type 1 to kProblemTypeCount, slot 1-3); 0 = none
    std::array<std::array<std::int16_t, 4>, kProblemTypeCount + 1> TypeCategories{};
};
SkillCategoryTable LoadSkillCategories();

// (category 1-6, column): column 1 problems of the test in the category, column 2 of those
// answered correctly. A problem counts once in each of its categories.
using SkillResultsTable = std::array<std::array<std::int16_t, 3>, 7>;
SkillResultsTable ComputeSkillResults(const SkillCategoryTable& table);

// A text placed in a picture box by the top-left corner of its first character.
struct PlacedText {
    double x;
    double y;
    std::string text;
};

// The second page's rows, placed in twips: name, problems, correct answers and the percentage,
// which is truncated to a whole number ("----" for a category without problems).
std::vector<PlacedText> SkillResultTexts(const SkillCategoryTable& table,
                                         const SkillResultsTable& results);

// The legend under the skill results: which problem types make up each category (the type
// table's skill categories; a test holds the two together).
inline constexpr std::array<const char*, 6> kSkillLegend = {
    " Reading Comprehension.................Prob. Types 9,10,11,12,15,21,22,23",
    " Systems of Eqns.; Determinants.....Prob. Types 2,3,4,5,6,7,8,9,10,11,12",
    " Polynomials; Rational Functions....Prob. Types 14,15,16,17,18,19,20,21,22,23,24",
    " Advanced Functions and Conics....Prob. Types 26,27,28,29,30,31,32,33",
    " Logical Thinking...............................Prob. Types 2,4,6,11,15,18,22,27,29",
    " Basic concepts.................................Prob. Types 1,3,5,7,13,14,17,25,26,30,33",
};
