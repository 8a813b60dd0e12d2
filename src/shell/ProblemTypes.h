#pragma once

// The one table of the problem types: for each type its generator module, its short name in
// the catalogue, its area and its check box in the practice menu. The catalogue, the generator
// table and the practice menu read it; nothing else lists the types.

#include <span>

using Generator = void (*)();

// A generator module: its entry and the types it says it serves (its kServedTypes).
struct GeneratorModule {
    Generator doProblem;
    std::span<const int> servedTypes;
};

struct ProblemType {
    int number; // 1-33
    GeneratorModule module;
    const char* catalogueName; // the short name (session and test results)
    const char* menuCaption;   // the practice menu's own text for the type
    int area;                  // 1-3, the problem-set area: the practice menu's frame
    int menuTop;               // the practice menu's check box in its frame, in twips
    int menuWidth;
};

inline constexpr int kProblemTypeCount = 33;

// Types 1 to kProblemTypeCount, in order.
std::span<const ProblemType> ProblemTypes();

// The row of a type 1 to kProblemTypeCount. Any other type is an internal error that stops
// the program.
const ProblemType& ProblemTypeRow(int type);
