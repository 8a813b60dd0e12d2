/*
 * Holds the fixed catalogue of the 33 problem types and checks it at compile time. Each row ties a
 * type number to the generator module that runs it, its menu area, up to three skill categories,
 * its three texts and the place of its check box on the practice menu; several types share one
 * module. The static_assert over TableHolds fails the build when rows are out of order, a text is
 * missing, the categories break their rules, or a module and the rows naming it disagree.
 * ProblemTypes hands out the whole table in type order, and ProblemTypeRow finds one row by its
 * number.
 */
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
// A module's served types must be exactly the rows that name it, as TableHolds checks: MODPR01
// must serve types 2 and 3, and MODPR33 above must serve 1, 13 and 25.
constexpr GeneratorModule kMODPR01{MODPR01::DoProblem, MODPR01::Generator::kServedTypes};
constexpr GeneratorModule kMODPR03{MODPR03::DoProblem, MODPR03::Generator::kServedTypes};
constexpr GeneratorModule kMODPR05{MODPR05::DoProblem, MODPR05::Generator::kServedTypes};
constexpr GeneratorModule kMODPR06{MODPR06::DoProblem, MODPR06::Generator::kServedTypes};
constexpr GeneratorModule kMODPR08{MODPR08::DoProblem, MODPR08::Generator::kServedTypes};
constexpr GeneratorModule kMODPR15{MODPR15::DoProblem, MODPR15::Generator::kServedTypes};
constexpr GeneratorModule kMODPR16{MODPR16::DoProblem, MODPR16::Generator::kServedTypes};
// MODPR10 names only type 14, so its served list may hold nothing else.
constexpr GeneratorModule kMODPR10{MODPR10::DoProblem, MODPR10::Generator::kServedTypes};
constexpr GeneratorModule kMODGE29{MODGE29::DoProblem, MODGE29::Generator::kServedTypes};
// MODPR26 is named by types 16 and 17, and MODPR28 below by 31 and 32; each list must hold both.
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
// The practice menu uses these numbers to pick a frame. TableHolds keeps them from falling down
// the table, so each area's rows stay together.
constexpr int kPolynomials = 2; // polynomials and rational functions
constexpr int kFunctions = 3;   // advanced functions and conics

using enum Skill;

