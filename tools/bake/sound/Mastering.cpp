#include "tools/bake/sound/Mastering.h"

#include <algorithm>

namespace bake::sound {
namespace {

// Decibels below full scale. A cascade plays many effects at once over the music, and their sum must fit too.
constexpr double kEffectLoudness = -21;
constexpr double kMusicLoudness = -29;
constexpr double kPeakCeiling = -5;

constexpr double kEffectWindow = 0.15;  // the ear judges a short sound by about this much of it
constexpr double kBassTracking = 0.02;  // and hears little of what lies below about 140 Hz
constexpr double kInaudibleTail = -48;  // decibels below the peak
constexpr double kLeadIn = 0.004;       // room for the codec's ripple ahead of the first attack
constexpr double kFadeOut = 0.04;

double sizeAt(const Stereo& mix, std::size_t frame) {
    return std::max(std::abs(mix.left[frame]), std::abs(mix.right[frame]));
}

double peakOf(const Stereo& mix) {
    double peak = 0;
    for (std::size_t frame = 0; frame < mix.size(); ++frame) peak = std::max(peak, sizeAt(mix, frame));
    return peak;
}

// The root mean square, without the deep bass, of the loudest stretch of `window` frames.
double loudnessOf(const Stereo& mix, std::size_t window) {
    std::vector<double> powers(mix.size());
    double bass = 0;
    double sum = 0;
    double loudest = 0;
    for (std::size_t frame = 0; frame < mix.size(); ++frame) {
        const double middle = (mix.left[frame] + mix.right[frame]) / 2;
        bass += kBassTracking * (middle - bass);
        powers[frame] = (middle - bass) * (middle - bass);
        sum += powers[frame] - (frame >= window ? powers[frame - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

void matchLoudness(Stereo& mix, std::size_t window, double decibels) {
    const double peak = peakOf(mix);
    if (peak == 0) return;
    const double gain = std::min(fromDecibels(decibels) / loudnessOf(mix, window), fromDecibels(kPeakCeiling) / peak);
    for (Samples* side : {&mix.left, &mix.right}) {
        for (float& sample : *side) sample *= static_cast<float>(gain);
    }
}

void trimTail(Stereo& mix) {
    const double floor = peakOf(mix) * fromDecibels(kInaudibleTail);
    std::size_t end = mix.size();
    while (end > 0 && sizeAt(mix, end - 1) < floor) --end;

    const std::size_t fade = toFrames(kFadeOut);
    mix.resize(end + fade);
    for (Samples* side : {&mix.left, &mix.right}) {
        for (std::size_t step = 0; step < fade; ++step) {
            (*side)[end + step] *= static_cast<float>(1 - ease(static_cast<double>(step) / static_cast<double>(fade)));
        }
    }
}

}  // namespace

Stereo masterEffect(Stereo mix, double level) {
    trimTail(mix);
    for (Samples* side : {&mix.left, &mix.right}) side->insert(side->begin(), toFrames(kLeadIn), 0.f);
    matchLoudness(mix, toFrames(kEffectWindow), kEffectLoudness + level);
    return mix;
}

Stereo masterLoop(Stereo mix, std::size_t frames, double level) {
    for (Samples* side : {&mix.left, &mix.right}) {
        for (std::size_t frame = frames; frame < side->size(); ++frame) (*side)[frame % frames] += (*side)[frame];
    }
    mix.resize(frames);
    matchLoudness(mix, frames, kMusicLoudness + level);
    return mix;
}

}  // namespace bake::sound
