// Silent audio that remembers what the game asked it to play.
#pragma once

#include <vector>

#include "engine/audio/SilentAudio.h"

namespace engine {

class RecordedAudio final : public SilentAudio {
public:
    struct Play {
        std::string path;
        bool loop = false;
        float volume = 1.f;
        SoundId id = kNoSound;
    };

    using SilentAudio::SilentAudio;

    void preload(std::string_view path) override;
    SoundId play(std::string_view path, bool loop = false, float volume = 1.f) override;
    void stop(SoundId id) override;

    // How often a file was played. The extension may be left out.
    int count(std::string_view path) const;
    void forget();

    std::vector<Play> plays;
    std::vector<std::string> preloads;
    std::vector<SoundId> stops;
};

}  // namespace engine