// Number, module, area, skill categories; catalogue name, lesson text; practice menu caption,
// check box top and width. The lesson text spells out what the catalogue name abbreviates
// ("stmts", "eqns", "probs"); the caption is the menu's own. The check boxes sit 360 twips
// apart from 480 (type 14's is 20 twips higher) and are 4500 twips wide unless the caption
// needs more room.
constexpr std::array<ProblemType, kProblemTypeCount> kProblemTypes = {{
    {1, kMODPR33, kSystems, {Basics},
     "Definitions and Concepts", "Definitions and Concepts",
     "(1) Definitions and Concepts", 480, 4500},
    {2, kMODPR01, kSystems, {Systems, Logic},
     "Systems of 2 eqns: equiv. eqns.", "Systems of 2 eqns: equiv. eqns.",
     "(2) Systems of 2 Equations: Equivalent Eqns", 840, 4950},
    {3, kMODPR01, kSystems, {Systems, Basics},
     "Systems of 2 eqns: solutions", "Systems of 2 eqns: solutions",
     "(3) Systems of 2 Equations: Solutions", 1200, 4500},
    {4, kMODPR03, kSystems, {Systems, Logic},
     "Systems of 3 eqns: equiv. eqns.", "Systems of 3 eqns: equiv. eqns.",
     "(4) Systems of 3 Equations: Equivalent Eqns", 1560, 4950},
    {5, kMODPR03, kSystems, {Systems, Basics},
     "Systems of 3 eqns: solutions", "Systems of 3 eqns: solutions",
     "(5) Systems of 3 Equations: Solutions", 1920, 4500},
    {6, kMODPR05, kSystems, {Systems, Logic},
     "Translating stmts to eqns", "Translating statements to equations",
     "(6) Translating Statements to Equations", 2280, 4500},
    {7, kMODPR06, kSystems, {Systems, Basics},
     "Determinants: 2x2", "Determinants: 2x2",
     "(7) Determinants: 2 x 2", 2640, 4500},
    {8, kMODPR06, kSystems, {Systems},
     "Determinants: 3x3", "Determinants: 3x3",
     "(8) Determinants: 3 x 3", 3000, 4500},
    {9, kMODPR08, kSystems, {Reading, Systems},
     "Systems of 2 eqns: word probs", "Systems of 2 eqns: word problems",
     "(9) Systems of 2 Equations: Word Problems", 3360, 4860},
    {10, kMODPR08, kSystems, {Reading, Systems},
     "Systems of 3 eqns: word probs", "Systems of 3 eqns: word problems",
     "(10) Systems of 3 Equations: Word Problems", 3720, 4980},
    {11, kMODPR15, kSystems, {Reading, Systems, Logic},
     "Word probs: a grass mixture", "Word problems: a grass mixture",
     "(11) Word Problems: A Grass Mixture", 4080, 4500},
    {12, kMODPR16, kSystems, {Reading, Systems},
     "Word probs: a money collection", "Word problems: a money collection",
     "(12) Word Problems: A Money Collection", 4440, 4500},
    {13, kMODPR33, kPolynomials, {Basics},
     "Definitions and Concepts", "Definitions and Concepts",
     "(13) Definitions and Concepts", 480, 4500},
    {14, kMODPR10, kPolynomials, {Polynomials, Basics},
     "Polynomials: elementary", "Polynomials: elementary",
     "(14) Polynomials: Elementary", 820, 4500},
    {15, kMODGE29, kPolynomials, {Reading, Polynomials, Logic},
     "Proportions: direct/indirect", "Proportions: direct/indirect",
     "(15) Proportions: Length, Area, Volume", 1200, 4500},
    {16, kMODPR26, kPolynomials, {Polynomials},
     "Polynomials: roots", "Polynomials: roots",
     "(16) Polynomials: Roots", 1560, 4500},
    {17, kMODPR26, kPolynomials, {Polynomials, Basics},
     "Polynomials: qualitative", "Polynomials: qualitative",
     "(17) Polynomials: Qualitative", 1920, 4500},
    {18, kMODPR13, kPolynomials, {Polynomials, Logic},
     "Quadratic inequalities", "Quadratic inequalities",
     "(18) Quadratic Inequalities", 2280, 4500},
    {19, kMODPR12, kPolynomials, {Polynomials},
     "Complex numbers", "Complex numbers",
     "(19) Complex Numbers", 2640, 4500},
    {20, kMODPR20, kPolynomials, {Polynomials},
     "Absolute value equations", "Absolute value equations",
     "(20) Absolute Value Equations", 3000, 4500},
    {21, kMODPR31, kPolynomials, {Reading, Polynomials},
     "Word probs: filling a can", "Word problems: filling a can",
     "(21) Word Problems: Filling a Can", 3360, 4500},
    {22, kMODPR36, kPolynomials, {Reading, Polynomials, Logic},
     "D = RT", "D = RT",
     "(22) D = RT", 3720, 4500},
    {23, kMODPR18, kPolynomials, {Reading, Polynomials},
     "Word probs: animals on a farm", "Word problems: animals on a farm",
     "(23) Animals on a Farm", 4080, 4500},
    {24, kMODPR32, kPolynomials, {Polynomials},
     "Averages: a magazine salesman", "Averages: a magazine salesman",
     "(24) Averages: A Magazine Salesman", 4440, 4500},
    {25, kMODPR33, kFunctions, {Basics},
     "Definitions and Concepts", "Definitions and Concepts",
     "(25) Definitions and Concepts", 480, 4500},
    {26, kMODPR19, kFunctions, {Functions, Basics},
     "Logarithms", "Logarithms",
     "(26) Logarithms", 840, 4650},
    {27, kMODPR21, kFunctions, {Functions, Logic},
     "Equations: parameters", "Equations: parameters",
     "(27) Equations: Parameters", 1200, 4500},
    {28, kMODPR22, kFunctions, {Functions},
     "Exponents: properties", "Exponents: properties",
     "(28) Exponents and Their Properties", 1560, 4500},
    {29, kSATPR15, kFunctions, {Functions, Logic},
     "Functions: comparisons", "Functions: comparisons",
     "(29) Comparison of Functions", 1920, 4500},
    {30, kMODPR25, kFunctions, {Functions, Basics},
     "Curves in the plane", "Curves in the plane",
     "(30) Curves in the Plane", 2280, 4500},
    {31, kMODPR28, kFunctions, {Functions},
     "Conics: analytic", "Conics: analytic",
     "(31) Conics: Properties", 2640, 4500},
    {32, kMODPR28, kFunctions, {Functions},
     "Conics: properties", "Conics: properties",
     "(32) Conics: Equations", 3000, 4500},
    {33, kMODPR30, kFunctions, {Functions, Basics},
     "Conics: graphs", "Conics: graphs",
     "(33) Conics: Graphs", 3360, 4500},
}};

