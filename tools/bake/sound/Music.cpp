#include "tools/bake/sound/Music.h"

#include "tools/bake/sound/Dice.h"
#include "tools/bake/sound/Instrument.h"
#include "tools/bake/sound/Mastering.h"
#include "tools/bake/sound/Score.h"

namespace bake::sound {
namespace {

constexpr double kEchoBeats = 0.75;
constexpr double kSoftStroke = -6;       // decibels
constexpr double kUnevenGain = 1.2;      // decibels either way
constexpr double kUnevenTiming = 0.003;  // seconds either way
// The first beat falls just after the loop's join, where the codec would otherwise blur its attack.
constexpr double kFirstBeat = 0.03;

class Performance {
public:
    explicit Performance(const Block& block) : block_(block), dice_(block.name()) {
        block.head.read({
            {"tempo", tempo_, 30, 240},
            {"beats", beatsPerBar_, 2, 12},
            {"swing", swing_, 0, 0.25},
            {"tail", tail_, 0.1, 5},
            {"level", level_, -20, 6},
        });
    }

    Stereo render(const Orchestra& orchestra) {
        const Score score(block_, orchestra, beatsPerBar_);
        Mixer mixer(tail_, secondsOf(kEchoBeats));
        for (const Score::Stroke& stroke : score.strokes()) play(stroke, score.track(stroke.track), mixer);
        return masterLoop(mixer.mixDown(), toFrames(secondsOf(score.beats())), level_);
    }

private:
    double secondsOf(double beats) const { return beats * 60 / tempo_; }

    // Swing delays the middle of each beat and leaves its ends in place.
    double swung(double beat) const { return beat + swing_ * 2 * std::abs(beat - std::round(beat)); }

    void play(const Score::Stroke& stroke, const Score::Track& track, Mixer& mixer) {
        double time = kFirstBeat + secondsOf(swung(stroke.beat)) + kUnevenTiming * dice_.roll();
        const double hold = secondsOf(swung(stroke.beat + stroke.beats) - swung(stroke.beat));
        for (double hertz : stroke.pitches) {
            Placement placement = track.placement;
            placement.gain += (stroke.soft ? kSoftStroke : 0) + kUnevenGain * dice_.roll();
            const Note note{.hertz = hertz, .hold = std::round(hold * 1000) / 1000};
            mixer.add(recording(*track.instrument, note), time, placement);
            time += track.strum;
        }
    }

    // A tune repeats its notes many times over, so each is synthesised only once.
    const Samples& recording(const Instrument& instrument, const Note& note) {
        Samples& samples = recordings_[&instrument][note];
        if (samples.empty()) samples = instrument.play(note, dice_);
        return samples;
    }

    const Block& block_;
    Dice dice_;
    double tempo_ = 100;
    double beatsPerBar_ = 4;
    double swing_ = 0;
    double tail_ = 2;
    double level_ = 0;
    std::map<const Instrument*, std::map<Note, Samples>> recordings_;
};

}  // namespace

Stereo renderMusic(const Block& block, const Orchestra& orchestra) {
    return Performance(block).render(orchestra);
}

}  // namespace bake::sound
