// Type 29: an independent check of the comparison of two functions. It reads the two functions
// from the statement as the student sees them (absolute-value bars, a raised 2 shown after its
// base), reads the place and the comparison of every box, evaluates both functions exactly (in
// fractions) at many points of each place, and decides which boxes hold. The marked box must
// hold, no other may, and no two boxes may say the same thing.

#include "Fraction.h"
#include "ProblemCheckers.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr char kBar = '\xDB';

using Big = __int128;
using checkers::Fraction;

// An expression in x as the student reads it.
struct Node {
    enum class Kind { Number, X, Negate, Add, Subtract, Multiply, Divide, Abs, Power } kind;
    Fraction value{};
    int exponent = 0;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
};
using NodePtr = std::unique_ptr<Node>;

NodePtr MakeNode(Node::Kind kind, NodePtr left = nullptr, NodePtr right = nullptr)
{
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

// nullopt where the expression is not defined (a division by 0).
std::optional<Fraction> Evaluate(const Node& node, Fraction x)
{
    using K = Node::Kind;
    switch (node.kind) {
    case K::Number: return node.value;
    case K::X: return x;
    default: break;
    }
    const auto l = Evaluate(*node.left, x);
    if (!l)
        return std::nullopt;
    switch (node.kind) {
    case K::Negate: return -*l;
    case K::Abs: return Abs(*l);
    case K::Power: {
        Fraction p(1);
        for (int i = 0; i < node.exponent; ++i)
            p = p * *l;
        return p;
    }
    default: break;
    }
    const auto r = Evaluate(*node.right, x);
    if (!r)
        return std::nullopt;
    switch (node.kind) {
    case K::Add: return *l + *r;
    case K::Subtract: return *l - *r;
    case K::Multiply: return *l * *r;
    case K::Divide:
        if (r->Num() == 0)
            return std::nullopt;
        return *l / *r;
    default: return std::nullopt;
    }
}

// expr := ["-"] term {("+" | "-") term}; term := power {("*" | "/") power};
// power := atom [digits], the digits being a raised exponent after x, ")" or a closing bar;
// atom := number | "x" | "(" expr ")" | bar expr bar.
class Parser {
public:
    explicit Parser(std::string text) : s(std::move(text)) {}

    NodePtr Whole()
    {
        NodePtr e = Expression();
        return e && i == s.size() ? std::move(e) : nullptr;
    }

private:
    bool At(char c) const { return i < s.size() && s[i] == c; }

    NodePtr Expression()
    {
        NodePtr e;
        if (At('-')) {
            ++i;
            NodePtr t = Term();
            if (!t)
                return nullptr;
            e = MakeNode(Node::Kind::Negate, std::move(t));
        } else {
            e = Term();
        }
        while (e && (At('+') || At('-'))) {
            const auto kind = s[i++] == '+' ? Node::Kind::Add : Node::Kind::Subtract;
            NodePtr t = Term();
            if (!t)
                return nullptr;
            e = MakeNode(kind, std::move(e), std::move(t));
        }
        return e;
    }

    NodePtr Term()
    {
        NodePtr t = Power();
        while (t && (At('*') || At('/'))) {
            const auto kind = s[i++] == '*' ? Node::Kind::Multiply : Node::Kind::Divide;
            NodePtr p = Power();
            if (!p)
                return nullptr;
            t = MakeNode(kind, std::move(t), std::move(p));
        }
        return t;
    }

    NodePtr Power()
    {
        const bool number = i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
        NodePtr a = Atom();
        if (!a || number || i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i])))
            return a;
        int exponent = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            exponent = exponent * 10 + (s[i++] - '0');
        if (exponent > 9)
            return nullptr;
        NodePtr p = MakeNode(Node::Kind::Power, std::move(a));
        p->exponent = exponent;
        return p;
    }

    NodePtr Atom()
    {
        if (i >= s.size())
            return nullptr;
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            Big num = 0;
            Big den = 1;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
                num = num * 10 + (s[i++] - '0');
            if (At('.')) {
                ++i;
                while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
                    num = num * 10 + (s[i++] - '0');
                    den *= 10;
                }
            }
            NodePtr n = MakeNode(Node::Kind::Number);
            n->value = Fraction(num, den);
            return n;
        }
        if (At('x')) {
            ++i;
            return MakeNode(Node::Kind::X);
        }
        const char open = s[i];
        if (open != '(' && open != kBar)
            return nullptr;
        ++i;
        NodePtr inner = Expression();
        const char close = open == '(' ? ')' : kBar;
        if (!inner || !At(close))
            return nullptr;
        ++i;
        return open == '(' ? std::move(inner) : MakeNode(Node::Kind::Abs, std::move(inner));
    }

    std::string s;
    size_t i = 0;
};

// A place of a box: an open interval, or one point.
struct Place {
    bool interval = false;
    Fraction low{};
    Fraction high{}; // a point: low and high alike
};

// One box A-C: "For all x in (a,b), Q1>Q2" or "For x=p, Q1<Q2".
struct Claim {
    Place place;
    char relation = 0; // '>', '<' or '='
};

std::optional<Fraction> Constant(const std::string& text)
{
    NodePtr e = Parser(text).Whole();
    if (!e)
        return std::nullopt;
    return Evaluate(*e, Fraction(0));
}

