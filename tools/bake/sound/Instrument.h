#pragma once

#include <map>
#include <string>

#include "tools/bake/sound/Layer.h"

namespace bake::sound {

struct Block;

// A few layers sounded together: the modes of a bell, or a pluck and the click of the finger.
class Instrument {
public:
    explicit Instrument(const Block& block);

    Samples play(const Note& note, Dice& dice) const;

private:
    std::vector<Layer> layers_;
};

// The instruments that a source can play, by name.
class Orchestra {
public:
    void add(const Block& block);

    // The instrument that `line` names in its word at `index`.
    const Instrument& named(const SourceLine& line, std::size_t index) const;

private:
    std::map<std::string, Instrument> instruments_;
};

}  // namespace bake::sound
