/*
 * Checks that a generated problem, read from its shown lesson lines, answer boxes and marked
 * letter, is answered only by its marked box. `Check` first tests the choice count, the letter and
 * duplicate box texts, unless the type allows equal texts. It then hands off to the function
 * registered for the problem type. Types 2–8 register their checks at static initialization
 * through `registered`; other files can register more types through `RegisterCheck`. The checks
 * solve the shown problem themselves: systems by Cramer's rule and integer rank, statements by
 * sampling equations at fixed points, determinants by cofactor expansion. Each returns "" on
 * success or a message naming what failed.
 */
#include "ProblemCheckers.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

namespace checkers {
namespace {

using Int = long long;
using Row = std::array<Int, 4>; // x, y, z coefficients and the constant

// Blanks collapsed to one, none at either end.
std::string Normalize(const std::string& text)
{
    // Reading with `>>` splits on any whitespace, so tabs and line breaks collapse too. An
    // all-blank text gives "".
    std::istringstream words(text);
    std::string word, out;
    while (words >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// "  2x -  3y =  13", "         0 =  0": a linear equation in x, y, z.
std::optional<Row> ParseLinear(const std::string& text)
{
    // Blanks are dropped first, so "2x -  3y =  13" becomes "2x-3y=13". An '=' at position 0 means
    // there is no left side.
    std::string s;
    for (char ch : text)
        if (ch != ' ')
            s += ch;
    const size_t equals = s.find('=');
    if (equals == std::string::npos || equals == 0)
        return std::nullopt;
    // Row starts at zero, so unmentioned variables keep coefficient 0. A left side of "0" leaves
    // all three at 0.
    Row row{};
    const std::string left = s.substr(0, equals);
    if (left != "0") {
        size_t i = 0;
        while (i < left.size()) {
            Int sign = 1;
            if (left[i] == '+' || left[i] == '-')
                sign = left[i++] == '-' ? -1 : 1;
            // A term with no digits has magnitude 1, so "-y" adds -1 to y. "2x-3y" gives x = 2, y
            // = -3.
            Int magnitude = 1;
            if (i < left.size() && std::isdigit(static_cast<unsigned char>(left[i]))) {
                magnitude = 0;
                while (i < left.size() && std::isdigit(static_cast<unsigned char>(left[i])))
                    magnitude = magnitude * 10 + (left[i++] - '0');
            }
            if (i >= left.size() || (left[i] != 'x' && left[i] != 'y' && left[i] != 'z'))
                return std::nullopt;
            // The index is the letter's offset from 'x'. A variable written twice accumulates, so
            // "x+x" gives 2.
            row[static_cast<size_t>(left[i++] - 'x')] += sign * magnitude;
        }
    }
    try {
        size_t used = 0;
        // The constant must use the whole right side; "13z" fails because `used` stops at 2.
        row[3] = std::stoll(s.substr(equals + 1), &used);
        if (used != s.size() - equals - 1)
            return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
    return row;
}

// "( 2,-3)", "( 1, 3,-2)": the numbers of an ordered pair or triple.
std::optional<std::vector<Int>> ParseTuple(const std::string& text)
{
    // Each comma piece goes through `stoll`, which skips leading blanks. "( 2,-3)" gives {2, -3}.
    // An empty piece throws, and the tuple is rejected.
    if (text.size() < 3 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    std::vector<Int> values;
    std::stringstream parts(text.substr(1, text.size() - 2));
    std::string part;
    while (std::getline(parts, part, ','))
        try {
            values.push_back(std::stoll(part));
        } catch (...) {
            return std::nullopt;
        }
    return values;
}

// Only a text that `stoll` reads to its end counts. "12" passes; "12a", "" and out-of-range values
// give nullopt.
std::optional<Int> ParseInteger(const std::string& text)
{
    try {
        size_t used = 0;
        const Int value = std::stoll(text, &used);
        return used == text.size() ? std::optional<Int>(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// Rank of integer rows (fraction-free elimination).
int Rank(std::vector<Row> rows)
{
    // Entries are widened to 128 bits because cross-multiplication grows them at every step.
    std::vector<std::array<__int128, 4>> m;
    for (const Row& r : rows)
        m.push_back({r[0], r[1], r[2], r[3]});
    int rank = 0;
    // All four columns are swept, constant included, so this is the rank of the augmented rows.
    // Rows whose constants are zeroed give the coefficient rank.
    for (size_t col = 0; col < 4 && static_cast<size_t>(rank) < m.size(); ++col) {
        size_t pivot = static_cast<size_t>(rank);
        while (pivot < m.size() && m[pivot][col] == 0)
            ++pivot;
        if (pivot == m.size())
            continue;
        std::swap(m[pivot], m[static_cast<size_t>(rank)]);
        const auto& p = m[static_cast<size_t>(rank)];
        for (size_t r = static_cast<size_t>(rank) + 1; r < m.size(); ++r) {
            const __int128 factor = m[r][col];
            for (size_t c = 0; c < 4; ++c)
                m[r][c] = m[r][c] * p[col] - p[c] * factor;
            // Keep the numbers small.
            __int128 g = 0;
            // Euclid's algorithm folds every entry into g, starting from g = 0, whose first pass
            // sets g = |entry|. An all-zero row leaves g at 0, and nothing is divided.
            for (size_t c = 0; c < 4; ++c) {
                __int128 a = m[r][c] < 0 ? -m[r][c] : m[r][c];
                while (a != 0) {
                    const __int128 t = g % a;
                    g = a;
                    a = t;
                }
            }
            if (g > 1)
                for (size_t c = 0; c < 4; ++c)
                    m[r][c] /= g;
        }
        ++rank;
    }
    return rank;
}

// m·a + n·b entry by entry, constant included. 2·(1,1,0,3) + 1·(1,−1,0,1) = (3,1,0,7).
Row Combine(Int m, const Row& a, Int n, const Row& b)
{
    return {m * a[0] + n * b[0], m * a[1] + n * b[1], m * a[2] + n * b[2], m * a[3] + n * b[3]};
}

// The determinant by cofactor expansion along the first row.
Int Determinant(const std::vector<std::vector<Int>>& m)
{
    const size_t n = m.size();
    // A 1×1 matrix is the recursion's base.
    if (n == 1)
        return m[0][0];
    Int sum = 0;
    for (size_t col = 0; col < n; ++col) {
        std::vector<std::vector<Int>> minor;
        for (size_t r = 1; r < n; ++r) {
            std::vector<Int> row;
            for (size_t c = 0; c < n; ++c)
                if (c != col)
                    row.push_back(m[r][c]);
            minor.push_back(row);
        }
        // Signs alternate along the first row. For {{3,−4},{7,5}}: 3·5 − (−4)·7 = 43.
        sum += (col % 2 == 0 ? 1 : -1) * m[0][col] * Determinant(minor);
    }
    return sum;
}

// The lesson lines from the one after `marker` on.
std::vector<std::string> LinesAfter(const std::vector<std::string>& lines,
                                    const std::string& marker)
{
    // Both sides are compared blank-collapsed, so `marker` must be given that way. With no match
    // the result is empty.
    for (size_t i = 0; i < lines.size(); ++i)
        if (Normalize(lines[i]) == marker)
            return {lines.begin() + static_cast<long>(i) + 1, lines.end()};
    return {};
}

// ---- Systems of two or three equations (types 2-5) ----

struct System {
    std::vector<Row> equations;
    // `question` gathers the lines after the equations.
    std::string question; // the rest of the statement, blanks collapsed
};

std::optional<System> ReadSystem(const generators::ShownProblem& shown, int count,
                                 const std::string& intro, bool numbered)
{
    // The first `count` lines after the intro are the equations; every line after them is the
    // question.
    const std::vector<std::string> rest = LinesAfter(shown.lesson, intro);
    if (rest.size() < static_cast<size_t>(count))
        return std::nullopt;
    System system;
    for (int k = 0; k < count; ++k) {
        std::string line = rest[static_cast<size_t>(k)];
        if (numbered) {
            // Numbered lines start with " 1:", " 2:" and so on, leading blank included. The label
            // is cut off before parsing.
            const std::string label = " " + std::to_string(k + 1) + ":";
            if (line.rfind(label, 0) != 0)
                return std::nullopt;
            line = line.substr(label.size());
        }
        const auto row = ParseLinear(line);
        if (!row)
            return std::nullopt;
        system.equations.push_back(*row);
    }
    for (size_t i = static_cast<size_t>(count); i < rest.size(); ++i)
        system.question += rest[i] + " ";
    system.question = Normalize(system.question);
    return system;
}

// Types 3 and 5: the solution in its box, or box E for a system with many solutions.
std::string CheckSolution(const generators::ShownProblem& shown, int unknowns)
{
    // For three unknowns the intro ends in a comma and the equation lines are numbered.
    const auto system = ReadSystem(shown, unknowns, "You are given the equations" +
                                                        std::string(unknowns == 3 ? "," : ""),
                                    unknowns == 3);
    if (!system)
        return "the statement shows no system";
    std::vector<std::vector<Int>> a;
    // The first `unknowns` coefficients form the square matrix; the constant column is left out.
    for (const Row& r : system->equations)
        a.push_back({r.begin(), r.begin() + unknowns});
    const Int d = Determinant(a);
    // Box index 1–5. `Check` has already bounded the letter.
    const int marked = shown.correctLetter[0] - 'A' + 1;
    // A zero determinant means no single solution. If the augmented and coefficient ranks differ
    // there is none: x+y=1, x+y=2 has ranks 2 and 1.
    if (d == 0) {
        std::vector<Row> coefficients = system->equations;
        for (Row& r : coefficients)
            r[3] = 0;
        if (Rank(system->equations) != Rank(coefficients))
            return "the system has no solution";
        // Many solutions must be marked E, with exactly this box text.
        if (shown.correctLetter != "E" || shown.boxes[5] != "There are many solutions.")
            return "the system has many solutions, but " + shown.correctLetter + " is marked";
        return "";
    }
    // Cramer's rule.
    std::vector<Int> solution;
    // Column u is replaced by the constants, and the numerator must divide by d. For x+y=3, x−y=1:
    // d = −2, x = −4/−2 = 2 and y = −2/−2 = 1.
    for (int u = 0; u < unknowns; ++u) {
        auto au = a;
        for (int k = 0; k < unknowns; ++k)
            au[static_cast<size_t>(k)][static_cast<size_t>(u)] =
                system->equations[static_cast<size_t>(k)][3];
        const Int n = Determinant(au);
        if (n % d != 0)
            return "the solution is not whole";
        solution.push_back(n / d);
    }
    if (marked > 4)
        return "the system has one solution, but E is marked";
    // Each of A–D must be a tuple of the right length, and only the marked one may equal the
    // solution.
    for (int box = 1; box <= 4; ++box) {
        const auto tuple = ParseTuple(shown.boxes[static_cast<size_t>(box)]);
        if (!tuple || tuple->size() != static_cast<size_t>(unknowns))
            return "box " + Letter(box) + " shows no solution";
        if ((*tuple == solution) != (box == marked))
            return "box " + Letter(box) + (box == marked ? " is marked but is not the solution"
                                                         : " also shows the solution");
    }
    return "";
}

std::optional<std::array<Row, 5>> ReadEquationBoxes(const generators::ShownProblem& shown)
{
    // Index 0 stays unused, matching the 1-based boxes.
    std::array<Row, 5> boxes{};
    for (size_t box = 1; box <= 4; ++box) {
        const auto row = ParseLinear(shown.boxes[box]);
        if (!row)
            return std::nullopt;
        boxes[box] = *row;
    }
    return boxes;
}

// Whether w can take the place of equation `which` of the system: the system keeps its
// solutions exactly.
bool CanReplace(const std::vector<Row>& equations, size_t which, const Row& w)
{
    // w is implied by the system when adding it keeps the rank. Swapping it in with the rank kept
    // means the rows span the same space, so the solutions are the same. For x+y=3, x−y=1, the row
    // 2x+2y=6 can replace the first equation but not the second, whose replacement drops the rank
    // to 1.
    std::vector<Row> all = equations;
    all.push_back(w);
    std::vector<Row> replaced = equations;
    replaced[which] = w;
    const int rank = Rank(equations);
    return Rank(all) == rank && Rank(replaced) == rank;
}

// Types 2 and 4: the combination the statement asks for, or an equation that can replace the
// named ones; no other box qualifies.
std::string CheckEquivalent(const generators::ShownProblem& shown, int unknowns)
{
    const auto system = ReadSystem(shown, unknowns, "You are given the equations" +
                                                        std::string(unknowns == 3 ? "," : ""),
                                    unknowns == 3);
    if (!system)
        return "the statement shows no system";
    const auto boxes = ReadEquationBoxes(shown);
    if (!boxes)
        return "a box shows no equation";
    const int marked = shown.correctLetter[0] - 'A' + 1;
    if (marked > 4)
        return "E is marked";
    const auto& q = system->question;
    const auto& eq = system->equations;
    // The question's wording picks the test a box must pass. Each pattern must match the whole
    // question, and the trailing ".*" takes whatever follows the instruction.
    std::function<bool(const Row&)> right;
    std::smatch match;
    static const std::regex kTwoCombined(
        R"(Multiply the first equation by (-?\d+), the second by (-?\d+), and add\. .*)");
    static const std::regex kThreeCombined(
        R"(Multiply the (first|second|third) equation by (-?\d+), )"
        R"(the (first|second|third) by (-?\d+), and add both\. .*)");
    static const std::regex kTwoReplace(
        R"(Which of the equations below can replace either of the equations above\?)");
    static const std::regex kThreeReplace(
        R"(Which of the equations below can replace equation (\d) or (\d) above\?)");
    // The patterns allow only first, second or third, so anything that is not first or second is
    // the third.
    auto ordinal = [](const std::string& word) {
        return word == "first" ? 0u : word == "second" ? 1u : 2u;
    };
    if (unknowns == 2 && std::regex_match(q, match, kTwoCombined)) {
        // A combined equation must match exactly, constant included; a scaled copy fails.
        const Row expected = Combine(std::stoll(match[1]), eq[0], std::stoll(match[2]), eq[1]);
        right = [expected](const Row& w) { return w == expected; };
    } else if (unknowns == 3 && std::regex_match(q, match, kThreeCombined)) {
        const Row expected = Combine(std::stoll(match[2]), eq[ordinal(match[1])],
                                     std::stoll(match[4]), eq[ordinal(match[3])]);
        right = [expected](const Row& w) { return w == expected; };
    } else if (unknowns == 2 && std::regex_match(q, match, kTwoReplace)) {
        // `eq` refers into `system`, which outlives the box loop below.
        right = [&eq](const Row& w) { return CanReplace(eq, 0, w) || CanReplace(eq, 1, w); };
    } else if (unknowns == 3 && std::regex_match(q, match, kThreeReplace)) {
        // The question numbers equations from 1, and they become 0-based indices.
        const auto p = static_cast<size_t>(std::stoi(match[1]) - 1);
        const auto r = static_cast<size_t>(std::stoi(match[2]) - 1);
        right = [&eq, p, r](const Row& w) { return CanReplace(eq, p, w) || CanReplace(eq, r, w); };
    } else {
        return "unknown question: " + q;
    }
    // Exactly the marked box must pass the test, and every other box must fail it.
    for (int box = 1; box <= 4; ++box)
        if (right((*boxes)[static_cast<size_t>(box)]) != (box == marked))
            return "box " + Letter(box) + (box == marked ? " is marked but is wrong"
                                                         : " is right as well");
    return "";
}

// ---- Statements to equations (type 6) ----

using Function = std::function<double(double x, double y)>;

// A small expression reader for the choices' equations: + - * / ^, parentheses, implicit
// products ("5xy", "12x/y", "7x^(2)").
class Expression {
public:
    // Recursive descent over Sum, Product, Unary and Primary. Each level returns a closure that
    // evaluates at (x, y), and the result is nullopt when the text does not parse.
    explicit Expression(std::string text) : s_(std::move(text)) {}

    std::optional<Function> Parse()
    {
        pos_ = 0;
        auto e = Sum();
        // Text left unread after the top-level Sum fails the parse.
        if (!e || pos_ != s_.size())
            return std::nullopt;
        return e;
    }

private:
    char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    // A digit, variable or '(' right after a factor begins an implicit product.
    bool StartsFactor() const
    {
        const char c = Peek();
        return std::isdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'y' || c == '(';
    }
    std::optional<Function> Sum()
    {
        auto left = Product();
        while (left && (Peek() == '+' || Peek() == '-')) {
            const char op = s_[pos_++];
            auto right = Product();
            if (!right)
                return std::nullopt;
            // Operators combine left to right, so "x-y-1" is (x−y)−1.
            left = [l = *left, r = *right, op](double x, double y) {
                return op == '+' ? l(x, y) + r(x, y) : l(x, y) - r(x, y);
            };
        }
        return left;
    }
    std::optional<Function> Product()
    {
        auto left = Unary();
        while (left && (Peek() == '*' || Peek() == '/' || StartsFactor())) {
            // With no written operator the product is implicit: "5xy" is (5·x)·y, and "12x/y" is
            // (12·x)/y.
            const char op = Peek() == '/' || Peek() == '*' ? s_[pos_++] : '*';
            auto right = Unary();
            if (!right)
                return std::nullopt;
            left = [l = *left, r = *right, op](double x, double y) {
                return op == '*' ? l(x, y) * r(x, y) : l(x, y) / r(x, y);
            };
        }
        return left;
    }
    std::optional<Function> Unary()
    {
        // A leading minus applies to the whole power: "-x^(2)" is −(x²).
        if (Peek() == '-') {
            ++pos_;
            auto inner = Unary();
            if (!inner)
                return std::nullopt;
            return [f = *inner](double x, double y) { return -f(x, y); };
        }
        auto base = Primary();
        if (base && Peek() == '^') {
            ++pos_;
            // The exponent is a single Primary, so "x^(2)" works and "x^2^3" does not chain.
            auto exponent = Primary();
            if (!exponent)
                return std::nullopt;
            return [b = *base, e = *exponent](double x, double y) {
                return std::pow(b(x, y), e(x, y));
            };
        }
        return base;
    }
    std::optional<Function> Primary()
    {
        const char c = Peek();
        if (c == 'x' || c == 'y') {
            ++pos_;
            return c == 'x' ? Function([](double x, double) { return x; })
                            : Function([](double, double y) { return y; });
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // Only whole numbers are read; there is no decimal point.
            double value = 0;
            while (std::isdigit(static_cast<unsigned char>(Peek())))
                value = value * 10 + (s_[pos_++] - '0');
            return [value](double, double) { return value; };
        }
        if (c == '(') {
            ++pos_;
            auto inner = Sum();
            if (!inner || Peek() != ')')
                return std::nullopt;
            ++pos_;
            return inner;
        }
        return std::nullopt;
    }

    // The text is kept as given; blanks are not skipped.
    std::string s_;
    size_t pos_ = 0;
};

// A statement as the equation P(x, y) = 0 that it makes, "one number" being x.
std::optional<Function> ReadStatement(const std::string& text)
{
    struct Kind {
        std::regex pattern;
        // `make` gets the captured numbers in order, zero-filled when there are fewer than three.
        std::function<Function(double, double, double)> make; // from the numbers in order
    };
    static const std::vector<Kind> kKinds = [] {
        std::vector<Kind> k;
        auto add = [&k](const char* pattern, std::function<Function(double, double, double)> f) {
            k.push_back({std::regex(pattern), std::move(f)});
        };
        // In every kind x is "one number". "3 times one number plus 4 times the other number is
        // 25" gives 3x + 4y − 25.
        add(R"(The sum of two numbers is (\d+)\.)",
            [](double a, double, double) { return [a](double x, double y) { return x + y - a; }; });
        add(R"((\d+) times one number plus (\d+) times the other number is (\d+)\.)",
            [](double c, double b, double a) {
                return [a, b, c](double x, double y) { return c * x + b * y - a; };
            });
        add(R"(One number is (\d+) bigger than (\d+) times the product of the two numbers\.)",
            [](double a, double b, double) {
                return [a, b](double x, double y) { return x - a - b * x * y; };
            });
        add(R"((\d+) times the square of one number plus (\d+) times the cube of the other )"
            R"(number is (\d+)\.)",
            [](double c, double b, double a) {
                return [a, b, c](double x, double y) { return c * x * x + b * y * y * y - a; };
            });
        add(R"((\d+) divided by one number added to (\d+) divided by the other number is )"
            R"((\d+) times as big as the sum of the two numbers\.)",
            [](double c, double b, double a) {
                return [a, b, c](double x, double y) { return c / x + b / y - a * (x + y); };
            });
        add(R"(The product of two numbers is (\d+)\.)",
            [](double a, double, double) { return [a](double x, double y) { return x * y - a; }; });
        add(R"(One number is (\d+) times as big as the other number\.)",
            [](double a, double, double) { return [a](double x, double y) { return x - a * y; }; });
        add(R"(One number is (\d+) times the square of the other number\.)",
            [](double a, double, double) {
                return [a](double x, double y) { return x - a * y * y; };
            });
        add(R"((\d+) times the quotient of two numbers has the same value as their )"
            R"(difference squared\.)",
            [](double a, double, double) {
                return [a](double x, double y) { return a * x / y - (x - y) * (x - y); };
            });
        return k;
    }();
    std::smatch match;
    for (const Kind& kind : kKinds)
        if (std::regex_match(text, match, kind.pattern)) {
            double n[3] = {0, 0, 0};
            // At most the first three groups are read.
            for (size_t i = 1; i < match.size() && i <= 3; ++i)
                n[i - 1] = std::stod(match[i]);
            return kind.make(n[0], n[1], n[2]);
        }
    return std::nullopt;
}

// "x^2^" (a raised stretch between carets) as "x^(2)".
std::string RaisedAsPowers(const std::string& text)
{
    // Carets toggle between opening "^(" and closing ")". An odd number of them leaves a '(' open,
    // and the equation then fails to parse.
    std::string out;
    bool raised = false;
    for (char c : text) {
        if (c == '^') {
            out += raised ? ")" : "^(";
            raised = !raised;
        } else {
            out += c;
        }
    }
    return out;
}

// Whether left = right says the same as p = 0: left - right is p times one constant.
bool SameEquation(const Function& left, const Function& right, const Function& p)
{
    // Eight fixed points, each away from both axes.
    static const double kPoints[][2] = {{1.317, 2.709}, {2.923, 0.731}, {0.457, 1.853},
                                        {3.719, 1.103}, {1.751, 3.347}, {2.213, 0.359},
                                        {0.833, 0.617}, {4.127, 2.531}};
    std::optional<double> ratio;
    int used = 0;
    for (const auto& point : kPoints) {
        const double x = point[0], y = point[1];
        const double g = left(x, y) - right(x, y);
        const double pv = p(x, y);
        // A non-finite value, such as from a division by zero, fails the equation.
        if (!std::isfinite(g) || !std::isfinite(pv))
            return false;
        if (std::fabs(pv) < 1e-6) // a point on the curve says nothing about the ratio
            continue;
        ++used;
        const double r = g / pv;
        // A zero ratio means left − right vanishes where p does not.
        if (std::fabs(r) < 1e-12)
            return false;
        // Every usable point must give the same ratio within a relative 1e-7. At least 5 of the 8
        // must be usable. For p = x+y−10, the box "2x+2y=20" gives a ratio of 2 everywhere.
        if (!ratio)
            ratio = r;
        else if (std::fabs(r - *ratio) > 1e-7 * std::fabs(*ratio))
            return false;
    }
    return used >= 5;
}

std::string CheckTranslation(const generators::ShownProblem& shown)
{
    std::vector<std::string> statements;
    // Statements start with "1) " or "2) ". Later lines are added to the latest statement, and
    // lines before the first are ignored.
    for (const std::string& line : LinesAfter(shown.lesson, "following statements:")) {
        if (line.rfind("1) ", 0) == 0 || line.rfind("2) ", 0) == 0)
            statements.push_back(line.substr(3));
        else if (!statements.empty())
            statements.back() += " " + line;
    }
    if (statements.size() != 2)
        return "the statement shows no two statements";
    std::array<Function, 2> p;
    for (size_t i = 0; i < 2; ++i) {
        // Collapsing blanks first lets a statement that wrapped over lines match a one-line
        // pattern.
        const auto f = ReadStatement(Normalize(statements[i]));
        if (!f)
            return "statement not understood: " + Normalize(statements[i]);
        p[i] = *f;
    }
    const int marked = shown.correctLetter[0] - 'A' + 1;
    for (int box = 1; box <= 4; ++box) {
        const std::string text = shown.boxes[static_cast<size_t>(box)];
        // Two equations joined by " and "; `join + 5` skips that separator.
        const size_t join = text.find(" and ");
        if (join == std::string::npos)
            return "box " + Letter(box) + " holds no pair of equations";
        std::array<Function, 2> left, right;
        for (size_t k = 0; k < 2; ++k) {
            const std::string equation =
                RaisedAsPowers(k == 0 ? text.substr(0, join) : text.substr(join + 5));
            const size_t equals = equation.find('=');
            const auto l = Expression(equation.substr(0, equals)).Parse();
            const auto r = Expression(equation.substr(equals + 1)).Parse();
            // A missing '=' is reported the same way as an unparsable side.
            if (equals == std::string::npos || !l || !r)
                return "box " + Letter(box) + ": equation not understood: " + equation;
            left[k] = *l;
            right[k] = *r;
        }
        // The box's equations may translate the two statements in either order.
        const bool translates =
            (SameEquation(left[0], right[0], p[0]) && SameEquation(left[1], right[1], p[1])) ||
            (SameEquation(left[0], right[0], p[1]) && SameEquation(left[1], right[1], p[0]));
        if (translates != (box == marked))
            return "box " + Letter(box) + (box == marked ? " is marked but does not translate"
                                                         : " translates the statements too");
    }
    return "";
}

// ---- Determinants (types 7 and 8) ----

std::string CheckDeterminant(const generators::ShownProblem& shown)
{
    std::vector<std::vector<Int>> rows;
    // Only lines made wholly of integers become rows. Type 7 needs 2×2 and type 8 needs 3×3.
    for (const std::string& line : LinesAfter(shown.lesson, "to the right.")) {
        std::istringstream numbers(line);
        std::vector<Int> row;
        std::string word;
        bool allNumbers = true;
        while (numbers >> word) {
            const auto v = ParseInteger(word);
            allNumbers = allNumbers && v.has_value();
            if (v)
                row.push_back(*v);
        }
        if (allNumbers && !row.empty())
            rows.push_back(row);
    }
    const size_t size = shown.type == 7 ? 2 : 3;
    if (rows.size() != size)
        return "the statement shows no determinant";
    for (const auto& row : rows)
        if (row.size() != size)
            return "the determinant is not square";
    const Int value = Determinant(rows);
    const int marked = shown.correctLetter[0] - 'A' + 1;
    for (int box = 1; box <= 4; ++box) {
        const auto shownValue = ParseInteger(shown.boxes[static_cast<size_t>(box)]);
        if (!shownValue)
            return "box " + Letter(box) + " shows no whole number";
        // The value must appear in the marked box and in no other A–D box. When E is marked, none
        // of them may show it.
        if ((*shownValue == value) != (box == marked))
            return "box " + Letter(box) + (box == marked ? " is marked but is not the value"
                                                         : " shows the value too");
    }
    if (marked == 5 && shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";
    return "";
}

} // namespace

namespace {

struct Registered {
    // `check` runs only after `Check`'s common tests pass; `options` can let equal box texts
    // through.
    TypeCheck check = nullptr;
    CheckOptions options;
};

// The map is a function-local static, so it exists on first use even when another file's static
// initializer registers into it.
std::map<int, Registered>& Registry()
{
    static std::map<int, Registered> registry;
    return registry;
}

} // namespace

// 1 → "A", 5 → "E".
std::string Letter(int box) { return std::string(1, static_cast<char>('A' + box - 1)); }

// A later registration for the same type replaces the earlier one. The constant true lets calls be
// chained in a static initializer.
bool RegisterCheck(std::initializer_list<int> types, TypeCheck check, CheckOptions options)
{
    for (int type : types)
        Registry()[type] = {check, options};
    return true;
}

std::vector<int> CheckedTypes()
{
    std::vector<int> types;
    for (const auto& [type, entry] : Registry())
        types.push_back(type);
    return types;
}

bool HasOwnCheck(int type) { return Registry().count(type) > 0; }

std::string StatementText(const generators::ShownProblem& shown)
{
    std::string text;
    for (size_t i = 1; i < shown.lesson.size(); ++i)
        text += (text.empty() ? "" : " ") + shown.lesson[i];
    return Normalize(text);
}

// The whole text must be one number, such as "-12", "3.", ".5" or "1.5E+03", with an upper-case E
// only.
std::optional<double> BoxNumber(const std::string& text)
{
    const std::string t = Normalize(text);
    static const std::regex number(R"(-?(\d+\.?\d*|\.\d+)(E[-+]\d+)?)");
    if (!std::regex_match(t, number))
        return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

// A trailing separator gives an empty last piece: "a,b," split on "," is {"a", "b", ""}.
std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string Check(const generators::ShownProblem& shown)
{
    // Only 4 or 5 choices are accepted, and the letter must name one of the boxes in use.
    if (shown.choiceCount != 4 && shown.choiceCount != 5)
        return "no answer boxes";
    if (shown.correctLetter.size() != 1 || shown.correctLetter[0] < 'A' ||
        shown.correctLetter[0] >= 'A' + shown.choiceCount)
        return "the correct letter \"" + shown.correctLetter + "\" names no box in use";
    const auto entry = Registry().find(shown.type);
    const bool equalTextsAllowed =
        entry != Registry().end() && entry->second.options.equalTextsAllowed;
    // Only boxes A–D are compared with each other; box E is never part of the duplicate test.
    for (size_t i = 1; i <= 4 && !equalTextsAllowed; ++i)
        for (size_t j = i + 1; j <= 4; ++j)
            if (shown.boxes[i] == shown.boxes[j])
                return "boxes " + Letter(static_cast<int>(i)) + " and " +
                       Letter(static_cast<int>(j)) + " both show " + shown.boxes[i];
    // A type with no registered check passes once the common tests do.
    return entry == Registry().end() ? "" : entry->second.check(shown);
}

namespace {

std::string CheckType2(const generators::ShownProblem& shown) { return CheckEquivalent(shown, 2); }
std::string CheckType3(const generators::ShownProblem& shown) { return CheckSolution(shown, 2); }
std::string CheckType4(const generators::ShownProblem& shown) { return CheckEquivalent(shown, 3); }
std::string CheckType5(const generators::ShownProblem& shown) { return CheckSolution(shown, 3); }

// Each call returns true, so the && chain runs every registration during static initialization.
const bool registered = RegisterCheck({2}, CheckType2) && RegisterCheck({3}, CheckType3) &&
                        RegisterCheck({4}, CheckType4) && RegisterCheck({5}, CheckType5) &&
                        RegisterCheck({6}, CheckTranslation) &&
                        RegisterCheck({7, 8}, CheckDeterminant);

} // namespace

} // namespace checkers
