/*
 * Works out the expressions that stand in braces in template text. interpolate finds each pair of
 * braces and gives the inside to evaluate, which runs an Evaluator over it once. Quoted words in
 * an expression go back to interpolate, so the two call each other. No syntax tree is built: the
 * methods calculate as they read, and `rest_` is the text still to come.
 */
#include "tools/bake/template/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/core.h>

namespace bake {
namespace {

bool isNameLetter(char c) {
    // The cast keeps bytes above 127 within the range that isalnum accepts.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Works an expression out while it reads it, with one method for each level of precedence. A branch that is not
// taken is read with `live_` off, when every operand counts as 1 and nothing is looked up or called.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, FunctionState& state)
        : rest_(text), scope_(scope), state_(state) {}

    Value whole() {
        Value value = choice();
        skipBlanks();
        // Text left over is an error: "1 2" reads the 1 and then fails at the 2.
        if (!rest_.empty()) throw ValueError(fmt::format("'{}' was not expected", rest_));
        return value;
    }

private:
    using Rule = Value (Evaluator::*)();

    Value branch(bool taken, Rule rule) {
        // A branch inside a dead one stays dead, even though its own test counts as 1 there.
        const bool wasLive = std::exchange(live_, live_ && taken);
        Value value = (this->*rule)();
        live_ = wasLive;
        return value;
    }

    Value choice() {
        Value test = either();
        if (!accept("?")) return test;
        // Both sides have to be read to get past them, but just one is live.
        Value yes = branch(test.truth(), &Evaluator::choice);
        expect(":");
        Value no = branch(!test.truth(), &Evaluator::choice);
        return test.truth() ? yes : no;
    }

    // The result is one of the operands, not a plain true or false, so "label or 'none'" gives the
    // label itself when it counts as true.
    Value either() {
        Value left = both();
        while (accept("or") || accept("||")) {
            Value right = branch(!left.truth(), &Evaluator::both);
            if (!left.truth()) left = right;
        }
        return left;
    }

    Value both() {
        Value left = negation();
        while (accept("and") || accept("&&")) {
            Value right = branch(left.truth(), &Evaluator::negation);
            if (left.truth()) left = right;
        }
        return left;
    }

    // Takes in a whole comparison, so "not a == b" means not (a == b).
    Value negation() { return accept("not") || accept("!") ? Value(!negation().truth()) : comparison(); }

    // Reads one comparison at most: in "1 < 2 < 3" the second "<" is left over, and whole refuses
    // it.
    Value comparison() {
        const Value left = sum();
        if (accept("==")) return left == sum();
        if (accept("!=")) return left != sum();
        // The longer signs are tried first, as "<" would also match the start of "<=" and leave
        // the "=" behind.
        if (accept("<=")) return left.number() <= sum().number();
        if (accept(">=")) return left.number() >= sum().number();
        if (accept("<")) return left.number() < sum().number();
        if (accept(">")) return left.number() > sum().number();
        return left;
    }

    // The loop groups from the left, so 10 - 4 - 3 is 3.
    Value sum() {
        for (Value left = product();;) {
            if (accept("+")) {
                left = left.number() + product().number();
            } else if (accept("-")) {
                left = left.number() - product().number();
            } else {
                return left;
            }
        }
    }

    Value product() {
        for (Value left = signedValue();;) {
            if (accept("*")) {
                left = left.number() * signedValue().number();
            } else if (accept("/")) {
                left = left.number() / divisor();
            } else if (accept("%")) {
                const double by = divisor();
                // The result takes the sign of the divisor: -1 % 5 is -1 - 5 * -1, which is 4, so
                // an index that drops below zero wraps round.
                left = left.number() - by * std::floor(left.number() / by);
            } else {
                return left;
            }
        }
    }

    double divisor() {
        const double value = signedValue().number();
        // In a dead branch n - 1 is 1 - 1, so a zero there says nothing about the real value and
        // must not fail.
        if (value == 0 && live_) throw ValueError("division by zero");
        return value;
    }

    // Applies after any selection, so -a[0] negates the item.
    Value signedValue() { return accept("-") ? Value(-signedValue().number()) : selection(); }

    Value selection() {
        Value value = operand();
        while (true) {
            // Runs again after each step of a chain, so a dead operand is a number for the
            // arithmetic around it whatever was read.
            if (!live_) value = 1.0;
            if (accept("[")) {
                const Value index = choice();
                expect("]");
                if (live_) value = itemOf(value, index);
            } else if (accept(".")) {
                const std::string column(name());
                if (live_) value = value.cell(column);
            } else {
                return value;
            }
        }
    }

    static Value itemOf(const Value& list, const Value& index) {
        // An index that is not a number names a column, so row['size'] is the same as row.size.
        if (!index.maybeNumber()) return list.cell(index.text());
        const std::vector<Value> items = list.items();
        // Written as a negation so that a NaN, which fails both comparisons, is refused before the
        // cast. A fraction is cut off: 1.9 picks item 1.
        if (!(index.number() >= 0 && index.number() < static_cast<double>(items.size()))) {
            throw ValueError(fmt::format("a list of {} has no item {}", items.size(), index.text()));
        }
        return items[static_cast<size_t>(index.number())];
    }

    Value operand() {
        if (accept("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (accept("[")) return Value::list(valuesUpTo("]"));
        // Lets a colour such as #ff8800 stand without quotes, as digits count as name letters.
        if (accept("#")) return "#" + std::string(name());
        if (accept("'")) return quotedUpTo('\'');
        if (accept("\"")) return quotedUpTo('"');
        // Must come before name(), which would also take digits.
        if (rest_.find_first_of(".0123456789") == 0) return number();
        const std::string_view word = name();
        if (accept("(")) {
            // The arguments are read even in a dead branch, to get past them, but the function is
            // not called.
            const std::vector<Value> arguments = valuesUpTo(")");
            return live_ ? callFunction(word, arguments, state_) : Value();
        }
        // Comes before the scope, so a value named pi would not be found by that word.
        if (word == "pi") return std::numbers::pi;
        return live_ ? scope_.value(word) : Value();
    }

    std::vector<Value> valuesUpTo(std::string_view closer) {
        std::vector<Value> values;
        while (!accept(closer)) {
            // A comma must be followed by a value, so "[1, 2,]" fails while "[]" is an empty list.
            if (!values.empty()) expect(",");
            values.push_back(choice());
        }
        return values;
    }

    Value quotedUpTo(char quote) {
        const size_t end = rest_.find(quote);
        if (end == rest_.npos) throw ValueError("a quote is not closed");
        // `end` is also the length of the text, since the opening quote is already gone; the
        // closing one is taken but left out.
        const std::string_view text = take(end + 1).substr(0, end);
        return live_ ? interpolate(text, scope_, state_) : Value();
    }

    double number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) throw ValueError(fmt::format("'{}' is not a number", rest_));
        take(end - rest_.data());
        return value;
    }

    // Skips no blanks itself, so the name has to follow directly after "#" or ".".
    std::string_view name() {
        size_t size = 0;
        while (size < rest_.size() && isNameLetter(rest_[size])) ++size;
        if (size == 0) throw ValueError(fmt::format("a value is missing before '{}'", rest_));
        return take(size);
    }

    // Takes the token if it comes next. Blanks before it are gone even when the answer is false,
    // which operand relies on before it looks for a digit.
    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        const bool wordGoesOn = rest_.size() > token.size() && isNameLetter(rest_[token.size()]);
        // A word must end where the token ends, so "or" is not found at the start of "orange".
        if (isNameLetter(token.back()) && wordGoesOn) return false;
        take(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) throw ValueError(fmt::format("'{}' is missing before '{}'", token, rest_));
    }

