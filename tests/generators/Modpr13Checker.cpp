// Type 18: reads the shown inequality and the five shown solution sets, and decides each set
// point by point on a dense grid of exact values (every quarter from -100 to 100, and every
// number the boxes show): the marked box must hold exactly where the inequality holds, no
// other box may, and no two boxes may name the same set.

#include "Fraction.h"
#include "ProblemCheckers.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using checkers::Fraction;
using checkers::Letter;
using checkers::Split;

// ---- The inequality: sums, products (a dot or side by side), quotients, powers of x ----

// One value, or none where a divisor is 0.
using Value = std::optional<Fraction>;

// Nodes live in the vector of an Expression and name their operands by index. Neg and Pow use only
// left. A value of -1 means there is no operand.
struct Node {
    enum class Kind { Number, X, Add, Sub, Mul, Div, Neg, Pow } kind;
    long long number = 0; // Number; the exponent of Pow
    int left = -1;
    int right = -1;
};

// Parses by recursive descent into nodes_, from lowest precedence to highest: Sum calls Product,
// Product calls Unary, Unary calls Juxtaposed, and Juxtaposed calls Primary. Parse must run once
// before Evaluate, which starts from the root that Parse returns. Any failure clears ok_. Nodes
// built before the failure stay in nodes_ but are never reached.
class Expression {
public:
    // "x2" (a raised 2 read back as a character after x) and "x^2^" are both x squared.
    explicit Expression(const std::string& text)
    {
        // Every caret is dropped, so "x^2^" becomes "x2" and the parser only has to handle one
        // form. Blanks are dropped as well, so "3 x" reads as "3x".
        for (char ch : text)
            if (ch != ' ' && ch != '^')
                s_ += ch;
    }
    // The root node, or -1 when the text is not understood.
    int Parse()
    {
        const int root = Sum();
        // Text left after the top-level sum also rejects the expression. For example, "x)" parses
        // x, stops at ")" and returns -1.
        return ok_ && at_ == s_.size() ? root : -1;
    }
    // The result is nullopt as soon as any divisor under this node is zero. At such an x the
    // inequality then counts as false.
    Value Evaluate(int node, Fraction x) const
    {
        const Node& n = nodes_[static_cast<size_t>(node)];
        switch (n.kind) {
        case Node::Kind::Number: return Fraction(n.number);
        case Node::Kind::X: return x;
        case Node::Kind::Neg: {
            const Value v = Evaluate(n.left, x);
            return v ? Value(-*v) : std::nullopt;
        }
        case Node::Kind::Pow: {
            const Value v = Evaluate(n.left, x);
            if (!v)
                return std::nullopt;
            // The power is built by repeated multiplication starting from 1, so exponent 0 gives
            // 1. Example: x2 at x = -3/2 gives 9/4.
            Fraction r(1);
            for (long long i = 0; i < n.number; ++i)
                r = r * *v;
            return r;
        }
        default: break;
        }
        // Both operands are evaluated before either is checked. A zero divisor anywhere in either
        // operand therefore makes the whole node undefined.
        const Value a = Evaluate(n.left, x);
        const Value b = Evaluate(n.right, x);
        if (!a || !b)
            return std::nullopt;
        switch (n.kind) {
        case Node::Kind::Add: return *a + *b;
        case Node::Kind::Sub: return *a - *b;
        case Node::Kind::Mul: return *a * *b;
        default:
            // Only Div reaches this branch. Testing the numerator of b finds a zero divisor before
            // the division happens.
            if (b->Num() == 0)
                return std::nullopt;
            return *a / *b;
        }
    }

private:
    char Peek() const { return at_ < s_.size() ? s_[at_] : '\0'; }
    static bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
    // Returns the index of the new node. Operands are built while the arguments are evaluated,
    // before push_back, so a node's children always have smaller indices than the node.
    int Add(Node n)
    {
        nodes_.push_back(n);
        return static_cast<int>(nodes_.size()) - 1;
    }
    int Sum()
    {
        int left = Product();
        // Operators here group from the left: "5-2-1" builds Sub(Sub(5,2),1), which gives 2.
        while (ok_ && (Peek() == '+' || Peek() == '-')) {
            const auto kind = s_[at_++] == '+' ? Node::Kind::Add : Node::Kind::Sub;
            left = Add({kind, 0, left, Product()});
        }
        return left;
    }
    int Product()
    {
        int left = Unary();
        // '\xF8' is read as an explicit product and shares a level with '/', and both group from
        // the left: "x/2/2" is (x/2)/2.
        while (ok_ && (Peek() == '/' || Peek() == '\xF8')) {
            const auto kind = s_[at_++] == '/' ? Node::Kind::Div : Node::Kind::Mul;
            left = Add({kind, 0, left, Unary()});
        }
        return left;
    }
    int Unary()
    {
        // A leading minus negates the whole unary operand that follows, including factors written
        // side by side: "-2x" becomes Neg(Mul(2,x)). A leading plus is skipped.
        if (Peek() == '-') {
            ++at_;
            return Add({Node::Kind::Neg, 0, Unary()});
        }
        if (Peek() == '+')
            ++at_;
        return Juxtaposed();
    }
    // "3x2", "2(x-1)": factors written side by side multiply.
    int Juxtaposed()
    {
        int left = Primary();
        // Side-by-side products bind tighter than '/', so "1/2x" is 1/(2x). A digit that follows
        // an exponent starts a new factor.
        while (ok_ && (Peek() == 'x' || Peek() == '(' || IsDigit(Peek())))
            left = Add({Node::Kind::Mul, 0, left, Primary()});
        return left;
    }
    int Primary()
    {
        const char c = Peek();
        // A number takes all of its consecutive digits, so "32" is thirty-two. Only x and a
        // closing parenthesis take a following digit as an exponent.
        if (IsDigit(c)) {
            long long v = 0;
            while (IsDigit(Peek()))
                v = v * 10 + (s_[at_++] - '0');
            return Add({Node::Kind::Number, v});
        }
        int node = -1;
        if (c == 'x') {
            ++at_;
            node = Add({Node::Kind::X});
        } else if (c == '(') {
            ++at_;
            node = Sum();
            if (Peek() != ')') {
                // Returning 0 with ok_ cleared ends every loop above, since each loop tests ok_.
                // Parse then returns -1.
                ok_ = false;
                return 0;
            }
            ++at_;
        } else {
            ok_ = false;
            return 0;
        }
        // A digit right after x or a closing parenthesis is its raised exponent.
        if (IsDigit(Peek()))
            node = Add({Node::Kind::Pow, s_[at_++] - '0', node});
        return node;
    }

