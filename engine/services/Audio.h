#pragma once

#include <string_view>

namespace engine {

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

// Plays sound files. An id that has finished, or was never given out, is ignored.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preload(std::string_view path) = 0;
    // Volume runs from 0 to 1. A missing file gives `kNoSound`.
    virtual SoundId play(std::string_view path, bool loop = false, float volume = 1.f) = 0;
    virtual bool isPlaying(SoundId id) const = 0;
    virtual void stop(SoundId id) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

Audio& audio();

}  // namespace engine
