#pragma once

// Independent checks of a shown problem: they read only what the student sees (the lesson
// panel's lines, the box texts) and the recorded correct letter, work the problem out on their
// own (solve the displayed system, evaluate the displayed determinant, translate the displayed
// statements) and say what is wrong, if anything.

#include "generators/template/ProblemCapture.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace checkers {

// Checks every problem: the correct letter names a box in use, the texts of boxes A-D differ
// (unless the type's options allow equal texts). Then, for the types that have one, the type's
// own check. "" when all hold.
std::string Check(const generators::ShownProblem& shown);

// Whether the type has a check of its own.
bool HasOwnCheck(int type);

// A type's own check: reads only what the student is shown and says what is wrong ("" when
// nothing is).
using TypeCheck = std::string (*)(const generators::ShownProblem& shown);

struct CheckOptions {
    // The type shows boxes with the same text on purpose (its own check then compares values).
    bool equalTextsAllowed = false;
};

// Registers the own check of the types; returns true, so that a checker file can register at
// start-up: `const bool registered = checkers::RegisterCheck({9, 10}, CheckProfit);`.
bool RegisterCheck(std::initializer_list<int> types, TypeCheck check, CheckOptions options = {});

// Every type with an own check, in increasing order.
std::vector<int> CheckedTypes();

// Helpers for the checkers of word problems and other texts.
// The text's lines after the heading, joined by single blanks (the statement as one text).
std::string StatementText(const generators::ShownProblem& shown);
// The number a box shows ("12", "-0.75", ".5", "1E-05"); nullopt when the box holds more.
std::optional<double> BoxNumber(const std::string& text);
std::string Letter(int box);
// The pieces of the text between the separators, empty ones included ("" is one empty piece).
std::vector<std::string> Split(const std::string& text, const std::string& separator);

} // namespace checkers
