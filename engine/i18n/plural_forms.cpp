/*
 * Compiles a catalogue's plural expression into a flat list of nodes and evaluates it for a given
 * count. Parse cuts the two fields out of the header, checks them, and runs a recursive-descent
 * parser that appends a node only after its operands, so the root ends up last. FormOf starts from
 * that last node and walks down by index. Failure while evaluating is carried up as an empty
 * optional, and FormOf answers it with the English form instead of an error.
 */
#include "engine/i18n/plural_forms.h"

#include <charconv>
#include <utility>

namespace engine {

struct PluralForms::Node {
    enum Kind { N, Number, Not, Binary, Choice };
    Kind kind;
    std::string op;  // of a binary node
    std::uint64_t value = 0;
    // Not uses a; Binary uses a and b as left and right; Choice uses a as the condition, b when it
    // is non-zero and c when it is zero.
    std::size_t a = 0, b = 0, c = 0;  // operands, by index
};

namespace {

// Deeper than any language's rule, shallow enough for the recursive parser and evaluator.
constexpr int kMaxDepth = 32;
// Also bounds the evaluator's recursion: a chain such as n+n+n nests one node deeper per operator
// without raising the parser's depth count.
constexpr std::size_t kMaxExpression = 512;
// No language has more forms than a handful.
constexpr std::size_t kMaxForms = 10;

using Node = PluralForms::Node;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<std::vector<Node>> Parse() {
        // Trailing blanks are skipped before the end test; anything else left over, as the bracket
        // in "n > 1)", refuses the whole expression. The nodes are moved out, so a Parser serves
        // for one Parse.
        if (!Ternary(0) || (Skip(), at_ != text_.size())) return std::nullopt;
        return std::move(nodes_);
    }

private:
    void Skip() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    // Leading blanks stay consumed even when the token does not match, which is harmless because
    // they carry no meaning between tokens.
    bool Take(std::string_view token) {
        Skip();
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }
    std::size_t Add(Node node) {
        nodes_.push_back(std::move(node));
        return nodes_.size() - 1;
    }
    bool Binary(const std::string& op, std::size_t left, std::size_t right) {
        last_ = Add({Node::Binary, op, 0, left, right, 0});
        return true;
    }

    // Both branches come back here, so chains group to the right: a ? 0 : b ? 1 : 2 reads as a ? 0
    // : (b ? 1 : 2).
    bool Ternary(int depth) {
        if (depth > kMaxDepth || !Level(0, depth)) return false;
        if (!Take("?")) return true;
        const std::size_t condition = last_;
        if (!Ternary(depth + 1)) return false;
        const std::size_t yes = last_;
        if (!Take(":") || !Ternary(depth + 1)) return false;
        last_ = Add({Node::Choice, {}, 0, condition, yes, last_});
        return true;
    }

    // The binary operators by precedence, loosest first; at each level, the longer token is tried first.
    static const std::vector<std::vector<std::string>>& Levels() {
        static const std::vector<std::vector<std::string>> levels = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        return levels;
    }

    // Parses operands one level tighter, then folds each further operator of this level onto the
    // result so far. That makes operators group to the left: for n = 5, n - 2 - 1 is (5 - 2) - 1 =
    // 2.
    bool Level(std::size_t level, int depth) {
        if (level == Levels().size()) return Unary(depth);
        if (!Level(level + 1, depth)) return false;
        for (;;) {
            std::string found;
            for (const std::string& op : Levels()[level]) {
                // "<" must not take the start of "<=", nor "!" of "!=" elsewhere.
                if (Take(op)) {
                    found = op;
                    break;
                }
            }
            if (found.empty()) return true;
            // Saved now because parsing the right operand overwrites last_.
            const std::size_t left = last_;
            if (!Level(level + 1, depth)) return false;
            Binary(found, left, last_);
        }
    }

