// The board's ways of drawing lots, on the generator that decides how the game plays.
#pragma once

#include <utility>

#include "engine/core/Random.h"
#include "game/Engine.h"
#include "game/board/map/Cell.h"

namespace shoalkin {

inline constexpr int kShuffleSwaps = 100;

// The list must not be empty.
template <class List>
int randomIndex(const List& list, Random& random = rng()) {
    return random.between(0, static_cast<int>(list.size()) - 1);
}

inline Cell randomCell(Random& random = rng()) {
    return {random.between(0, kBoardSize - 1), random.between(0, kBoardSize - 1)};
}

template <class List>
void shuffle100(List& list, Random& random = rng()) {
    if (list.empty()) return;
    for (int i = 0; i < kShuffleSwaps; ++i) {
        const int first = randomIndex(list, random);
        std::swap(list[first], list[randomIndex(list, random)]);
    }
}

// Every swap takes one entry from each half of the list.
template <class List>
void shuffleHalves100(List& list, Random& random = rng()) {
    const int size = static_cast<int>(list.size());
    if (size < 2) return;
    for (int i = 0; i < kShuffleSwaps; ++i) {
        const int first = random.between(0, size / 2 - 1);
        std::swap(list[first], list[random.between(size / 2, size - 1)]);
    }
}

// A span of seconds, or of anything else, to draw a value from.
struct Range {
    float low = 0.f;
    float high = 0.f;

    float draw(Random& random = cosmeticRng()) const { return random.real(low, high); }
};

}  // namespace shoalkin
