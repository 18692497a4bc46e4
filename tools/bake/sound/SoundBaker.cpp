/*
 * Bakes one source in a single pass, returning the sounds in the order written. The shared
 * instruments are added first, then the source's own as they are met. Since each sound is rendered
 * as soon as its block is reached, an instrument of the source must stand above the sounds that
 * play it. The first mistake throws, and nothing is returned.
 */
#include "tools/bake/sound/SoundBaker.h"

#include <set>

#include "tools/bake/sound/Effect.h"
#include "tools/bake/sound/Instrument.h"
#include "tools/bake/sound/Music.h"
#include "tools/bake/sound/OggEncoder.h"
#include "tools/bake/sound/SourceLine.h"

namespace bake::sound {
namespace {

std::string assetPathOf(const Block& block) {
    // Unquoted, `sound Big Win` has three words, one more than a heading may have.
    if (block.head.words().size() > 2) block.head.fail("a name with spaces needs double quotes");
    if (block.name().find_first_of("/\\.") != std::string::npos) block.head.fail("a name has no folder or extension");
    return "sound/" + block.name() + ".ogg";
}

Stereo render(const Block& block, const Orchestra& orchestra) {
    if (block.kind() == "sound") return renderEffect(block, orchestra);
    if (block.kind() == "music") return renderMusic(block, orchestra);
    block.head.fail("expected 'instrument', 'sound' or 'music'");
}

}  // namespace

std::vector<BakedSound> bakeSounds(const SourceText& source, const SourceText& instruments) {
    Orchestra orchestra;
    for (const Block& block : readBlocks(instruments)) orchestra.add(block);

    std::vector<BakedSound> sounds;
    std::set<std::string> names;
    for (const Block& block : readBlocks(source)) {
        if (block.kind() == "instrument") {
            orchestra.add(block);
            continue;
        }
        if (!names.insert(block.name()).second) block.head.fail("the sound '" + block.name() + "' is defined twice");
        // Braces evaluate from left to right, so a bad name is reported before any time goes into
        // rendering.
        sounds.push_back({assetPathOf(block), encodeOgg(render(block, orchestra))});
    }
    return sounds;
}

}  // namespace bake::sound
