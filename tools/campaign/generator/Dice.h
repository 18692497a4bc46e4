// Seeded choices. They are the same with every compiler, so that a stage's number and take always give the same stage.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "engine/core/Random.h"

namespace campaign {

class Dice : public engine::Random {
public:
    explicit Dice(std::uint64_t seed) : Random(Random(seed).next()) {}

    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class Items>
    const auto& pick(const Items& items) {
        return items[between(0, static_cast<int>(std::size(items)) - 1)];
    }

    template <class T>
    T oneOf(std::initializer_list<T> items) {
        return items.begin()[between(0, static_cast<int>(items.size()) - 1)];
    }
};

}  // namespace campaign
