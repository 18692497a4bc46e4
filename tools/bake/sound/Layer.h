#pragma once

#include <compare>
#include <tuple>

#include "tools/bake/sound/Audio.h"

namespace bake::sound {

class Dice;
class SourceLine;

// What an instrument is asked to play.
struct Note {
    double hertz = 440;
    double hold = 0.2;   // seconds until a layer with a release lets go
    double bend = 0;     // semitones of slide over the hold
    double stretch = 1;  // scales attacks, decays and glides: below 1 is damped, above 1 rings on

    bool operator==(const Note&) const = default;
    // Written out as the defaulted one would be, which clang-tidy 14 mistakes for a literal 0 used as a pointer.
    std::partial_ordering operator<=>(const Note& other) const {
        return std::tuple{hertz, hold, bend, stretch} <=>
               std::tuple{other.hertz, other.hold, other.bend, other.stretch};
    }
};

// One ingredient of an instrument: a tone or a band of noise, with its own envelope and pitch curve. Times are in
// seconds and pitch changes in semitones; docs/content.md explains each setting.
class Layer {
public:
    explicit Layer(const SourceLine& line);

    void addTo(Samples& samples, const Note& note, Dice& dice) const;

private:
    double duration(const Note& note) const;
    double levelAt(double time, const Note& note) const;
    double hertzAt(double time, const Note& note) const;
    double toneAt(double time, double phase, double hertz) const;

    bool isNoise_ = false;
    double gain_ = 0;
    double delay_ = 0;

    double attack_ = 0.003;
    double decay_ = 0;    // time to fall 60 dB; 0 sustains
    double release_ = 0;  // 0 ignores the hold and rings out
    double tremolo_ = 0;

    double ratio_ = 1;
    double fixedHertz_ = 0;
    double scoop_ = 0;  // starts this far from the note and settles on it
    double glide_ = 0.05;
    double vibrato_ = 0;
    double rate_ = 5;  // of vibrato and tremolo

    double harmonics_ = 1;
    double brightness_ = 0.5;  // each harmonic's share of the one below
    double modulation_ = 0;
    double modulatorRatio_ = 1;
    double mellow_ = 0;  // time for harmonics and modulation to fall 60 dB; 0 keeps them

    double resonance_ = 1;
};

}  // namespace bake::sound
