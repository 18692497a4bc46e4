#pragma once

#include "tools/bake/sound/Audio.h"

namespace bake::sound {

// Where a played note sits in the mix.
struct Placement {
    double gain = 0;  // decibels
    double pan = 0;   // -1 is left, 1 is right
    double room = 0;  // the share sent to the reverb
    double echo = 0;  // the share that each echo keeps of the one before
};

// Gathers notes on a stereo time line, with their echoes and one reverb that they share.
class Mixer {
public:
    Mixer(double reverbSeconds, double echoSeconds) : reverbSeconds_(reverbSeconds), echoSeconds_(echoSeconds) {}

    void add(const Samples& note, double time, const Placement& placement);
    Stereo mixDown() const;

private:
    double reverbSeconds_;
    double echoSeconds_;
    Stereo dry_;
    Samples toRoom_;
};

}  // namespace bake::sound