    std::string s_;
    size_t at_ = 0;
    bool ok_ = true;
    std::vector<Node> nodes_;
};

// The comparison signs as the boxes and the statement show them: <, >, and glyphs 132 and 131.
enum class Relation { Less, Greater, LessEqual, GreaterEqual, Equal, NotEqual };

// comparison is read as a three-way result of the left side against the right side: negative, zero
// or positive.
bool Holds(int comparison, Relation r)
{
    switch (r) {
    case Relation::Less: return comparison < 0;
    case Relation::Greater: return comparison > 0;
    case Relation::LessEqual: return comparison <= 0;
    case Relation::GreaterEqual: return comparison >= 0;
    case Relation::Equal: return comparison == 0;
    case Relation::NotEqual: return comparison != 0;
    }
    return false;
}

// The relation at the start of text (advancing at), if one stands there.
std::optional<Relation> ReadRelation(const std::string& text, size_t& at)
{
    // "<>" is tried first. Otherwise its '<' would be read as Less and the '>' would be left
    // behind.
    if (text.compare(at, 2, "<>") == 0) {
        at += 2;
        return Relation::NotEqual;
    }
    switch (text[at]) {
    case '<': ++at; return Relation::Less;
    case '>': ++at; return Relation::Greater;
    case '=': ++at; return Relation::Equal;
    // The single bytes '\x84' and '\x83' are taken as the two non-strict relations.
    case '\x84': ++at; return Relation::LessEqual;
    case '\x83': ++at; return Relation::GreaterEqual;
    default: return std::nullopt;
    }
}

// Each side has its own Expression with its own node indices. left indexes into expression and
// right into rightSide, so the two must stay paired.
struct Inequality {
    Expression expression{""};
    int left = -1;
    int right = -1;
    Relation relation{};
    Expression rightSide{""};

    bool HoldsAt(Fraction x) const
    {
        const Value a = expression.Evaluate(left, x);
        const Value b = rightSide.Evaluate(right, x);
        // A point where either side is undefined counts as not satisfying the inequality.
        return a && b && Holds(Compare(*a, *b), relation);
    }
};

