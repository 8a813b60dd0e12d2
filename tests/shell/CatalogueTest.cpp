/*
 * Checks the problem-type catalogue filled in by LoadPackageData. Types are numbered consecutively
 * across the areas: 12 in area 1, 12 in area 2 and 9 in area 3. Areas and slots are indexed from
 * 1, with 0 in slot 0 and past each area's count. The tests also check the short name of each type
 * and that every type number from 1 to 33 has a generator.
 */
#include "shell/Catalogue.h"
#include "shell/GeneratorTable.h"
#include "shell/ProblemTypes.h"
#include "session/SessionState.h"
#include "support/Seams.h"

#include <gtest/gtest.h>

class CatalogueTest : public testing_support::SeamsTest {};

TEST_F(CatalogueTest, AreasHoldTheirTypesInOrder)
{
    LoadPackageData();
    EXPECT_EQ(gProblemTypeCount, 33);
    EXPECT_EQ(gAreaTypeCount[1], 12);
    EXPECT_EQ(gAreaTypeCount[2], 12);
    EXPECT_EQ(gAreaTypeCount[3], 9);
    EXPECT_EQ(gAreaTypeCount[4], 0);
    EXPECT_EQ(gAreaTypes[3][9], 33);
    // Area 2 starts where area 1 ends, so its first slot is type 13, and area 3's ninth slot is
    // the last type, 33.
    EXPECT_EQ(gAreaTypes[2][1], 13);
    EXPECT_EQ(gAreaTypes[1][12], 12);
    EXPECT_EQ(gAreaTypes[3][10], 0);
    EXPECT_EQ(gAreaTypes[1][0], 0);
}

TEST_F(CatalogueTest, ShortNamesAsListed)
{
    LoadPackageData();
    EXPECT_EQ(gTypeNames[0], "");
    EXPECT_EQ(gTypeNames[1], "Definitions and Concepts");
    // The first type of each area (1, 13 and 25) has the same short name.
    EXPECT_EQ(gTypeNames[13], gTypeNames[1]);
    EXPECT_EQ(gTypeNames[25], gTypeNames[1]);
    EXPECT_EQ(gTypeNames[2], "Systems of 2 eqns: equiv. eqns.");
    EXPECT_EQ(gTypeNames[15], "Proportions: direct/indirect");
    EXPECT_EQ(gTypeNames[22], "D = RT");
    EXPECT_EQ(gTypeNames[33], "Conics: graphs");
    for (int type = 1; type <= kProblemTypeCount; ++type)
        EXPECT_FALSE(gTypeNames[static_cast<size_t>(type)].empty()) << type;
}

TEST_F(CatalogueTest, EveryTypeHasAGeneratorAndOthersStop)
{
    for (int type = 1; type <= kProblemTypeCount; ++type)
        EXPECT_NE(GeneratorForType(type), nullptr) << type;
    // Any number outside 1 to kProblemTypeCount ends the program, which the seams turn into a
    // ProgramEnded exception.
    EXPECT_THROW(GeneratorForType(0), testing_support::ProgramEnded);
    EXPECT_THROW(GeneratorForType(kProblemTypeCount + 1), testing_support::ProgramEnded);
}
