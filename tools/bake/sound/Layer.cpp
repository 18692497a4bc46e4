/*
 * Synthesises one layer of an instrument, either a tone or a band of noise, from settings read off
 * a source line. addTo() gets the length from duration(), then for each sample takes the pitch
 * from hertzAt(), the wave from toneAt() or a NoiseBand, and the envelope from levelAt(). The
 * phase is summed from sample to sample, so a sliding pitch leaves no jumps in the wave.
 */
#include "tools/bake/sound/Layer.h"

#include <algorithm>

#include "tools/bake/sound/Dice.h"
#include "tools/bake/sound/SourceLine.h"

namespace bake::sound {
namespace {

constexpr double kHighestHertz = 16000;
constexpr double kClosingFade = 0.005;

// What is left at `time` of something that falls 60 dB in `span`. A span of 0 never falls.
double decayed(double time, double span) {
    // 6.9078 is the natural logarithm of 1000, and 60 dB is a factor of 1000 in amplitude. Half
    // the span leaves about 0.032.
    return span > 0 ? std::exp(-6.9078 * time / span) : 1;
}

// Two state-variable band-pass stages, which stay stable while their centre sweeps. One stage alone leaks hiss.
class NoiseBand {
public:
    explicit NoiseBand(double resonance) : damping_(1 / resonance) {}

    double filter(double input, double hertz) {
        // The cap keeps the angle well below a quarter turn, where the tangent would blow up.
        const double tuning = std::tan(std::numbers::pi * std::min(hertz, kHighestHertz) / kSampleRate);
        for (Stage& stage : stages_) {
            const double band = (stage.band + tuning * (input - stage.low)) / (1 + tuning * (tuning + damping_));
            stage.low += 2 * tuning * band;
            stage.band = 2 * band - stage.band;
            // The band's gain at its centre is the resonance, so the damping brings it back to 1
            // before the next stage.
            input = band * damping_;
        }
        // A narrow band passes less of the noise; making up for it lets gains mean the same as a tone's.
        return input * std::sqrt(kSampleRate / (2 * hertz * damping_));
    }

private:
    struct Stage {
        double band = 0;
        double low = 0;
    };

    double damping_;
    Stage stages_[2];
};

}  // namespace

Layer::Layer(const SourceLine& line) {
    const std::string& kind = line.word(0, "'tone' or 'noise'");
    if (line.words().size() > 1 || (kind != "tone" && kind != "noise")) line.fail("expected 'tone' or 'noise'");
    isNoise_ = kind == "noise";
    line.read({
        {"gain", gain_, -60, 20},
        {"delay", delay_, 0, 5},
        {"attack", attack_, 0.001, 5},
        {"decay", decay_, 0.005, 10},
        {"release", release_, 0.01, 5},
        {"tremolo", tremolo_, 0, 1},
        {"ratio", ratio_, 0.1, 40},
        {"hz", fixedHertz_, 20, kHighestHertz},
        {"scoop", scoop_, -48, 48},
        {"glide", glide_, 0.001, 10},
        {"vibrato", vibrato_, 0, 12},
        {"rate", rate_, 0.1, 100},
        {"harmonics", harmonics_, 1, 16},
        {"bright", brightness_, 0, 1},
        {"fm", modulation_, 0, 10},
        {"fm-ratio", modulatorRatio_, 0.1, 20},
        {"mellow", mellow_, 0.005, 20},
        {"q", resonance_, 0.3, 50},
    });
    if (decay_ == 0 && release_ == 0) line.fail("a layer needs a decay or a release, or it never ends");
}

void Layer::addTo(Samples& samples, const Note& note, Dice& dice) const {
    const double length = duration(note);
    const std::size_t start = toFrames(delay_);
    const std::size_t frames = toFrames(length);
    // Only ever grows the buffer, so a short layer does not cut off a longer one before it.
    samples.resize(std::max(samples.size(), start + frames));

    const double gain = fromDecibels(gain_);
    NoiseBand band(resonance_);
    double phase = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / kSampleRate;
        const double hertz = hertzAt(time, note);
        const double wave = isNoise_ ? band.filter(dice.roll(), hertz) : toneAt(time, phase, hertz);
        // Stays at 1 until the last 5 ms, then brings the layer to silence. With 1 ms left it is
        // about 0.1.
        const double closing = ease((length - time) / kClosingFade);
        samples[start + frame] += static_cast<float>(wave * gain * levelAt(time, note) * closing);
        phase += kTurn * hertz / kSampleRate;
    }
}

// The layer ends when the first of its two falls is over. An attack of 0.003, a decay of 0.5, a
// hold of 0.2 and a release of 0.1 give 0.503 and 0.3, so it lasts 0.3. Only the attack and decay
// stretch.
double Layer::duration(const Note& note) const {
    const double rungOut = (attack_ + decay_) * note.stretch;
    const double released = note.hold + release_;
    if (release_ == 0) return rungOut;
    return decay_ == 0 ? released : std::min(rungOut, released);
}

double Layer::levelAt(double time, const Note& note) const {
    const double attack = attack_ * note.stretch;
    double level = time < attack ? ease(time / attack) : decayed(time - attack, decay_ * note.stretch);
    if (time > note.hold) level *= decayed(time - note.hold, release_);
    // Starts at full level and only dips: a tremolo of 0.4 runs between 1 and 0.6.
    if (tremolo_ > 0) level *= 1 - tremolo_ * (0.5 - 0.5 * std::cos(kTurn * rate_ * time));
    return level;
}

double Layer::hertzAt(double time, const Note& note) const {
    double semitones = note.bend * std::min(time / note.hold, 1.0);
    // About 5% of the scoop is left after one glide: a scoop of -12 starts an octave low and is
    // then 0.6 semitones short.
    if (scoop_ != 0) semitones += scoop_ * std::exp(-3 * time / (glide_ * note.stretch));
    if (vibrato_ > 0) semitones += vibrato_ * std::sin(kTurn * rate_ * time);
    // A fixed pitch ignores the note's own, but bend, scoop and vibrato still move it.
    return (fixedHertz_ > 0 ? fixedHertz_ : note.hertz * ratio_) * fromSemitones(semitones);
}

double Layer::toneAt(double time, double phase, double hertz) const {
    const double colour = decayed(time, mellow_);
    // Changes only this call's copy, so the running phase in addTo() keeps to the plain pitch.
    if (modulation_ > 0) phase += modulation_ * colour * std::sin(phase * modulatorRatio_);

    double wave = 0;
    double share = 1;
    // Harmonics stop below 16 kHz, short of half the sample rate, where they would fold back as
    // false tones. At 3000 Hz the fifth still sounds and the sixth does not.
    for (int harmonic = 1; harmonic <= harmonics_ && hertz * harmonic < kHighestHertz; ++harmonic) {
        wave += share * std::sin(phase * harmonic);
        share *= brightness_ * colour;
    }
    return wave;
}

}  // namespace bake::sound