std::optional<Inequality> ParseInequality(const std::string& line)
{
    // Splits the line at the first position where Less, Greater or a non-strict sign is read.
    // Equal and NotEqual are passed over. Example: "2x+1 > 5" splits into "2x+1 " and " 5".
    for (size_t at = 0; at < line.size(); ++at) {
        size_t end = at;
        const auto relation = ReadRelation(line, end);
        if (!relation || *relation == Relation::Equal || *relation == Relation::NotEqual)
            continue;
        Inequality inequality;
        inequality.expression = Expression(line.substr(0, at));
        inequality.rightSide = Expression(line.substr(end));
        inequality.left = inequality.expression.Parse();
        inequality.right = inequality.rightSide.Parse();
        inequality.relation = *relation;
        // If either side fails to parse, the line is rejected rather than retried at a later sign.
        if (inequality.left < 0 || inequality.right < 0)
            return std::nullopt;
        return inequality;
    }
    return std::nullopt;
}

// ---- A shown solution set: parts joined by ", " (or), each of conditions joined by " and " ----

struct Condition {
    // low relation x, x relation high: a side is absent when its relation is.
    std::optional<Relation> lowRelation;
    long long low = 0;
    std::optional<Relation> highRelation;
    long long high = 0;

    // A side whose relation is absent sets no bound. "x < 3" has only highRelation, and "-2 < x <
    // 3" has both.
    bool HoldsAt(Fraction x) const
    {
        return (!lowRelation || Holds(Compare(Fraction(low), x), *lowRelation)) &&
               (!highRelation || Holds(Compare(x, Fraction(high)), *highRelation));
    }
};

struct ShownSet {
    std::vector<std::vector<Condition>> parts; // or of ands
    bool complement = false;

    // Membership is an or over parts, each an and of its conditions, then flipped when complement
    // is set. Empty parts give the empty set, or every x when complement is true.
    bool HoldsAt(Fraction x) const
    {
        bool in = false;
        for (const auto& part : parts) {
            bool all = true;
            for (const Condition& c : part)
                all = all && c.HoldsAt(x);
            in = in || all;
        }
        return in != complement;
    }
};

// Skips blanks, takes an optional minus and any blanks after it, then needs at least one digit, so
// "- 4" reads as -4. The sign is read at start, where the minus stands if there is one.
std::optional<long long> ReadNumber(const std::string& text, size_t& at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    const size_t start = at;
    if (at < text.size() && text[at] == '-')
        ++at;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == digits)
        return std::nullopt;
    // Parsing starts at the first digit and ends at the first non-digit.
    const long long v = std::atoll(text.c_str() + digits);
    return text[start] == '-' ? -v : v;
}

void SkipBlanks(const std::string& text, size_t& at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
}

// "x < 3", "-2 < x < 3", "x <>-4", "x = -3".
std::optional<Condition> ParseCondition(const std::string& text, std::set<long long>& numbers)
{
    Condition c;
    size_t at = 0;
    SkipBlanks(text, at);
    // A condition that does not begin with x must begin with a lower bound and its relation, as in
    // "-2 < x".
    if (at < text.size() && text[at] != 'x') {
        const auto low = ReadNumber(text, at);
        SkipBlanks(text, at);
        const auto relation = at < text.size() ? ReadRelation(text, at) : std::nullopt;
        if (!low || !relation)
            return std::nullopt;
        c.low = *low;
        c.lowRelation = relation;
        numbers.insert(*low);
        SkipBlanks(text, at);
    }
    // Every condition must name x exactly once.
    if (at >= text.size() || text[at] != 'x')
        return std::nullopt;
    ++at;
    SkipBlanks(text, at);
    // Anything after x must be a relation followed by a number: "x <>-4" gives NotEqual and -4.
    if (at < text.size()) {
        const auto relation = ReadRelation(text, at);
        const auto high = ReadNumber(text, at);
        if (!relation || !high)
            return std::nullopt;
        c.high = *high;
        c.highRelation = relation;
        // Each bound is also collected so the grid tests it exactly. Open and closed ends differ
        // only at that point.
        numbers.insert(*high);
    }
    SkipBlanks(text, at);
    // Trailing text, or a bare "x" with no bound, rejects the condition.
    if (at != text.size() || (!c.lowRelation && !c.highRelation))
        return std::nullopt;
    return c;
}