    // When just blanks are left, the search gives npos and min turns that into the full length.
    void skipBlanks() { take(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

    std::string_view take(size_t size) { return std::exchange(rest_, rest_.substr(size)).substr(0, size); }

    std::string_view rest_;
    const Scope& scope_;
    FunctionState& state_;
    bool live_ = true;
};

// Quoted words inside an expression may hold expressions of their own, so braces nest.
size_t closingBrace(std::string_view text, size_t open) {
    // Quotes are not looked at, so a brace inside quoted words counts too.
    int depth = 0;
    for (size_t at = open; at < text.size(); ++at) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}' && --depth == 0) return at;
    }
    throw ValueError(fmt::format("a brace is not closed in '{}'", text));
}

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope, FunctionState& state) {
    try {
        return Evaluator(expression, scope, state).whole();
    } catch (const ValueError& error) {
        // Each level adds its own expression, so an error within quoted words shows the inner
        // expression first and then the outer one.
        throw ValueError(fmt::format("{} in {{{}}}", error.what(), expression));
    }
}

Value interpolate(std::string_view text, const Scope& scope, FunctionState& state) {
    std::string result;
    size_t done = 0;
    for (size_t open; (open = text.find('{', done)) != text.npos;) {
        const size_t close = closingBrace(text, open);
        Value value = evaluate(text.substr(open + 1, close - open - 1), scope, state);
        // A text that is one expression and nothing else keeps its value's type: "{n}" stays a
        // number or a list, while "{n}px" becomes text. Loops and tests depend on this.
        if (open == 0 && close + 1 == text.size()) return value;
        result.append(text.substr(done, open - done)).append(value.text());
        // The search goes on after the closing brace, so braces in a result are not expanded
        // again.
        done = close + 1;
    }
    return result.append(text.substr(done));
}

}  // namespace bake
