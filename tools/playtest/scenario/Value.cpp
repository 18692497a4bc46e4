/*
 * Reads a word of a scenario as a number or a text, and compares it with what a probe found,
 * numerically if both are numbers and by their texts otherwise.
 */
#include "tools/playtest/scenario/Value.h"

#include <cmath>

#include "engine/core/Log.h"
#include "tools/playtest/driver/Failure.h"
#include "tools/playtest/scenario/Step.h"

namespace playtest {

Value Value::read(Step& step) {
    if (step.accept("true")) return true;
    if (step.accept("false")) return false;
    // A quoted "5" stays a text, since nextIsNumber() turns quoted words down.
    return step.nextIsNumber() ? Value(step.number()) : Value(step.word());
}

double Value::number() const {
    if (!isNumber()) throw Failure("wanted a number, found '" + text() + "'");
    return std::get<double>(value_);
}

std::string Value::text() const {
    return isNumber() ? engine::stringf("%.12g", std::get<double>(value_)) : std::get<std::string>(value_);
}

bool Value::equals(const Value& other) const {
    constexpr double kTolerance = 0.0005;
    // A number and a text can still be equal: 5 is written as "5" and so matches the text "5".
    return isNumber() && other.isNumber() ? std::abs(number() - other.number()) < kTolerance : text() == other.text();
}

}  // namespace playtest
