// Type 20: reads the shown equation or inequality and the four shown answers, and decides
// each answer point by point in exact arithmetic. In x alone (|9x+4| >= 9) the points are a
// dense grid of x, every number the boxes show, the true endpoints and the numbers just beside
// them; in x and y (y > |4x-4|, |y| <= 6x-3) they are a dense grid of x with every x where two
// bounding lines cross or a condition changes, and, for each x, every value of y where the
// statement or an answer changes, with the values between them. The boxes
// show numbers rounded to four decimals: a box is right when it agrees with the statement at
// every point but those closer than half a unit of the fourth decimal to a true endpoint, and
// its own numbers there agree with the statement at that endpoint. The marked box must be
// right, no other may be, and no two boxes may name the same set.

#include "Fraction.h"
#include "ProblemCheckers.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using checkers::Fraction;
using checkers::Letter;
using checkers::Split;
using Big = __int128;

// Half a unit of the fourth decimal: the most a rounded number is off.
const Fraction kHalfUnit(1, 20000);

// ---- Expressions in x and y: numbers, x, y, sums, products side by side, |...| ----

struct Point {
    Fraction x;
    Fraction y;
};

class Expression {
public:
    explicit Expression(const std::string& text)
    {
        for (char ch : text)
            if (ch != ' ')
                s_ += ch;
        root_ = Sum();
        ok_ = ok_ && at_ == s_.size() && !s_.empty();
    }
    bool ok() const { return ok_; }
    bool usesY() const { return s_.find('y') != std::string::npos; }
    // A number, such as -1.6667: neither x nor y.
    bool isNumber() const { return ok_ && s_.find_first_of("xy") == std::string::npos; }
    Fraction At(Point p) const { return Evaluate(root_, p); }

private:
    enum class Kind { Number, X, Y, Add, Sub, Mul, Neg, Abs };
    struct Node {
        Kind kind;
        Fraction number{};
        int left = -1;
        int right = -1;
    };

    Fraction Evaluate(int index, Point p) const
    {
        const Node& n = nodes_[static_cast<size_t>(index)];
        switch (n.kind) {
        case Kind::Number: return n.number;
        case Kind::X: return p.x;
        case Kind::Y: return p.y;
        case Kind::Neg: return -Evaluate(n.left, p);
        case Kind::Abs: return checkers::Abs(Evaluate(n.left, p));
        case Kind::Add: return Evaluate(n.left, p) + Evaluate(n.right, p);
        case Kind::Sub: return Evaluate(n.left, p) - Evaluate(n.right, p);
        case Kind::Mul: return Evaluate(n.left, p) * Evaluate(n.right, p);
        }
        return {};
    }
    char Peek() const { return at_ < s_.size() ? s_[at_] : '\0'; }
    static bool StartsNumber(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }
    int Add(Node n)
    {
        nodes_.push_back(n);
        return static_cast<int>(nodes_.size()) - 1;
    }
    int Sum()
    {
        int left = Unary();
        while (ok_ && (Peek() == '+' || Peek() == '-')) {
            const Kind kind = s_[at_++] == '+' ? Kind::Add : Kind::Sub;
            left = Add({kind, {}, left, Unary()});
        }
        return left;
    }
    int Unary()
    {
        if (Peek() == '-') {
            ++at_;
            return Add({Kind::Neg, {}, Unary()});
        }
        return Product();
    }
    // "4x", "9x": a number and a letter side by side multiply.
    int Product()
    {
        int left = Primary();
        while (ok_ && (Peek() == 'x' || Peek() == 'y'))
            left = Add({Kind::Mul, {}, left, Primary()});
        return left;
    }
    int Primary()
    {
        const char c = Peek();
        if (StartsNumber(c)) {
            Big whole = 0, scale = 1;
            bool point = false, digits = false;
            while (StartsNumber(Peek())) {
                const char d = s_[at_++];
                if (d == '.') {
                    if (point)
                        ok_ = false;
                    point = true;
                    continue;
                }
                digits = true;
                whole = whole * 10 + (d - '0');
                if (point)
                    scale *= 10;
            }
            if (!digits)
                ok_ = false;
            return Add({Kind::Number, Fraction(whole, scale)});
        }
        if (c == 'x' || c == 'y') {
            ++at_;
            return Add({c == 'x' ? Kind::X : Kind::Y});
        }
        if (c == '\xDB') {
            ++at_;
            const int inside = Sum();
            if (Peek() != '\xDB') {
                ok_ = false;
                return 0;
            }
            ++at_;
            return Add({Kind::Abs, {}, inside});
        }
        ok_ = false;
        return 0;
    }