// Three fixed phrases are matched first. With the "except" prefix, the rest is parsed normally and
// then complemented: "all real x except x = -3" holds everywhere but -3.
std::optional<ShownSet> ParseSet(std::string text, std::set<long long>& numbers)
{
    ShownSet set;
    if (text == "the null set")
        return set;
    if (text == "all real x") {
        set.complement = true;
        return set;
    }
    const std::string except = "all real x except ";
    if (text.rfind(except, 0) == 0) {
        set.complement = true;
        text = text.substr(except.size());
    }
    // ", " separates alternatives and " and " separates conditions within one. A single piece that
    // fails rejects the whole box.
    for (const std::string& part : Split(text, ", ")) {
        std::vector<Condition> conditions;
        for (const std::string& piece : Split(part, " and ")) {
            const auto c = ParseCondition(piece, numbers);
            if (!c)
                return std::nullopt;
            conditions.push_back(*c);
        }
        set.parts.push_back(conditions);
    }
    return set;
}

// Returns "" when every check passes. Otherwise it returns the first problem found, in this order:
// the inequality, each box's text, which boxes match the solution, then boxes that duplicate each
// other.
std::string CheckInequality(const generators::ShownProblem& shown)
{
    std::optional<Inequality> inequality;
    // If the heading appears more than once, the line after the last one is used. A line that
    // cannot be parsed stops the check at once.
    for (size_t i = 0; i + 1 < shown.lesson.size(); ++i)
        if (shown.lesson[i] == "You are given the inequality:") {
            inequality = ParseInequality(shown.lesson[i + 1]);
            if (!inequality)
                return "inequality not understood: " + shown.lesson[i + 1];
        }
    if (!inequality)
        return "the statement shows no inequality";

    std::set<long long> numbers;
    // Indexed from 1 like the boxes, so slot 0 is never used.
    std::vector<ShownSet> sets(static_cast<size_t>(shown.choiceCount) + 1);
    for (int box = 1; box <= shown.choiceCount; ++box) {
        const auto set = ParseSet(shown.boxes[static_cast<size_t>(box)], numbers);
        if (!set)
            return "box " + Letter(box) + ": solution set not understood: " +
                   shown.boxes[static_cast<size_t>(box)];
        sets[static_cast<size_t>(box)] = *set;
    }

    // Quarters from -100 to 100, and the shown numbers themselves.
    std::vector<Fraction> grid;
    // 801 points: k = -400 gives -100, and k = 1 gives 1/4.
    for (long long k = -400; k <= 400; ++k)
        grid.push_back(Fraction(k, 4));
    // Shown numbers beyond ±100 are tested too. Numbers inside the range are simply tested twice.
    for (long long n : numbers)
        grid.push_back({n, 1});
    std::vector<bool> truth;
    for (const Fraction& x : grid)
        truth.push_back(inequality->HoldsAt(x));

    auto sameAsTruth = [&](const ShownSet& s) {
        for (size_t i = 0; i < grid.size(); ++i)
            if (s.HoldsAt(grid[i]) != truth[i])
                return false;
        return true;
    };
    auto sameSets = [&](const ShownSet& a, const ShownSet& b) {
        for (const Fraction& x : grid)
            if (a.HoldsAt(x) != b.HoldsAt(x))
                return false;
        return true;
    };
    // Letter A is box 1, so "C" gives 3.
    const int marked = shown.correctLetter[0] - 'A' + 1;
    // A box must agree with the solution at every grid point exactly when it is the marked box.
    for (int box = 1; box <= shown.choiceCount; ++box)
        if (sameAsTruth(sets[static_cast<size_t>(box)]) != (box == marked))
            return "box " + Letter(box) +
                   (box == marked ? " is marked but is not the solution set"
                                  : " shows the solution set too");
    // Every pair is compared once. Two sets that agree at every grid point count as the same.
    for (int i = 1; i <= shown.choiceCount; ++i)
        for (int j = i + 1; j <= shown.choiceCount; ++j)
            if (sameSets(sets[static_cast<size_t>(i)], sets[static_cast<size_t>(j)]))
                return "boxes " + Letter(i) + " and " + Letter(j) + " name the same set";
    return "";
}

// The call runs during static initialization, and the bool exists only to hold its result as an
// initializer.
const bool registered = checkers::RegisterCheck({18}, CheckInequality);

} // namespace
