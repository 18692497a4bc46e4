#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

// Sample buffers and the units that the synthesiser speaks: seconds, decibels and semitones.
namespace bake::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;

    std::size_t size() const { return left.size(); }
    void resize(std::size_t frames) {
        left.resize(frames);
        right.resize(frames);
    }
};

inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

inline double fromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

// Eases from 0 to 1 as `progress` does, flat at both ends, which is what keeps a fade from clicking.
inline double ease(double progress) {
    return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

}  // namespace bake::sound
