#pragma once

#include <cstdint>

namespace engine {

// A small seeded generator that gives the same numbers with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next();
    // Both ends are included; a `high` below `low` gives `low`.
    int between(int low, int high);
    // From `low` up to, but not including, `high`.
    float real(float low = 0.f, float high = 1.f);

private:
    std::uint64_t state_;
};

// The generator that decides how the game plays.
Random& rng();
// For looks that decide nothing, such as particles, so that drawing them or not never changes the game.
Random& cosmeticRng();

}  // namespace engine
