#include "shell/GeneratorTable.h"

#include "generators/conics/MODPR25.h"
#include "generators/conics/MODPR28.h"
#include "generators/conics/MODPR30.h"
#include "generators/definitions/MODPR33.h"
#include "generators/functions/MODPR19.h"
#include "generators/functions/MODPR21.h"
#include "generators/functions/MODPR22.h"
#include "generators/functions/SATPR15.h"
#include "generators/numbers/MODPR12.h"
#include "generators/numbers/MODPR20.h"
#include "generators/polynomials/MODPR10.h"
#include "generators/polynomials/MODPR13.h"
#include "generators/polynomials/MODPR26.h"
#include "generators/systems/MODPR01.h"
#include "generators/systems/MODPR03.h"
#include "generators/systems/MODPR05.h"
#include "generators/systems/MODPR06.h"
#include "generators/word_problems/MODGE29.h"
#include "generators/word_problems/MODPR08.h"
#include "generators/word_problems/MODPR15.h"
#include "generators/word_problems/MODPR16.h"
#include "generators/word_problems/MODPR18.h"
#include "generators/word_problems/MODPR31.h"
#include "generators/word_problems/MODPR32.h"
#include "generators/word_problems/MODPR36.h"
#include "platform/Interaction.h"
#include "platform/ProgramExit.h"
#include "session/SessionState.h"

#include <array>
#include <string>

namespace {

constexpr std::array<Generator, 34> kGenerators = {
    nullptr,         // no type 0
    MODPR33::DoProblem, // 1
    MODPR01::DoProblem, // 2
    MODPR01::DoProblem, // 3
    MODPR03::DoProblem, // 4
    MODPR03::DoProblem, // 5
    MODPR05::DoProblem, // 6
    MODPR06::DoProblem, // 7
    MODPR06::DoProblem, // 8
    MODPR08::DoProblem, // 9
    MODPR08::DoProblem, // 10
    MODPR15::DoProblem, // 11
    MODPR16::DoProblem, // 12
    MODPR33::DoProblem, // 13
    MODPR10::DoProblem, // 14
    MODGE29::DoProblem, // 15
    MODPR26::DoProblem, // 16
    MODPR26::DoProblem, // 17
    MODPR13::DoProblem, // 18
    MODPR12::DoProblem, // 19
    MODPR20::DoProblem, // 20
    MODPR31::DoProblem, // 21
    MODPR36::DoProblem, // 22
    MODPR18::DoProblem, // 23
    MODPR32::DoProblem, // 24
    MODPR33::DoProblem, // 25
    MODPR19::DoProblem, // 26
    MODPR21::DoProblem, // 27
    MODPR22::DoProblem, // 28
    SATPR15::DoProblem, // 29
    MODPR25::DoProblem, // 30
    MODPR28::DoProblem, // 31
    MODPR28::DoProblem, // 32
    MODPR30::DoProblem, // 33
};

// Generators that tests put in place of a type's own.
std::array<Generator, 34> gTestGenerators{};

bool KnownType(int problemType) { return problemType >= 1 && problemType <= 33; }

} // namespace

Generator GeneratorForType(int problemType)
{
    if (!KnownType(problemType))
        platform::failConsistency("Internal error: unknown problem type.");
    auto type = static_cast<size_t>(problemType);
    return gTestGenerators[type] ? gTestGenerators[type] : kGenerators[type];
}

void SetTestGenerator(int problemType, Generator generator)
{
    if (KnownType(problemType))
        gTestGenerators[static_cast<size_t>(problemType)] = generator;
}

void CallGenerator() { GeneratorForType(gProblemType)(); }
