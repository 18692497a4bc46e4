#pragma once

#include <cstdint>
#include <string_view>

namespace bake::sound {

// Repeatable chance. Seeded by a name, so editing one sound never changes another.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        for (unsigned char letter : seed) state_ = (state_ ^ letter) * 0x100000001b3;
    }

    // A number from -1 to 1.
    double roll() {
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        return static_cast<double>(state_ >> 32) / 0x80000000 - 1;
    }

private:
    std::uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace bake::sound
