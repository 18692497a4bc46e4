// Audio with nothing to be heard on. It checks the files and hands out ids, so the game behaves as it does with
// sound: an effect is over at once, and a loop plays until it is stopped.
#pragma once

#include <map>
#include <string>

#include "engine/services/Audio.h"

namespace engine {

class Files;

class SilentAudio : public Audio {
public:
    explicit SilentAudio(Files& files) : files_(files) {}

    void preload(std::string_view path) override { check(path); }
    SoundId play(std::string_view path, bool loop = false, float volume = 1.f) override;
    bool isPlaying(SoundId id) const override { return loops_.contains(id); }
    void stop(SoundId id) override { loops_.erase(id); }
    void stopAll() override { loops_.clear(); }
    void pauseAll() override {}
    void resumeAll() override {}

    const std::map<SoundId, std::string>& loops() const { return loops_; }

private:
    bool check(std::string_view path);

    Files& files_;
    std::map<SoundId, std::string> loops_;
    SoundId nextId_ = 0;
};

}  // namespace engine
