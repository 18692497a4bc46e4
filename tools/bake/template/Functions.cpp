/*
 * Finds a template function by name in three tables, checks the number of arguments against its
 * entry and calls it through a plain function pointer. The functions here index their arguments
 * without looking at the count, so the bounds in the table are what keeps them in range. Arguments
 * are converted inside them, by Value's methods. The random ones advance the state, so their
 * results depend on the order of calls.
 */
#include "tools/bake/template/Functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

namespace bake {
namespace {

// Multiplying by it turns degrees into radians and dividing turns them back, so sin(30) gives 0.5.
constexpr double kDegree = std::numbers::pi / 180;

// From 0 up to 1, by SplitMix64.
double nextRandom(FunctionState& state) {
    std::uint64_t z = state.randomState += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    // Keeping 53 bits, as many as a double holds exactly, leaves the result below 1, which pick()
    // needs for its index.
    return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
}

template <auto Operation>
Value unary(Arguments a, FunctionState&) {
    return Operation(a[0].number());
}

template <auto Operation>
Value folded(Arguments a, FunctionState&) {
    double result = a[0].number();
    for (const Value& next : a.subspan(1)) result = Operation(result, next.number());
    return result;
}

Value clamp(Arguments a, FunctionState&) {
    // The upper bound is applied last and wins when the bounds cross: clamp(5, 8, 3) is 3.
    return std::min(std::max(a[0].number(), a[1].number()), a[2].number());
}

Value lerp(Arguments a, FunctionState&) {
    return std::lerp(a[0].number(), a[1].number(), a[2].number());
}

Value random(Arguments a, FunctionState& state) {
    // rand() goes from 0 to 1, rand(5) from 0 to 5 and rand(2, 5) from 2 to 5.
    const double low = a.size() == 2 ? a[0].number() : 0;
    return std::lerp(low, a.empty() ? 1 : a.back().number(), nextRandom(state));
}

Value pick(Arguments a, FunctionState& state) {
    // A lone argument is opened into its items, so both a list and a text of words can be picked
    // from.
    const std::vector<Value> items = a.size() == 1 ? a[0].items() : std::vector(a.begin(), a.end());
    if (items.empty()) throw ValueError("there is nothing to pick from");
    return items[static_cast<size_t>(nextRandom(state) * static_cast<double>(items.size()))];
}

Value pad(Arguments a, FunctionState&) {
    // The second argument is the width: pad(7, 3) gives 007.
    return fmt::format("{:0{}}", std::lround(a[0].number()), std::lround(a[1].number()));
}

Value concatenate(Arguments a, FunctionState&) {
    std::string text;
    for (const Value& piece : a) text += piece.text();
    return text;
}

Value length(Arguments a, FunctionState&) {
    return static_cast<double>(a[0].items().size());
}

Value findRow(Arguments a, FunctionState&) {
    for (const Value& row : a[0].items()) {
        // Values compare as numbers where both read as such, and the first match wins.
        if (row.cell(a[1].text()) == a[2]) return row;
    }
    throw ValueError(fmt::format("no row has {} = {}", a[1].text(), a[2].text()));
}

constexpr Function kGeneralFunctions[] = {
    {"sin", 1, 1, unary<[](double x) { return std::sin(x * kDegree); }>},
    {"cos", 1, 1, unary<[](double x) { return std::cos(x * kDegree); }>},
    {"tan", 1, 1, unary<[](double x) { return std::tan(x * kDegree); }>},
    {"abs", 1, 1, unary<[](double x) { return std::abs(x); }>},
    {"sqrt", 1, 1, unary<[](double x) { return std::sqrt(x); }>},
    {"floor", 1, 1, unary<[](double x) { return std::floor(x); }>},
    {"ceil", 1, 1, unary<[](double x) { return std::ceil(x); }>},
    {"round", 1, 1, unary<[](double x) { return std::round(x); }>},
    {"atan2", 2, 2, folded<[](double y, double x) { return std::atan2(y, x) / kDegree; }>},
    {"pow", 2, 2, folded<[](double x, double y) { return std::pow(x, y); }>},
    {"min", 1, Function::kMany, folded<[](double x, double y) { return std::min(x, y); }>},
    {"max", 1, Function::kMany, folded<[](double x, double y) { return std::max(x, y); }>},
    {"clamp", 3, 3, clamp},
    {"lerp", 3, 3, lerp},
    {"rand", 0, 2, random},
    {"pick", 1, Function::kMany, pick},
    {"pad", 2, 2, pad},
    {"cat", 1, Function::kMany, concatenate},
    {"len", 1, 1, length},
    {"row", 3, 3, findRow},
};

}  // namespace

Value callFunction(std::string_view name, Arguments arguments, FunctionState& state) {
    // The general functions come first, so a name among them hides the same name in a later
    // family.
    for (const auto family : {std::span<const Function>(kGeneralFunctions), colourFunctions(), pathFunctions()}) {
        const auto function = std::ranges::find(family, name, &Function::name);
        if (function == family.end()) continue;
        if (arguments.size() < function->fewestArguments || arguments.size() > function->mostArguments) {
            throw ValueError(fmt::format("{}() does not take {} argument(s)", name, arguments.size()));
        }
        return function->call(arguments, state);
    }
    throw ValueError(fmt::format("there is no function '{}'", name));
}

}  // namespace bake
