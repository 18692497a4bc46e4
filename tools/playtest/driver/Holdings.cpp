/*
 * Takes a snapshot of a player's counts and creatures from stored settings, and names the first
 * thing that differs between two snapshots. Reading and comparing both go by the key list, which
 * gives each place in the counts its meaning.
 */
#include "tools/playtest/driver/Holdings.h"

#include <variant>

#include "game/core/user/SettingsKeys.h"

namespace playtest {

namespace key = shoalkin::key;

// The order decides which of several changes is reported first.
const std::array<const char*, 9> Holdings::kCountKeys{key::kCoins,       key::kJewels,      key::kHearts,
                                                      key::kItems[0],    key::kItems[1],    key::kItems[2],
                                                      key::kBoosters[0], key::kBoosters[1], key::kBoosters[2]};

Holdings Holdings::of(const engine::SettingValues& values) {
    Holdings held;
    for (std::size_t i = 0; i < kCountKeys.size(); ++i) {
        const auto found = values.find(kCountKeys[i]);
        // A key that is absent or holds another type leaves the count at zero, just like a stored
        // zero.
        if (found != values.end() && std::holds_alternative<int>(found->second))
            held.counts[i] = std::get<int>(found->second);
    }
    // The closing bar keeps "ab" and "c" distinct from "a" and "bc".
    for (const char* name : {key::kFish, key::kDecos}) {
        const auto found = values.find(name);
        if (found != values.end() && std::holds_alternative<std::string>(found->second))
            held.creatures += std::get<std::string>(found->second) + "|";
    }
    return held;
}

std::string Holdings::differenceFrom(const Holdings& before) const {
    for (std::size_t i = 0; i < kCountKeys.size(); ++i) {
        if (counts[i] != before.counts[i])
            return std::string(kCountKeys[i]) + " went from " + std::to_string(before.counts[i]) + " to " +
                   std::to_string(counts[i]);
    }
    if (creatures != before.creatures) return "the tank went from " + before.creatures + " to " + creatures;
    return {};
}

}  // namespace playtest
