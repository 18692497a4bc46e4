/*
 * Decodes a whole sound file into left and right samples when constructed, then measures stretches
 * of them. peak looks at both sides, while decibels and hertz work on the mix of the two that
 * middle gives. Stretches are cut off at the end of the sound.
 */
#include "tests/tools/bake/sound/Recording.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <sndfile.hh>

namespace bake::sound {

Recording::Recording(const std::filesystem::path& file) {
    SndfileHandle input(file.string());
    // The rest of the class counts on two channels and on kSampleRate to turn times into frames.
    if (input.error() || input.channels() != 2 || input.samplerate() != kSampleRate) {
        throw std::runtime_error("cannot decode " + file.string());
    }
    Samples interleaved(static_cast<std::size_t>(input.frames()) * 2);
    input.readf(interleaved.data(), input.frames());
    audio_.resize(interleaved.size() / 2);
    for (std::size_t frame = 0; frame < audio_.size(); ++frame) {
        audio_.left[frame] = interleaved[2 * frame];
        audio_.right[frame] = interleaved[2 * frame + 1];
    }
}

double Recording::peak(double from, double to) const {
    float peak = 0;
    for (std::size_t frame = toFrames(from); frame < std::min(toFrames(to), audio_.size()); ++frame) {
        peak = std::max({peak, std::abs(audio_.left[frame]), std::abs(audio_.right[frame])});
    }
    return peak;
}

double Recording::decibels(double from, double to) const {
    const Samples samples = middle(from, to);
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // Divides by the length asked for, not by the samples found, so time past the end counts as
    // silence. A steady 0.1 gives -20; pure silence gives minus infinity.
    return 10 * std::log10(energy / ((to - from) * kSampleRate));
}

double Recording::hertz(double from, double to) const {
    const Samples samples = middle(from, to);
    int rises = 0;
    // Counts upward crossings of zero, one to a cycle for a plain tone. 440 hertz over 0.4 seconds
    // gives 176, and one crossing more or less shifts the result by 2.5.
    for (std::size_t frame = 1; frame < samples.size(); ++frame) rises += samples[frame - 1] < 0 && samples[frame] >= 0;
    return rises / (to - from);
}

Samples Recording::middle(double from, double to) const {
    Samples samples;
    for (std::size_t frame = toFrames(from); frame < std::min(toFrames(to), audio_.size()); ++frame) {
        // Equal and opposite sides cancel out: 0.4 and -0.4 give 0.
        samples.push_back((audio_.left[frame] + audio_.right[frame]) / 2);
    }
    return samples;
}

}  // namespace bake::sound
