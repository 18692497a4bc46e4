/*
 * Renders a sound recipe to stereo samples. renderEffect() reads the shared settings from the
 * head, turns each body line into a Cue and plays it into one Mixer, then masters the mix. All
 * cues draw on one Dice seeded with the sound's name, so the result repeats, but a change in how
 * many numbers one cue takes alters those that later cues get.
 */
#include "tools/bake/sound/Effect.h"

#include "tools/bake/sound/Dice.h"
#include "tools/bake/sound/Instrument.h"
#include "tools/bake/sound/Mastering.h"
#include "tools/bake/sound/Mixer.h"
#include "tools/bake/sound/SourceLine.h"

namespace bake::sound {
namespace {

constexpr double kEchoSeconds = 0.11;
constexpr double kLatestCue = 20;

// One line of a recipe. Its notes are struck `step` apart and `repeat` times over, while pitch, gain and pan drift
// from the first stroke to the last. With scatter, the run becomes a cloud of bubbles or a spill of debris.
class Cue {
public:
    Cue(const SourceLine& line, const Orchestra& orchestra, double room)
        : start_(line.number(line.word(0, "a start time"), 0, kLatestCue)), instrument_(orchestra.named(line, 1)) {
        // Insists on a first note, which the loop would not. With no pitches strokes() would be 0,
        // and strokes() - 1 would wrap around.
        line.word(2, "a note");
        for (std::size_t index = 2; index < line.words().size(); ++index) {
            pitches_.push_back(line.pitch(line.words()[index]));
        }
        placement_.room = room;
        line.read({
            {"gain", placement_.gain, -60, 20},
            {"pan", placement_.pan, -1, 1},
            {"echo", placement_.echo, 0, 0.8},
            {"hold", note_.hold, 0.005, 10},
            {"bend", note_.bend, -48, 48},
            {"stretch", note_.stretch, 0.1, 10},
            {"step", step_, 0, 5},
            {"slow", slowing_, 0.5, 1.2},
            {"repeat", repeats_, 1, 64},
            {"rise", rise_, -48, 48},
            {"fade", fade_, -60, 20},
            {"sweep", sweep_, -2, 2},
            {"scatter", scatter_, 0, 24},
        });
        // Has to follow the settings, which decide the run's length. It limits when the last
        // stroke starts, before any scatter, not how long it rings.
        if (timeOfStroke(strokes() - 1) > kLatestCue) line.fail("the run is too long for an effect");
    }

    void play(Mixer& mixer, Dice& dice) const {
        for (std::size_t stroke = 0; stroke < strokes(); ++stroke) {
            // The first stroke is set apart because a run of one would divide 0 by 0.
            const double progress = stroke == 0 ? 0 : static_cast<double>(stroke) / static_cast<double>(strokes() - 1);
            double time = timeOfStroke(stroke);
            Note note = note_;
            // Pitches come round again while the rise spans the whole run: two notes with a repeat
            // of 2 and a rise of 12 are raised by 0, 4, 8 and 12 semitones.
            note.hertz = pitches_[stroke % pitches_.size()] * fromSemitones(rise_ * progress);
            Placement placement = placement_;
            placement.gain += fade_ * progress;
            placement.pan += sweep_ * progress;
            if (scatter_ > 0) {
                // The roll is shifted to 0 to 2, so a stroke is late by up to 0.8 of a step and
                // never early.
                time += step_ * 0.4 * (dice.roll() + 1);
                note.hertz *= fromSemitones(scatter_ * dice.roll());
                placement.gain += 3 * dice.roll();
                placement.pan += 0.5 * dice.roll();
            }
            mixer.add(instrument_.play(note, dice), time, placement);
        }
    }

private:
    std::size_t strokes() const { return pitches_.size() * static_cast<std::size_t>(repeats_); }

    double timeOfStroke(std::size_t stroke) const {
        double time = start_;
        // A 'slow' below 1 shortens the gaps: a step of 0.2 and a slow of 0.5 put strokes at 0,
        // 0.2, 0.3 and 0.35 after the start.
        for (std::size_t gap = 0; gap < stroke; ++gap) time += step_ * std::pow(slowing_, gap);
        return time;
    }

    double start_;
    // Points into the orchestra, which must outlive the cue.
    const Instrument& instrument_;
    std::vector<double> pitches_;
    Note note_;
    Placement placement_;
    double step_ = 0;
    double slowing_ = 1;
    double repeats_ = 1;
    double rise_ = 0;
    double fade_ = 0;
    double sweep_ = 0;
    double scatter_ = 0;
};

}  // namespace

Stereo renderEffect(const Block& recipe, const Orchestra& orchestra) {
    double level = 0;
    double room = 0.15;
    double tail = 0.6;
    recipe.head.read({{"level", level, -20, 6}, {"room", room, 0, 1}, {"tail", tail, 0.1, 5}});
    if (recipe.body.empty()) recipe.head.fail("the sound has no cues");

    Mixer mixer(tail, kEchoSeconds);
    Dice dice(recipe.name());
    for (const SourceLine& line : recipe.body) Cue(line, orchestra, room).play(mixer, dice);
    return masterEffect(mixer.mixDown(), level);
}

}  // namespace bake::sound
