#pragma once

#include <vector>

#include "game/core/services/GameMath.h"

// The tank draws all its chances as whole numbers, both ends included, and scales them where it needs fractions.
namespace shoalkin {

inline float randomWhole(int low, int high) {
    return static_cast<float>(GameMath::fnRandom(low, high));
}

inline float randomTenths(int low, int high) {
    return randomWhole(low, high) / 10.f;
}

inline float randomHundredths(int low, int high) {
    return randomWhole(low, high) / 100.f;
}

inline float randomThousandths(int low, int high) {
    return randomWhole(low, high) / 1000.f;
}

inline bool tossCoin() {
    return GameMath::fnRandom(0, 1) == 1;
}

// `choices` must not be empty.
template <class Choices>
const auto& pickOne(const Choices& choices) {
    return choices[static_cast<std::size_t>(GameMath::fnRandom(0, static_cast<int>(std::size(choices)) - 1))];
}

template <class T>
std::vector<T> shuffled(const std::vector<T>& items) {
    std::vector<T> result;
    for (const int index : GameMath::fnRandomNumber(0, static_cast<int>(items.size()) - 1)) {
        result.push_back(items[static_cast<std::size_t>(index)]);
    }
    return result;
}

}  // namespace shoalkin
