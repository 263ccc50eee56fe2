#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A catalogue's rule for picking the form of a count: how many forms it has and the C-like expression of n that
// picks one ("n != 1", "n > 1", "n==1 ? 0 : n%10>=2 && ...").
class PluralForms {
public:
    // English's: two forms, the second for every n but 1.
    PluralForms();

    // From a header's "nplurals=N; plural=EXPRESSION;", or why not. Refused: a missing or out-of-range count, an
    // expression that does not parse, nests too deep or runs too long.
    struct Parsed;
    static Parsed Parse(std::string_view header);

    std::size_t count() const { return count_; }
    // The form for n. An expression that divides by zero, or names a form the catalogue lacks, gives English's
    // form instead (within the catalogue's count).
    std::size_t FormOf(std::uint64_t n) const;

    struct Node;  // of the parsed expression

private:
    std::size_t count_ = 2;
    std::shared_ptr<const std::vector<Node>> nodes_;  // the expression, its root last; none for English's
};

struct PluralForms::Parsed {
    std::optional<PluralForms> forms;
    std::string error;  // empty when parsed
};

}  // namespace engine
