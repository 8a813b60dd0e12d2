#pragma once

// Independent checks of a shown problem: they read only what the student sees (the lesson
// panel's lines, the box texts) and the recorded correct letter, work the problem out on their
// own (solve the displayed system, evaluate the displayed determinant, translate the displayed
// statements) and say what is wrong, if anything.

#include "generators/template/ProblemCapture.h"

#include <string>

namespace checkers {

// Checks every problem: the correct letter names a box in use, the texts of boxes A-D differ.
// Then, for the types that have one, the type's own check. "" when all hold.
std::string Check(const generators::ShownProblem& shown);

// Whether the type has a check of its own.
bool HasOwnCheck(int type);

} // namespace checkers
