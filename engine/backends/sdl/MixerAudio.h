// Real sound, through SDL_mixer. Effects are decoded once and kept. A long file is music, and is streamed instead
// unless another already is, since decoding it whole would stall a frame.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "engine/services/Audio.h"

namespace engine {

class Files;

class MixerAudio final : public Audio {
public:
    // Throws std::runtime_error when there is no audio device.
    explicit MixerAudio(Files& files);
    ~MixerAudio() override;

    void preload(std::string_view path) override;
    SoundId play(std::string_view path, bool loop = false, float volume = 1.f) override;
    bool isPlaying(SoundId id) const override;
    void stop(SoundId id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;

private:
    static constexpr int kChannelCount = 32;

    struct Freer {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    Mix_Chunk* effect(std::string_view path);
    SoundId stream(std::string_view path, bool loop, float volume);
    bool isMusic(std::string_view path) const;
    int channelOf(SoundId id) const;
    bool isStream(SoundId id) const { return Mix_PlayingMusic() && id == streamId_; }

    Files& files_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Freer>, std::less<>> effects_;
    std::array<SoundId, kChannelCount> channels_;
    std::string streamBytes_;
    std::unique_ptr<Mix_Music, Freer> stream_;
    SoundId streamId_ = kNoSound;
    SoundId nextId_ = 0;
};

}  // namespace engine
