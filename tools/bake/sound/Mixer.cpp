/*
 * Sums each note and its echoes into a dry stereo pair and a mono reverb feed on one time line;
 * mixing down adds one reverb to a copy of the pair, so more notes can follow.
 */
#include "tools/bake/sound/Mixer.h"

#include <algorithm>

#include "tools/bake/sound/Reverb.h"

namespace bake::sound {
namespace {

constexpr double kFaintestEcho = 0.02;
constexpr double kEchoPan = 0.6;

void addScaled(Samples& target, const Samples& note, std::size_t start, double gain) {
    target.resize(std::max(target.size(), start + note.size()));
    for (std::size_t frame = 0; frame < note.size(); ++frame) {
        target[start + frame] += static_cast<float>(note[frame] * gain);
    }
}

}  // namespace

void Mixer::add(const Samples& note, double time, const Placement& placement) {
    double pan = std::clamp(placement.pan, -1.0, 1.0);
    // An echo of 0.5 gives the shares 1, 0.5, 0.25 and so on to 0.03125, six passes in all; an
    // echo of 1 would loop without end.
    for (double share = 1; share >= kFaintestEcho; share *= placement.echo) {
        const double gain = share * fromDecibels(placement.gain);
        // Cosine and sine keep the power of the two sides constant: pan 0 gives each about 0.71.
        const double angle = (pan + 1) * kTurn / 8;
        const std::size_t start = toFrames(time);
        addScaled(dry_.left, note, start, gain * std::cos(angle));
        addScaled(dry_.right, note, start, gain * std::sin(angle));
        addScaled(toRoom_, note, start, gain * placement.room);

        time += echoSeconds_;
        pan = pan < 0 ? kEchoPan : -kEchoPan;
    }
}

Stereo Mixer::mixDown() const {
    Stereo mix = dry_;
    addReverb(mix, toRoom_, reverbSeconds_);
    return mix;
}

}  // namespace bake::sound