    std::string s_;
    size_t at_ = 0;
    bool ok_ = true;
    int root_ = 0;
    std::vector<Node> nodes_;
};

// ---- Relations: <, >, =, and glyphs 132 (<=) and 131 (>=) ----

enum class Relation { Less, Greater, LessEqual, GreaterEqual, Equal };

std::optional<Relation> RelationAt(char c)
{
    switch (c) {
    case '<': return Relation::Less;
    case '>': return Relation::Greater;
    case '=': return Relation::Equal;
    case '\x84': return Relation::LessEqual;
    case '\x83': return Relation::GreaterEqual;
    default: return std::nullopt;
    }
}

bool Holds(int comparison, Relation r)
{
    switch (r) {
    case Relation::Less: return comparison < 0;
    case Relation::Greater: return comparison > 0;
    case Relation::LessEqual: return comparison <= 0;
    case Relation::GreaterEqual: return comparison >= 0;
    case Relation::Equal: return comparison == 0;
    }
    return false;
}

// "a R b R c": expressions joined by relations, each neighbouring pair compared.
struct Chain {
    std::vector<Expression> parts;
    std::vector<Relation> relations;

    bool HoldsAt(Point p) const
    {
        for (size_t i = 0; i < relations.size(); ++i)
            if (!Holds(Compare(parts[i].At(p), parts[i + 1].At(p)), relations[i]))
                return false;
        return true;
    }
};

std::optional<Chain> ParseChain(const std::string& text)
{
    Chain chain;
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        const std::optional<Relation> r = at < text.size() ? RelationAt(text[at]) : std::nullopt;
        if (at < text.size() && !r)
            continue;
        chain.parts.emplace_back(text.substr(start, at - start));
        if (!chain.parts.back().ok())
            return std::nullopt;
        if (r)
            chain.relations.push_back(*r);
        start = at + 1;
    }
    if (chain.relations.empty())
        return std::nullopt;
    return chain;
}

// ---- A shown answer: a union of cases, each a condition and a relation ----

struct Case {
    std::optional<Chain> condition; // none: the case always applies
    Chain relation;
};

struct Answer {
    std::vector<Case> cases;

    bool HoldsAt(Point p) const
    {
        for (const Case& c : cases)
            if ((!c.condition || c.condition->HoldsAt(p)) && c.relation.HoldsAt(p))
                return true;
        return false;
    }
    // The values of y and x where the answer can change, at this x.
    void Edges(Point p, std::vector<Fraction>& ys) const
    {
        for (const Case& c : cases)
            for (const Chain* chain : {c.condition ? &*c.condition : nullptr, &c.relation})
                if (chain)
                    for (const Expression& e : chain->parts)
                        if (!e.usesY())
                            ys.push_back(e.At(p));
    }
    // The numbers the answer shows on its own (endpoints, breakpoints).
    void Numbers(std::vector<Fraction>& out) const
    {
        for (const Case& c : cases)
            for (const Chain* chain : {c.condition ? &*c.condition : nullptr, &c.relation})
                if (chain)
                    for (const Expression& e : chain->parts)
                        if (e.isNumber())
                            out.push_back(e.At({}));
    }
};

// "x>.5556 or x<-1.4444", "-1.6667 < x < 1", "For x<1, y>-4x+4; for x>=1, y>4x-4".
std::optional<Answer> ParseAnswer(const std::string& text)
{
    Answer answer;
    if (text.rfind("For ", 0) == 0) {
        for (const std::string& piece : Split(text.substr(4), "; for ")) {
            const std::vector<std::string> halves = Split(piece, ", ");
            if (halves.size() != 2)
                return std::nullopt;
            auto condition = ParseChain(halves[0]);
            auto relation = ParseChain(halves[1]);
            if (!condition || !relation)
                return std::nullopt;
            answer.cases.push_back({condition, *relation});
        }
        return answer;
    }
    for (const std::string& piece : Split(text, " or ")) {
        auto relation = ParseChain(piece);
        if (!relation)
            return std::nullopt;
        answer.cases.push_back({std::nullopt, *relation});
    }
    return answer;
}