std::optional<Claim> ReadClaim(const std::string& box)
{
    static const std::regex intervalForm(R"(For all x in \(([^,()]+),([^,()]+)\), Q1([<>=])Q2)");
    static const std::regex pointForm(R"(For x=([^,]+), Q1([<>=])Q2)");
    std::smatch m;
    Claim claim;
    if (std::regex_match(box, m, intervalForm)) {
        const auto low = Constant(m[1]);
        const auto high = Constant(m[2]);
        if (!low || !high || Compare(*low, *high) >= 0)
            return std::nullopt;
        claim.place = {true, *low, *high};
        claim.relation = m.str(3)[0];
        return claim;
    }
    if (std::regex_match(box, m, pointForm)) {
        const auto point = Constant(m[1]);
        if (!point)
            return std::nullopt;
        claim.place = {false, *point, *point};
        claim.relation = m.str(2)[0];
        return claim;
    }
    return std::nullopt;
}

// The points at which a place is tried: a point itself; in an interval a fine even grid and
// points ever closer to both ends.
std::vector<Fraction> SamplePoints(const Place& place)
{
    if (!place.interval)
        return {place.low};
    std::vector<Fraction> points;
    const Fraction width = place.high - place.low;
    constexpr int kSteps = 720;
    for (int k = 1; k < kSteps; ++k)
        points.push_back(place.low + width * Fraction(k, kSteps));
    for (Big d = 10'000; d <= 1'000'000; d *= 100) {
        points.push_back(place.low + width * Fraction(1, d));
        points.push_back(place.high - width * Fraction(1, d));
    }
    return points;
}

// Whether the claim holds at every point of its place; a message when a function is not
// defined there.
std::optional<bool> Holds(const Claim& claim, const Node& q1, const Node& q2, std::string& why)
{
    for (const Fraction& x : SamplePoints(claim.place)) {
        const auto a = Evaluate(q1, x);
        const auto b = Evaluate(q2, x);
        if (!a || !b) {
            why = "a function is not defined at every x of a box's place";
            return std::nullopt;
        }
        const int c = Compare(*a, *b);
        const char seen = c > 0 ? '>' : c < 0 ? '<' : '=';
        if (seen != claim.relation)
            return false;
    }
    return true;
}

// "Let Q1 be the function |x2-x|.": the function's text.
std::optional<std::string> FunctionText(const generators::ShownProblem& shown,
                                        const std::string& name)
{
    const std::string lead = "Let " + name + " be the function ";
    std::optional<std::string> found;
    for (const std::string& line : shown.lesson) {
        if (line.rfind(lead, 0) != 0)
            continue;
        if (found || line.size() < lead.size() + 2 || line.back() != '.')
            return std::nullopt;
        found = line.substr(lead.size(), line.size() - lead.size() - 1);
    }
    return found;
}

std::string CheckComparison(const generators::ShownProblem& shown)
{
    if (shown.choiceCount != 4)
        return "the problem does not show four boxes";
    if (checkers::StatementText(shown).find("Which of the following statements is correct?") ==
        std::string::npos)
        return "the question is not asked";
    const auto text1 = FunctionText(shown, "Q1");
    const auto text2 = FunctionText(shown, "Q2");
    if (!text1 || !text2)
        return "the statement does not name Q1 and Q2 once each";
    const NodePtr q1 = Parser(*text1).Whole();
    const NodePtr q2 = Parser(*text2).Whole();
    if (!q1 || !q2)
        return "a function cannot be read: \"" + (q1 ? *text2 : *text1) + "\"";

    if (shown.boxes[4] != "None of the above.")
        return "box D does not read \"None of the above.\"";
    std::array<std::optional<Claim>, 4> claims; // boxes 1-3
    std::array<bool, 5> holds{};                // boxes 1-4
    bool anyHolds = false;
    for (int box = 1; box <= 3; ++box) {
        const auto claim = ReadClaim(shown.boxes[static_cast<size_t>(box)]);
        if (!claim)
            return "box " + checkers::Letter(box) + " cannot be read: \"" +
                   shown.boxes[static_cast<size_t>(box)] + "\"";
        for (int other = 1; other < box; ++other) {
            const Claim& c = *claims[static_cast<size_t>(other)];
            if (c.relation == claim->relation && c.place.interval == claim->place.interval &&
                Compare(c.place.low, claim->place.low) == 0 &&
                Compare(c.place.high, claim->place.high) == 0)
                return "boxes " + checkers::Letter(other) + " and " + checkers::Letter(box) +
                       " say the same";
        }
        claims[static_cast<size_t>(box)] = claim;
        std::string why;
        const auto h = Holds(*claim, *q1, *q2, why);
        if (!h)
            return why;
        holds[static_cast<size_t>(box)] = *h;
        anyHolds = anyHolds || *h;
    }
    holds[4] = !anyHolds;

    const int marked = shown.correctLetter[0] - 'A' + 1;
    if (marked < 1 || marked > 4)
        return "the marked box is not one of A-D";
    for (int box = 1; box <= 4; ++box) {
        if (box == marked && !holds[static_cast<size_t>(box)])
            return "the marked box " + checkers::Letter(box) + " does not hold";
        if (box != marked && holds[static_cast<size_t>(box)])
            return "box " + checkers::Letter(box) + " holds too";
    }
    return "";
}

const bool registered = checkers::RegisterCheck({29}, CheckComparison);

} // namespace
