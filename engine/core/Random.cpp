#include "engine/core/Random.h"

namespace engine {

std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

float Random::real(float low, float high) {
    constexpr int kFloatBits = 24;
    const float unit = static_cast<float>(next() >> (64 - kFloatBits)) / (1 << kFloatBits);
    return low + (high - low) * unit;
}

}  // namespace engine
