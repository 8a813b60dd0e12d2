/*
 * Checks that a generator set with SetTestGenerator answers GeneratorForType and CallGenerator
 * (through gProblemType) for its own type only, and that setting null brings back the one that was
 * there before.
 */
#include "shell/GeneratorTable.h"

#include "session/SessionState.h"
#include "support/Seams.h"

namespace {

int gTestGeneratorCalls = 0;
void CountingGenerator() { ++gTestGeneratorCalls; }

class GeneratorTableTest : public testing_support::SeamsTest {};

} // namespace

TEST_F(GeneratorTableTest, TestGeneratorServesItsTypeUntilTakenOut)
{
    Generator own = GeneratorForType(5);
    SetTestGenerator(5, &CountingGenerator);
    EXPECT_EQ(GeneratorForType(5), &CountingGenerator);
    EXPECT_EQ(GeneratorForType(4), own) << "other types keep their own";

    // Reset just before the call, so that the count of 1 comes from this CallGenerator alone.
    gTestGeneratorCalls = 0;
    gProblemType = 5;
    CallGenerator();
    EXPECT_EQ(gTestGeneratorCalls, 1);

    SetTestGenerator(5, nullptr);
    EXPECT_EQ(GeneratorForType(5), own);
    // kProblemTypeCount + 1 lies past every type, so the setting is ignored and its lookup still
    // throws ProgramEnded.
    SetTestGenerator(kProblemTypeCount + 1, &CountingGenerator); // no such type: no change
    EXPECT_THROW(GeneratorForType(kProblemTypeCount + 1), testing_support::ProgramEnded);
}
