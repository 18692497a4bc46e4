/*
 * Hands each preload, play and stop to the silent audio, and also appends it to a list that grows
 * until forget.
 */
#include "engine/backends/headless/RecordedAudio.h"

#include <algorithm>

namespace engine {

void RecordedAudio::preload(std::string_view path) {
    SilentAudio::preload(path);
    preloads.emplace_back(path);
}

SoundId RecordedAudio::play(std::string_view path, bool loop, float volume) {
    const SoundId id = SilentAudio::play(path, loop, volume);
    plays.push_back({std::string(path), loop, volume, id});
    return id;
}

void RecordedAudio::stop(SoundId id) {
    SilentAudio::stop(id);
    stops.push_back(id);
}

int RecordedAudio::count(std::string_view path) const {
    return static_cast<int>(std::ranges::count_if(plays, [path](const Play& play) {
        // A played "a/b.ogg" matches "a/b.ogg" and "a/b". Without a dot, rfind gives npos and
        // substr keeps the whole path.
        return play.path == path || std::string_view(play.path).substr(0, play.path.rfind('.')) == path;
    }));
}

void RecordedAudio::forget() {
    plays.clear();
    preloads.clear();
    stops.clear();
}

}  // namespace engine
