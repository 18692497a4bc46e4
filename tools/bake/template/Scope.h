#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tools/bake/template/Element.h"
#include "tools/bake/template/Value.h"

namespace bake {

// The values and parts that one element of a template has named, in front of those of the scope around it.
// A part's scope lies inside its caller's.
class Scope {
public:
    // The part call being expanded, whose children `<children/>` stands for.
    struct Call {
        const Element* element;
        const Scope* scope;
    };

    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void set(const std::string& name, Value value) { values_[name] = {std::move(value), nullptr}; }
    // Worked out when it is first needed, so that library files may use each other's values in any order.
    void setLazily(const std::string& name, std::function<Value()> make) { values_[name] = {{}, std::move(make)}; }
    void setPart(const std::string& name, const Element& part) { parts_[name] = &part; }
    void setCall(Call call) { call_ = call; }

    // These throw a ValueError when there is none.
    const Value& value(std::string_view name) const;
    const Element& part(std::string_view name) const;
    Call call() const;

private:
    struct Entry {
        std::optional<Value> value;
        std::function<Value()> make;
    };

    const Scope* outer_;
    mutable std::map<std::string, Entry, std::less<>> values_;
    std::map<std::string, const Element*, std::less<>> parts_;
    std::optional<Call> call_;
};

}  // namespace bake
