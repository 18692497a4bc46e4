#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bake {

// What a template expression yields: a number, a text, a list or a table row. Attributes arrive as text, so text
// passes for a number or a list wherever it reads as one. A failed conversion throws a ValueError.
class Value {
public:
    Value(double number = 0) : data_(number) {}
    Value(std::string text) : data_(std::move(text)) {}
    static Value list(std::vector<Value> items) { return row({}, std::move(items)); }
    static Value row(std::vector<std::string> columns, std::vector<Value> cells);

    bool isList() const { return std::holds_alternative<SharedItems>(data_); }
    std::optional<double> maybeNumber() const;
    double number() const;
    bool truth() const;
    // A list is its items parted by spaces.
    std::string text() const;
    std::vector<Value> items() const;
    // Empty unless this is a row.
    std::vector<std::string> columns() const;
    Value cell(const std::string& column) const;

    bool operator==(const Value& other) const;

private:
    struct Items {
        std::vector<std::string> columns;
        std::vector<Value> values;
    };
    using SharedItems = std::shared_ptr<const Items>;

    std::variant<double, std::string, SharedItems> data_;
};

}  // namespace bake
