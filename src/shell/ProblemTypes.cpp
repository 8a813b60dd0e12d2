#include "shell/ProblemTypes.h"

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
#include "platform/ProgramExit.h"

#include <algorithm>
#include <array>

namespace {

// The generator modules, by the type each first serves.
constexpr GeneratorModule kMODPR33{MODPR33::DoProblem, MODPR33::Generator::kServedTypes};
constexpr GeneratorModule kMODPR01{MODPR01::DoProblem, MODPR01::Generator::kServedTypes};
constexpr GeneratorModule kMODPR03{MODPR03::DoProblem, MODPR03::Generator::kServedTypes};
constexpr GeneratorModule kMODPR05{MODPR05::DoProblem, MODPR05::Generator::kServedTypes};
constexpr GeneratorModule kMODPR06{MODPR06::DoProblem, MODPR06::Generator::kServedTypes};
constexpr GeneratorModule kMODPR08{MODPR08::DoProblem, MODPR08::Generator::kServedTypes};
constexpr GeneratorModule kMODPR15{MODPR15::DoProblem, MODPR15::Generator::kServedTypes};
constexpr GeneratorModule kMODPR16{MODPR16::DoProblem, MODPR16::Generator::kServedTypes};
constexpr GeneratorModule kMODPR10{MODPR10::DoProblem, MODPR10::Generator::kServedTypes};
constexpr GeneratorModule kMODGE29{MODGE29::DoProblem, MODGE29::Generator::kServedTypes};
constexpr GeneratorModule kMODPR26{MODPR26::DoProblem, MODPR26::Generator::kServedTypes};
constexpr GeneratorModule kMODPR13{MODPR13::DoProblem, MODPR13::Generator::kServedTypes};
constexpr GeneratorModule kMODPR12{MODPR12::DoProblem, MODPR12::Generator::kServedTypes};
constexpr GeneratorModule kMODPR20{MODPR20::DoProblem, MODPR20::Generator::kServedTypes};
constexpr GeneratorModule kMODPR31{MODPR31::DoProblem, MODPR31::Generator::kServedTypes};
constexpr GeneratorModule kMODPR36{MODPR36::DoProblem, MODPR36::Generator::kServedTypes};
constexpr GeneratorModule kMODPR18{MODPR18::DoProblem, MODPR18::Generator::kServedTypes};
constexpr GeneratorModule kMODPR32{MODPR32::DoProblem, MODPR32::Generator::kServedTypes};
constexpr GeneratorModule kMODPR19{MODPR19::DoProblem, MODPR19::Generator::kServedTypes};
constexpr GeneratorModule kMODPR21{MODPR21::DoProblem, MODPR21::Generator::kServedTypes};
constexpr GeneratorModule kMODPR22{MODPR22::DoProblem, MODPR22::Generator::kServedTypes};
constexpr GeneratorModule kSATPR15{SATPR15::DoProblem, SATPR15::Generator::kServedTypes};
constexpr GeneratorModule kMODPR25{MODPR25::DoProblem, MODPR25::Generator::kServedTypes};
constexpr GeneratorModule kMODPR28{MODPR28::DoProblem, MODPR28::Generator::kServedTypes};
constexpr GeneratorModule kMODPR30{MODPR30::DoProblem, MODPR30::Generator::kServedTypes};

// The problem-set areas, in the practice menu's frames from the first.
constexpr int kSystems = 1;     // systems of equations and determinants
constexpr int kPolynomials = 2; // polynomials and rational functions
constexpr int kFunctions = 3;   // advanced functions and conics

// Number, module, catalogue name; practice menu caption, area, check box top and width. The
// check boxes sit 360 twips apart from 480 (type 14's is 20 twips higher) and are 4500 twips
// wide unless the caption needs more room.
constexpr std::array<ProblemType, kProblemTypeCount> kProblemTypes = {{
    {1, kMODPR33, "Definitions and Concepts",
     "(1) Definitions and Concepts", kSystems, 480, 4500},
    {2, kMODPR01, "Systems of 2 eqns: equiv. eqns.",
     "(2) Systems of 2 Equations: Equivalent Eqns", kSystems, 840, 4950},
    {3, kMODPR01, "Systems of 2 eqns: solutions",
     "(3) Systems of 2 Equations: Solutions", kSystems, 1200, 4500},
    {4, kMODPR03, "Systems of 3 eqns: equiv. eqns.",
     "(4) Systems of 3 Equations: Equivalent Eqns", kSystems, 1560, 4950},
    {5, kMODPR03, "Systems of 3 eqns: solutions",
     "(5) Systems of 3 Equations: Solutions", kSystems, 1920, 4500},
    {6, kMODPR05, "Translating stmts to eqns",
     "(6) Translating Statements to Equations", kSystems, 2280, 4500},
    {7, kMODPR06, "Determinants: 2x2",
     "(7) Determinants: 2 x 2", kSystems, 2640, 4500},
    {8, kMODPR06, "Determinants: 3x3",
     "(8) Determinants: 3 x 3", kSystems, 3000, 4500},
    {9, kMODPR08, "Systems of 2 eqns: word probs",
     "(9) Systems of 2 Equations: Word Problems", kSystems, 3360, 4860},
    {10, kMODPR08, "Systems of 3 eqns: word probs",
     "(10) Systems of 3 Equations: Word Problems", kSystems, 3720, 4980},
    {11, kMODPR15, "Word probs: a grass mixture",
     "(11) Word Problems: A Grass Mixture", kSystems, 4080, 4500},
    {12, kMODPR16, "Word probs: a money collection",
     "(12) Word Problems: A Money Collection", kSystems, 4440, 4500},
    {13, kMODPR33, "Definitions and Concepts",
     "(13) Definitions and Concepts", kPolynomials, 480, 4500},
    {14, kMODPR10, "Polynomials: elementary",
     "(14) Polynomials: Elementary", kPolynomials, 820, 4500},
    {15, kMODGE29, "Proportions: direct/indirect",
     "(15) Proportions: Length, Area, Volume", kPolynomials, 1200, 4500},
    {16, kMODPR26, "Polynomials: roots",
     "(16) Polynomials: Roots", kPolynomials, 1560, 4500},
    {17, kMODPR26, "Polynomials: qualitative",
     "(17) Polynomials: Qualitative", kPolynomials, 1920, 4500},
    {18, kMODPR13, "Quadratic inequalities",
     "(18) Quadratic Inequalities", kPolynomials, 2280, 4500},
    {19, kMODPR12, "Complex numbers",
     "(19) Complex Numbers", kPolynomials, 2640, 4500},
    {20, kMODPR20, "Absolute value equations",
     "(20) Absolute Value Equations", kPolynomials, 3000, 4500},
    {21, kMODPR31, "Word probs: filling a can",
     "(21) Word Problems: Filling a Can", kPolynomials, 3360, 4500},
    {22, kMODPR36, "D = RT",
     "(22) D = RT", kPolynomials, 3720, 4500},
    {23, kMODPR18, "Word probs: animals on a farm",
     "(23) Animals on a Farm", kPolynomials, 4080, 4500},
    {24, kMODPR32, "Averages: a magazine salesman",
     "(24) Averages: A Magazine Salesman", kPolynomials, 4440, 4500},
    {25, kMODPR33, "Definitions and Concepts",
     "(25) Definitions and Concepts", kFunctions, 480, 4500},
    {26, kMODPR19, "Logarithms",
     "(26) Logarithms", kFunctions, 840, 4650},
    {27, kMODPR21, "Equations: parameters",
     "(27) Equations: Parameters", kFunctions, 1200, 4500},
    {28, kMODPR22, "Exponents: properties",
     "(28) Exponents and Their Properties", kFunctions, 1560, 4500},
    {29, kSATPR15, "Functions: comparisons",
     "(29) Comparison of Functions", kFunctions, 1920, 4500},
    {30, kMODPR25, "Curves in the plane",
     "(30) Curves in the Plane", kFunctions, 2280, 4500},
    {31, kMODPR28, "Conics: analytic",
     "(31) Conics: Properties", kFunctions, 2640, 4500},
    {32, kMODPR28, "Conics: properties",
     "(32) Conics: Equations", kFunctions, 3000, 4500},
    {33, kMODPR30, "Conics: graphs",
     "(33) Conics: Graphs", kFunctions, 3360, 4500},
}};

constexpr bool Serves(const GeneratorModule& module, int type)
{
    return std::find(module.servedTypes.begin(), module.servedTypes.end(), type) !=
           module.servedTypes.end();
}

// Rows in order of type and area; each type's module serves it, and every type a module
// serves has that module in its row.
constexpr bool TableHolds()
{
    int area = kSystems;
    for (size_t i = 0; i < kProblemTypes.size(); ++i) {
        const ProblemType& row = kProblemTypes[i];
        if (row.number != static_cast<int>(i + 1) || row.area < area || row.area > kFunctions ||
            !Serves(row.module, row.number))
            return false;
        area = row.area;
        for (int type : row.module.servedTypes)
            if (type < 1 || type > kProblemTypeCount ||
                kProblemTypes[static_cast<size_t>(type - 1)].module.doProblem !=
                    row.module.doProblem)
                return false;
    }
    return true;
}
static_assert(TableHolds());

} // namespace

std::span<const ProblemType> ProblemTypes() { return kProblemTypes; }

const ProblemType& ProblemTypeRow(int type)
{
    if (type < 1 || type > kProblemTypeCount)
        platform::failConsistency("Internal error: unknown problem type.");
    return kProblemTypes[static_cast<size_t>(type - 1)];
}
