#pragma once

// The one table of the problem types: for each type its generator module, its short name in
// the catalogue, its lesson text in the student records, its check box in the practice menu,
// its area and its skill categories in the test analysis. The catalogue, the generator table,
// the menus, the test results and the lesson names read it; nothing else lists the types, and
// every per-type array is sized from kProblemTypeCount.

#include <array>
#include <cstdint>
#include <span>

using Generator = void (*)();

// A generator module: its entry and the types it says it serves (its kServedTypes).
struct GeneratorModule {
    Generator doProblem;
    std::span<const int> servedTypes;
};

// The skill categories of the test analysis, numbered as its second page lists them (their
// names and the legend under them belong to the test results, SkillCategories.h).
enum class Skill : std::int8_t {
    None,
    Reading,     // reading comprehension
    Systems,     // systems of equations; determinants
    Polynomials, // polynomials; rational functions
    Functions,   // advanced functions; conics
    Logic,       // logical thinking
    Basics,      // basic concepts
};

struct ProblemType {
    int number; // 1 to kProblemTypeCount
    GeneratorModule module;
    int area;                    // 1-3, the problem-set area: the practice menu's frame
    std::array<Skill, 3> skills; // its skill categories from the first slot; the rest None
    const char* catalogueName;   // the short name (session and test results)
    const char* lessonText;      // the records' own text: the name, its words spelled out
    const char* menuCaption;     // the practice menu's own text for the type
    int menuTop;                 // the practice menu's check box in its frame, in twips
    int menuWidth;
};

// A plain literal: tools/snapshot-outputs.sh reads it from here.
inline constexpr int kProblemTypeCount = 33;

// Types 1 to kProblemTypeCount, in order.
std::span<const ProblemType> ProblemTypes();

// The row of a type 1 to kProblemTypeCount. Any other type is an internal error that stops
// the program.
const ProblemType& ProblemTypeRow(int type);