    bool Unary(int depth) {
        if (depth > kMaxDepth) return false;
        Skip();
        if (at_ < text_.size() && text_[at_] == '!' && text_.substr(at_, 2) != "!=") {
            ++at_;
            if (!Unary(depth + 1)) return false;
            last_ = Add({Node::Not, {}, 0, last_, 0, 0});
            return true;
        }
        if (Take("(")) return Ternary(depth + 1) && Take(")");
        if (Take("n")) {
            last_ = Add({Node::N, {}, 0, 0, 0, 0});
            return true;
        }
        std::uint64_t value = 0;
        const char* first = text_.data() + at_;
        // from_chars accepts no sign for an unsigned value and reports overflow, so "-1" and
        // numbers beyond 64 bits are refused.
        const auto [end, error] = std::from_chars(first, text_.data() + text_.size(), value);
        if (error != std::errc() || end == first) return false;
        at_ += static_cast<std::size_t>(end - first);
        last_ = Add({Node::Number, {}, value, 0, 0, 0});
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    // Index of the root of the subexpression parsed most recently; this is how the parsing methods
    // hand their result to their caller.
    std::size_t last_ = 0;
    std::vector<Node> nodes_;
};

// The value of node `i`, or none where it divides by zero.
std::optional<std::uint64_t> Evaluate(const std::vector<Node>& nodes, std::size_t i, std::uint64_t n) {
    const Node& node = nodes[i];
    switch (node.kind) {
        case Node::N: return n;
        case Node::Number: return node.value;
        case Node::Not: {
            const auto v = Evaluate(nodes, node.a, n);
            return v ? std::optional<std::uint64_t>(*v == 0) : std::nullopt;
        }
        case Node::Choice: {
            const auto condition = Evaluate(nodes, node.a, n);
            if (!condition) return std::nullopt;
            // Only the chosen branch is evaluated, so a division by zero in the other does no
            // harm.
            return Evaluate(nodes, *condition != 0 ? node.b : node.c, n);
        }
        case Node::Binary: break;
    }
    const auto a = Evaluate(nodes, node.a, n);
    if (!a) return std::nullopt;
    // Both sides of || and && are read only as C reads them.
    if (node.op == "||" && *a != 0) return 1;
    if (node.op == "&&" && *a == 0) return 0;
    const auto b = Evaluate(nodes, node.b, n);
    if (!b) return std::nullopt;
    const std::string& op = node.op;
    if (op == "||" || op == "&&") return *b != 0;
    if (op == "==") return *a == *b;
    if (op == "!=") return *a != *b;
    if (op == "<") return *a < *b;
    if (op == ">") return *a > *b;
    if (op == "<=") return *a <= *b;
    if (op == ">=") return *a >= *b;
    if (op == "+") return *a + *b;
    // Unsigned arithmetic wraps: n - 1 for n = 0 is the largest 64-bit value, which FormOf rejects
    // if it is the final result.
    if (op == "-") return *a - *b;
    if (op == "*") return *a * *b;
    // Only / and % get this far, so one zero test covers both.
    if (*b == 0) return std::nullopt;
    return op == "/" ? *a / *b : *a % *b;
}

std::optional<std::string_view> Field(std::string_view header, std::string_view name) {
    // Searching for "plural=" cannot stop inside "nplurals=", where an s stands before the equals
    // sign.
    const std::size_t at = header.find(name);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view value = header.substr(at + name.size());
    // npos is the largest size_t, so a missing delimiter loses to one that is present, and with
    // neither the rest of the header is taken.
    return value.substr(0, std::min(value.find(';'), value.find('\n')));
}

}  // namespace

PluralForms::PluralForms() = default;

PluralForms::Parsed PluralForms::Parse(std::string_view header) {
    const auto count = Field(header, "nplurals=");
    const auto expression = Field(header, "plural=");
    if (!count || !expression) return {std::nullopt, "no nplurals= and plural= in Plural-Forms"};
    std::size_t forms = 0;
    const auto [end, error] = std::from_chars(count->data(), count->data() + count->size(), forms);
    // The digits must fill the whole field, so "2x" is refused, as is a blank on either side of
    // the number.
    if (error != std::errc() || end != count->data() + count->size() || forms < 1 || forms > kMaxForms) {
        return {std::nullopt, "nplurals is not a count from 1 to " + std::to_string(kMaxForms)};
    }
    if (expression->size() > kMaxExpression) return {std::nullopt, "the plural expression is too long"};
    auto nodes = Parser(*expression).Parse();
    if (!nodes || nodes->empty()) {
        return {std::nullopt, "the plural expression \"" + std::string(*expression) + "\" does not parse"};
    }
    PluralForms rule;
    rule.count_ = forms;
    // Copies of the rule share this one immutable node list.
    rule.nodes_ = std::make_shared<const std::vector<Node>>(std::move(*nodes));
    return {rule, {}};
}

std::size_t PluralForms::FormOf(std::uint64_t n) const {
    // The count is at least 1, so count_ - 1 cannot wrap; a catalogue with a single form gets 0
    // for every n.
    const std::size_t english = std::min<std::size_t>(n != 1 ? 1 : 0, count_ - 1);
    if (!nodes_) return english;
    // For "n%10==1 ? 0 : 1" the root is the Choice node at index 7; n = 21 leaves remainder 1 and
    // gives form 0, n = 12 gives form 1.
    const auto form = Evaluate(*nodes_, nodes_->size() - 1, n);
    return form && *form < count_ ? static_cast<std::size_t>(*form) : english;
}

}  // namespace engine
