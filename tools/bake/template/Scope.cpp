/*
 * Walks outwards from the innermost scope until a name is found, throws where no scope has it, and
 * works out lazy values on first lookup.
 */
#include "tools/bake/template/Scope.h"

#include <utility>

#include <fmt/core.h>

namespace bake {

const Value& Scope::value(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        if (outer_) return outer_->value(name);
        throw ValueError(fmt::format("there is no value '{}'", name));
    }
    Entry& entry = found->second;
    if (!entry.value) {
        if (!entry.make) throw ValueError(fmt::format("'{}' depends on itself", name));
        // The maker is taken out before it runs, so a value that leads back to itself meets an
        // entry with neither value nor maker and is reported above.
        entry.value = std::exchange(entry.make, nullptr)();
    }
    return *entry.value;
}

const Element& Scope::part(std::string_view name) const {
    if (const auto found = parts_.find(name); found != parts_.end()) return *found->second;
    if (outer_) return outer_->part(name);
    throw ValueError(fmt::format("there is no part '{}'", name));
}

Scope::Call Scope::call() const {
    if (call_) return *call_;
    if (outer_) return outer_->call();
    throw ValueError("<children/> stands outside a part");
}

}  // namespace bake
