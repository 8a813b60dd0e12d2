/*
 * Picks a problem type's generator: a generator that a test has stored in a per-type table wins
 * over the type's own from the type table. CallGenerator applies this choice to gProblemType.
 */
#include "shell/GeneratorTable.h"

#include "session/SessionState.h"

#include <array>

namespace {

// Generators that tests put in place of a type's own.
std::array<Generator, kProblemTypeCount + 1> gTestGenerators{};

// The table has kProblemTypeCount + 1 slots, so type n uses slot n and slot 0 is never written.
bool KnownType(int problemType) { return problemType >= 1 && problemType <= kProblemTypeCount; }

} // namespace

Generator GeneratorForType(int problemType)
{
    const Generator own = ProblemTypeRow(problemType).module.doProblem;
    const Generator standIn = gTestGenerators[static_cast<size_t>(problemType)];
    return standIn ? standIn : own;
}

void SetTestGenerator(int problemType, Generator generator)
{
    if (KnownType(problemType))
        gTestGenerators[static_cast<size_t>(problemType)] = generator;
}

void CallGenerator() { GeneratorForType(gProblemType)(); }
