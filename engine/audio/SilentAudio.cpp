/*
 * Only loops are remembered, because a one-shot effect counts as finished as soon as play returns.
 */
#include "engine/audio/SilentAudio.h"

#include "engine/services/Files.h"

namespace engine {

SoundId SilentAudio::play(std::string_view path, bool loop, float /*volume*/) {
    if (!check(path)) return kNoSound;
    // An effect uses up an id as well, so it never shares one with a loop.
    if (loop) loops_.emplace(nextId_, path);
    return nextId_++;
}

bool SilentAudio::check(std::string_view path) {
    if (files_.exists(path)) return true;
    files_.reportMissing(path);
    return false;
}

}  // namespace engine