// ---- The statement ----

struct Statement {
    Chain chain;
    bool inPlane = false;
    // Where its truth can change along x (ends of the solution set, the kink of the bars),
    // and whether each is an exact number a box could show.
    std::vector<Fraction> xEdges;
    // The side with y (y itself or |y|); the other side depends on x only.
    int ySide = -1;
};

// A side |ax+b| read from its values at -1, 0 and 1: |b| and a times the sign of b (the pair
// (a, b) and (-a, -b) give the same side, so this is all it tells). |a+b|^2 - |b-a|^2 = 4ab.
struct AbsLinear {
    Fraction a;
    Fraction b;
};
AbsLinear ReadAbsLinear(const Expression& side)
{
    const Fraction atZero = side.At({{0, 1}, {}});
    const Fraction atOne = side.At({{1, 1}, {}});
    const Fraction atMinusOne = side.At({{-1, 1}, {}});
    if (atZero == Fraction(0))
        return {atOne, atZero};
    return {(atOne * atOne - atMinusOne * atMinusOne) / (Fraction(4) * atZero), atZero};
}

std::optional<Statement> ReadStatement(const std::string& line)
{
    auto chain = ParseChain(line);
    if (!chain || chain->parts.size() != 2)
        return std::nullopt;
    Statement s;
    s.chain = *chain;
    const Expression& left = chain->parts[0];
    const Expression& right = chain->parts[1];
    s.inPlane = left.usesY() || right.usesY();
    if (!s.inPlane) {
        // |ax+b| R c, either way round: it changes where ax+b = c and where ax+b = -c.
        const bool leftConstant = left.isNumber();
        const Fraction c = (leftConstant ? left : right).At({});
        const AbsLinear bars = ReadAbsLinear(leftConstant ? right : left);
        if (bars.a == Fraction(0))
            return std::nullopt;
        s.xEdges = {(c - bars.b) / bars.a, (-c - bars.b) / bars.a};
        return s;
    }
    for (int side = 0; side < 2; ++side) {
        const Expression& e = chain->parts[static_cast<size_t>(side)];
        if (!e.usesY())
            continue;
        s.ySide = side;
    }
    if (s.ySide < 0)
        return std::nullopt;
    // The other side is ax+b, |ax|+b or |ax+b|: the last two have a kink, which lies well
    // inside -100 to 100 (a is a whole number, |b| a small one).
    const Expression& other = chain->parts[static_cast<size_t>(1 - s.ySide)];
    const Fraction far{100, 1};
    const Fraction atZero = other.At({{0, 1}, {}});
    const Fraction atFar = other.At({far, {}});
    const Fraction atMinusFar = other.At({-far, {}});
    if (atFar - atZero == atZero - atMinusFar)
        return s;
    if (atFar == atMinusFar) {
        s.xEdges.push_back({0, 1});
        return s;
    }
    const AbsLinear bars = ReadAbsLinear(other);
    s.xEdges.push_back(-bars.b / bars.a);
    return s;
}

Fraction Decimal(long long k, long long per) { return Fraction(k, per); }

// The points of x: a dense grid, the numbers the boxes show, the statement's edges and the
// numbers just beside them, and the numbers halfway between all of these.
std::vector<Fraction> XPoints(const Statement& s, const std::vector<Fraction>& shown,
                              long long reach, long long per)
{
    std::vector<Fraction> xs;
    for (long long k = -reach * per; k <= reach * per; ++k)
        xs.push_back(Decimal(k, per));
    std::vector<Fraction> special = shown;
    for (const Fraction& e : s.xEdges)
        for (const Fraction& d : {Fraction(0), kHalfUnit, -kHalfUnit})
            special.push_back(e + d);
    std::sort(special.begin(), special.end());
    special.erase(std::unique(special.begin(), special.end()), special.end());
    for (size_t i = 0; i < special.size(); ++i) {
        xs.push_back(special[i]);
        if (i + 1 < special.size())
            xs.push_back((special[i] + special[i + 1]) / 2);
    }
    if (!special.empty()) {
        xs.push_back(special.front() - Fraction(1));
        xs.push_back(special.back() + Fraction(1));
    }
    return xs;
}

