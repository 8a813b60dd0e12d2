#pragma once

// A problem type's generator, as the type table (ProblemTypes.h) names it or as a test puts in
// its place. The practice menu and the test driver call generators only through it.

#include "shell/ProblemTypes.h"

// The generator of a problem type (1-33). Any other type is an internal error that stops the
// program.
Generator GeneratorForType(int problemType);

// Runs the generator of gProblemType.
void CallGenerator();

// For tests: the given generator serves the type instead of its own until it is set back with
// nullptr. Lets a test run whole practice sessions and tests with a small scripted generator.
void SetTestGenerator(int problemType, Generator generator);