// Whether the type appears in the module's served list, by a linear search that can run at compile
// time.
constexpr bool Serves(const GeneratorModule& module, int type)
{
    return std::find(module.servedTypes.begin(), module.servedTypes.end(), type) !=
           module.servedTypes.end();
}

// Null and empty texts both fail.
constexpr bool HasText(const char* text) { return text != nullptr && text[0] != '\0'; }

// One to three distinct categories, from the first slot on.
constexpr bool SkillsHold(const std::array<Skill, 3>& skills)
{
    // Each slot must hold a valid category. A None slot ends the list, so a category after a None
    // fails, as does a repeat of an earlier slot.
    for (auto slot = skills.begin(); slot != skills.end(); ++slot) {
        // Values outside the enum's span from None to Basics fail.
        if (*slot < None || *slot > Basics)
            return false;
        if (*slot == None)
            continue;
        // With {Systems, None, Logic}, the third slot follows a None and fails; {Systems, Systems,
        // None} fails on the repeat.
        const bool afterNone = slot != skills.begin() && slot[-1] == None;
        if (afterNone || std::find(skills.begin(), slot, *slot) != slot)
            return false;
    }
    // An all-None list passes the loop, so the first slot decides that at least one category is
    // present.
    return skills[0] != None;
}

// Rows in order of type and area, each with its texts and categories; each type's module
// serves it, and every type a module serves has that module in its row.
constexpr bool TableHolds()
{
    // Areas start at systems and may only rise, so the three areas run in blocks and none passes
    // kFunctions.
    int area = kSystems;
    for (size_t i = 0; i < kProblemTypes.size(); ++i) {
        const ProblemType& row = kProblemTypes[i];
        // Row i must hold type i + 1, which ProblemTypeRow relies on when it indexes by type - 1.
        // A table with fewer initialisers would leave rows numbered 0 and fail here.
        if (row.number != static_cast<int>(i + 1) || row.area < area || row.area > kFunctions ||
            !Serves(row.module, row.number) || !SkillsHold(row.skills) ||
            !HasText(row.catalogueName) || !HasText(row.lessonText) ||
            !HasText(row.menuCaption))
            return false;
        area = row.area;
        // Every type the module lists must be in range, and its row must name a module with the
        // same DoProblem: for type 3 this reads kProblemTypes[2] and compares MODPR01's entries.
        for (int type : row.module.servedTypes)
            if (type < 1 || type > kProblemTypeCount ||
                kProblemTypes[static_cast<size_t>(type - 1)].module.doProblem !=
                    row.module.doProblem)
                return false;
    }
    return true;
}
// A table that breaks any rule stops the build, so it never reaches the menus or the generators.
static_assert(TableHolds());

} // namespace

// The table lives for the whole run, so the span stays valid; its rows come in type order from 1.
std::span<const ProblemType> ProblemTypes() { return kProblemTypes; }

const ProblemType& ProblemTypeRow(int type)
{
    // Type numbers outside 1 to kProblemTypeCount are reported through failConsistency before a
    // row is read.
    if (type < 1 || type > kProblemTypeCount)
        platform::failConsistency("Internal error: unknown problem type.");
    // Rows are in type order, so type 1 is element 0.
    return kProblemTypes[static_cast<size_t>(type - 1)];
}