// ---- Where the picture in x and y can change ----

// A line y = at0 + slope x.
struct Line {
    Fraction at0;
    Fraction slope;
};

// The line through the values of a side at x = from and from + 1.
Line LineThrough(const Expression& side, Fraction from)
{
    const Fraction a = side.At({from, {}});
    const Fraction b = side.At({from + Fraction(1), {}});
    const Fraction slope = b - a;
    return {a - slope * from, slope};
}

// Every x where the order of the lines that bound the statement's set and the answers' sets
// changes (two of them cross), and every x where a condition on x changes: between two such
// neighbours the sets are the same along every vertical line, so these numbers, the numbers
// between them and the grid decide.
std::vector<Fraction> Crossings(const Statement& s, const std::vector<Answer>& answers)
{
    std::vector<Line> lines = {{{0, 1}, {0, 1}}};
    std::vector<Fraction> xs;
    const Expression& other = s.chain.parts[static_cast<size_t>(1 - s.ySide)];
    std::vector<Fraction> starts;
    if (s.xEdges.empty())
        starts = {{0, 1}};
    for (const Fraction& kink : s.xEdges)
        starts = {kink - Fraction(2), kink + Fraction(1)};
    for (const Fraction& from : starts) {
        const Line piece = LineThrough(other, from);
        lines.push_back(piece);
        lines.push_back({-piece.at0, -piece.slope});
    }
    for (const Answer& answer : answers)
        for (const Case& c : answer.cases)
            for (const Chain* chain : {c.condition ? &*c.condition : nullptr, &c.relation}) {
                if (!chain)
                    continue;
                bool withY = false;
                for (const Expression& e : chain->parts)
                    withY = withY || e.usesY();
                for (size_t i = 0; i < chain->parts.size(); ++i) {
                    if (withY) {
                        if (!chain->parts[i].usesY())
                            lines.push_back(LineThrough(chain->parts[i], {0, 1}));
                    } else if (i + 1 < chain->parts.size()) {
                        // A condition in x alone: where its two sides meet.
                        const Line a = LineThrough(chain->parts[i], {0, 1});
                        const Line b = LineThrough(chain->parts[i + 1], {0, 1});
                        if (!(a.slope == b.slope))
                            xs.push_back((b.at0 - a.at0) / (a.slope - b.slope));
                    }
                }
            }
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j)
            if (!(lines[i].slope == lines[j].slope))
                xs.push_back((lines[j].at0 - lines[i].at0) / (lines[i].slope - lines[j].slope));
    return xs;
}

// The values of y at this x where the statement or any of the answers can change, the values
// between them and one beyond either end.
std::vector<Fraction> YPoints(const Statement& s, const std::vector<const Answer*>& answers,
                              Fraction x)
{
    std::vector<Fraction> edges = {{0, 1}};
    const Fraction v = s.chain.parts[static_cast<size_t>(1 - s.ySide)].At({x, {}});
    edges.push_back(v);
    edges.push_back(-v);
    for (const Answer* a : answers)
        a->Edges({x, {}}, edges);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Fraction> ys = {edges.front() - Fraction(1), edges.back() + Fraction(1)};
    for (size_t i = 0; i < edges.size(); ++i) {
        ys.push_back(edges[i]);
        if (i + 1 < edges.size())
            ys.push_back((edges[i] + edges[i + 1]) / 2);
    }
    return ys;
}

// Where rounding to four decimals lets a right answer differ from the statement: closer than
// half a unit to an edge of the statement, the edge itself aside.
std::optional<Fraction> NearEdge(const Statement& s, Fraction x)
{
    for (const Fraction& e : s.xEdges)
        if (!(x == e) && Abs(x - e) < kHalfUnit)
            return e;
    return std::nullopt;
}

