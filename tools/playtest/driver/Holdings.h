// What a player holds, read from a store: the counts that can be bought, paid or won, and the tank's creatures.
#pragma once

#include <array>
#include <string>

#include "engine/storage/SettingValue.h"

namespace playtest {

struct Holdings {
    static const std::array<const char*, 9> kCountKeys;

    std::array<int, 9> counts{};
    // The saved tank, which lists each creature with its colour and size and whether it is stored.
    std::string creatures;

    static Holdings of(const engine::SettingValues& values);

    bool operator==(const Holdings&) const = default;
    // The first difference, as a player would see it; empty when there is none.
    std::string differenceFrom(const Holdings& before) const;
};

}  // namespace playtest
