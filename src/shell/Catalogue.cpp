#include "shell/Catalogue.h"

namespace {

constexpr std::array<const char*, 33> kTypeNames = {
    "Definitions and Concepts",         // 1
    "Systems of 2 eqns: equiv. eqns.",  // 2
    "Systems of 2 eqns: solutions",     // 3
    "Systems of 3 eqns: equiv. eqns.",  // 4
    "Systems of 3 eqns: solutions",     // 5
    "Translating stmts to eqns",        // 6
    "Determinants: 2x2",                // 7
    "Determinants: 3x3",                // 8
    "Systems of 2 eqns: word probs",    // 9
    "Systems of 3 eqns: word probs",    // 10
    "Word probs: a grass mixture",      // 11
    "Word probs: a money collection",   // 12
    "Definitions and Concepts",         // 13
    "Polynomials: elementary",          // 14
    "Proportions: direct/indirect",     // 15
    "Polynomials: roots",               // 16
    "Polynomials: qualitative",         // 17
    "Quadratic inequalities",           // 18
    "Complex numbers",                  // 19
    "Absolute value equations",         // 20
    "Word probs: filling a can",        // 21
    "D = RT",                           // 22
    "Word probs: animals on a farm",    // 23
    "Averages: a magazine salesman",    // 24
    "Definitions and Concepts",         // 25
    "Logarithms",                       // 26
    "Equations: parameters",            // 27
    "Exponents: properties",            // 28
    "Functions: comparisons",           // 29
    "Curves in the plane",              // 30
    "Conics: analytic",                 // 31
    "Conics: properties",               // 32
    "Conics: graphs",                   // 33
};

constexpr std::array<std::int16_t, 3> kTypesPerArea = {12, 12, 9};

} // namespace

void LoadPackageData()
{
    for (size_t type = 1; type <= kTypeNames.size(); ++type)
        gTypeNames[type] = kTypeNames[type - 1];
    for (size_t area = 1; area <= kTypesPerArea.size(); ++area)
        gAreaTypeCount[area] = kTypesPerArea[area - 1];
    gProblemTypeCount = 33;
    std::int16_t t = 0;
    for (size_t area = 1; area <= 3; ++area)
        for (int k = 1; k <= gAreaTypeCount[area]; ++k)
            gAreaTypes[area][static_cast<size_t>(k)] = ++t;
}