bool InShownNumbers(const std::vector<Fraction>& shown, Fraction x)
{
    return std::find(shown.begin(), shown.end(), x) != shown.end();
}

// Whether the answer names the statement's set, up to the rounding of its numbers.
bool IsRight(const Statement& s, const Answer& answer, const std::vector<Fraction>& xs)
{
    std::vector<Fraction> own;
    answer.Numbers(own);
    for (const Fraction& x : xs) {
        Fraction at = x;
        if (const auto edge = NearEdge(s, x)) {
            // A number the answer shows for the edge stands for the edge; other points this
            // close to the edge say nothing.
            if (!InShownNumbers(own, x))
                continue;
            at = *edge;
        } else if (!s.inPlane) {
            // The edge itself, when the answer shows a rounded number for it, is that number's.
            bool standsIn = false;
            for (const Fraction& n : own)
                standsIn = standsIn || (NearEdge(s, n) && Abs(n - x) < kHalfUnit);
            if (standsIn)
                continue;
        }
        if (!s.inPlane) {
            if (answer.HoldsAt({x, {}}) != s.chain.HoldsAt({at, {}}))
                return false;
            continue;
        }
        for (const Fraction& y : YPoints(s, {&answer}, x))
            if (answer.HoldsAt({x, y}) != s.chain.HoldsAt({at, y}))
                return false;
    }
    return true;
}

bool SameSet(const Statement& s, const Answer& a, const Answer& b,
             const std::vector<Fraction>& xs)
{
    for (const Fraction& x : xs) {
        if (!s.inPlane) {
            if (a.HoldsAt({x, {}}) != b.HoldsAt({x, {}}))
                return false;
            continue;
        }
        for (const Fraction& y : YPoints(s, {&a, &b}, x))
            if (a.HoldsAt({x, y}) != b.HoldsAt({x, y}))
                return false;
    }
    return true;
}

std::string CheckAbsoluteValue(const generators::ShownProblem& shown)
{
    std::optional<Statement> statement;
    // "Find the solution set for the following:" wraps at 38 columns; the statement follows.
    for (size_t i = 1; i + 1 < shown.lesson.size(); ++i)
        if (shown.lesson[i - 1] == "Find the solution set for the" &&
            shown.lesson[i] == "following:") {
            statement = ReadStatement(shown.lesson[i + 1]);
            if (!statement)
                return "statement not understood: " + shown.lesson[i + 1];
        }
    if (!statement)
        return "the statement is not shown";
    if (shown.choiceCount != 4 || !shown.boxes[5].empty())
        return "four boxes expected";

    std::vector<Answer> answers(5);
    std::vector<Fraction> numbers;
    for (int box = 1; box <= 4; ++box) {
        const std::string& text = shown.boxes[static_cast<size_t>(box)];
        const auto answer = ParseAnswer(text);
        if (!answer)
            return "box " + Letter(box) + " not understood: " + text;
        answers[static_cast<size_t>(box)] = *answer;
        answer->Numbers(numbers);
    }
    if (statement->inPlane) {
        const std::vector<Fraction> crossings = Crossings(*statement, answers);
        numbers.insert(numbers.end(), crossings.begin(), crossings.end());
    }
    const std::vector<Fraction> xs = statement->inPlane ? XPoints(*statement, numbers, 12, 4)
                                                        : XPoints(*statement, numbers, 80, 16);

    const int marked = shown.correctLetter[0] - 'A' + 1;
    for (int box = 1; box <= 4; ++box)
        if (IsRight(*statement, answers[static_cast<size_t>(box)], xs) != (box == marked))
            return "box " + Letter(box) +
                   (box == marked ? " is marked but does not name the solution set"
                                  : " names the solution set too");
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (SameSet(*statement, answers[static_cast<size_t>(i)],
                        answers[static_cast<size_t>(j)], xs))
                return "boxes " + Letter(i) + " and " + Letter(j) + " name the same set";
    return "";
}

const bool registered = checkers::RegisterCheck({20}, CheckAbsoluteValue);

} // namespace
