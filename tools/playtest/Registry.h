// A list of named things that source files add to as the program starts, so that a new subcommand, verb or probe is
// a new file and no edit to an old one.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

// `Entry` has a `name`.
template <class Entry>
class Registry {
public:
    using Entries = std::map<std::string, Entry, std::less<>>;

    // Meant for constants at namespace scope.
    Registry(std::initializer_list<Entry> added) {
        for (const Entry& entry : added) {
            if (!entries().emplace(entry.name, entry).second) throw std::logic_error("registered twice: " + entry.name);
        }
    }

    static const Entries& all() { return entries(); }

    static const Entry* find(std::string_view name) {
        const auto found = entries().find(name);
        return found == entries().end() ? nullptr : &found->second;
    }

private:
    static Entries& entries() {
        static Entries list;
        return list;
    }
};

}  // namespace playtest
