#pragma once

#include <filesystem>

#include "tools/bake/sound/Audio.h"

namespace bake::sound {

// An Ogg file decoded again, to measure what the player will really hear.
class Recording {
public:
    explicit Recording(const std::filesystem::path& file);

    const Stereo& audio() const { return audio_; }
    double seconds() const { return static_cast<double>(audio_.size()) / kSampleRate; }

    // Measures of the stretch between two times, in seconds.
    double peak(double from, double to) const;
    double decibels(double from, double to) const;
    double hertz(double from, double to) const;

private:
    Samples middle(double from, double to) const;

    Stereo audio_;
};

}  // namespace bake::sound
