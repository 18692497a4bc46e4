// What a probe finds or a scenario expects: a number or a text. A truth value is the number 0 or 1.
#pragma once

#include <string>
#include <type_traits>
#include <variant>

namespace playtest {

class Step;

class Value {
public:
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number> || std::is_enum_v<Number>>>
    Value(Number number) : value_(static_cast<double>(number)) {}
    Value(std::string text) : value_(std::move(text)) {}
    Value(const char* text) : value_(text) {}

    // A number, true, false or any other word.
    static Value read(Step& step);

    bool isNumber() const { return std::holds_alternative<double>(value_); }
    // Throws a Failure for a text.
    double number() const;
    std::string text() const;
    bool isTrue() const { return isNumber() ? number() != 0 : !text().empty(); }
    // Numbers are equal when they agree to three decimal places.
    bool equals(const Value& other) const;

private:
    std::variant<double, std::string> value_;
};

}  // namespace playtest
