/*
 * Builds instruments from blocks, with a layer for each body line, and keeps them by name. Playing
 * a note sums the layers into one buffer.
 */
#include "tools/bake/sound/Instrument.h"

#include "tools/bake/sound/SourceLine.h"

namespace bake::sound {

Instrument::Instrument(const Block& block) : layers_(block.body.begin(), block.body.end()) {
    block.head.read({});
    if (layers_.empty()) block.head.fail("the instrument has no layers");
}

Samples Instrument::play(const Note& note, Dice& dice) const {
    Samples samples;
    for (const Layer& layer : layers_) layer.addTo(samples, note, dice);
    return samples;
}

void Orchestra::add(const Block& block) {
    if (block.kind() != "instrument") block.head.fail("expected 'instrument'");
    // Builds the instrument only when the name is new, so a duplicate is refused before its layers
    // are read.
    if (!instruments_.try_emplace(block.name(), block).second) {
        block.head.fail("the instrument '" + block.name() + "' is defined twice");
    }
}

const Instrument& Orchestra::named(const SourceLine& line, std::size_t index) const {
    const std::string& name = line.word(index, "an instrument");
    const auto found = instruments_.find(name);
    if (found == instruments_.end()) line.fail("unknown instrument '" + name + "'");
    // Map entries stay in place, so the reference survives later calls to add().
    return found->second;
}

}  // namespace bake::sound
