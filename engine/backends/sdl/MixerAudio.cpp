/*
 * Plays short files as effects, decoded whole, kept by path and mixed on channels, and streams a
 * long one through SDL_mixer's single music slot. Both kinds draw their ids from one counter, so
 * stop and isPlaying can look an id up in either place.
 */
#include "engine/backends/sdl/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kAllChannels = -1;
constexpr int kNoChannel = -1;
constexpr int kForever = -1;
constexpr std::size_t kShortestMusicFile = 200'000;

// Sound drivers that find no device print pages of complaints by themselves.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~MutedErrorStream() {
        ::dup2(usual_, STDERR_FILENO);
        ::close(usual_);
    }

private:
    // Set before the constructor's body runs, so it copies the real stderr before that is
    // redirected.
    int usual_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// Clamps first, so 0.5 gives 64 of SDL_mixer's 128 and anything above 1 gives 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// SDL reads these bytes in place, so they must outlive the reader and whatever still streams from
// it.
SDL_RWops* reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void logUndecodable(std::string_view path) {
    logError("cannot decode %s: %s", std::string(path).c_str(), Mix_GetError());
}

}  // namespace

MixerAudio::MixerAudio(Files& files) : files_(files) {
    const MutedErrorStream muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        // Copied before the shutdown, which may change the error. The destructor does not run
        // after a throw here, so the subsystem is closed by hand.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(kChannelCount);
    channels_.fill(kNoSound);
}

MixerAudio::~MixerAudio() {
    stopAll();
    // Chunks have to be freed while the mixer is still open.
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::preload(std::string_view path) {
    if (!isMusic(path)) effect(path);
}

SoundId MixerAudio::play(std::string_view path, bool loop, float volume) {
    // While music plays, another long file is decoded whole as an effect, and stays one, since
    // isMusic rejects paths that are in effects_.
    if (!Mix_PlayingMusic() && isMusic(path)) return stream(path, loop, volume);

    Mix_Chunk* chunk = effect(path);
    const int channel = Mix_GroupAvailable(kAllChannels);
    if (!chunk || channel == kNoChannel) return kNoSound;
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? kForever : 0) == kNoChannel) return kNoSound;
    // Replaces the id of the sound that last used this channel, which can then no longer be found.
    return channels_[static_cast<std::size_t>(channel)] = nextId_++;
}

bool MixerAudio::isPlaying(SoundId id) const {
    return isStream(id) || channelOf(id) != kNoChannel;
}

void MixerAudio::stop(SoundId id) {
    if (isStream(id)) stream_.reset();
    if (const int channel = channelOf(id); channel != kNoChannel) Mix_HaltChannel(channel);
}

void MixerAudio::stopAll() {
    stream_.reset();
    Mix_HaltChannel(kAllChannels);
}

void MixerAudio::pauseAll() {
    Mix_PauseMusic();
    Mix_Pause(kAllChannels);
}

void MixerAudio::resumeAll() {
    Mix_ResumeMusic();
    Mix_Resume(kAllChannels);
}

Mix_Chunk* MixerAudio::effect(std::string_view path) {
    if (const auto known = effects_.find(path); known != effects_.end()) return known->second.get();

    // The entry is made before reading, so a missing or undecodable file stays as null and is not
    // tried again.
    auto& chunk = effects_[std::string(path)];
    if (const auto bytes = files_.read(path)) {
        chunk.reset(Mix_LoadWAV_RW(reader(*bytes), SDL_TRUE));
        if (!chunk) logUndecodable(path);
    }
    return chunk.get();
}

bool MixerAudio::isMusic(std::string_view path) const {
    // Reads no more than the limit needs: 199,999 bytes make an effect, 200,000 music. An
    // unreadable file counts as empty, so it is no music.
    return !effects_.contains(path) &&
           files_.readStart(path, kShortestMusicFile).value_or("").size() >= kShortestMusicFile;
}

SoundId MixerAudio::stream(std::string_view path, bool loop, float volume) {
    auto bytes = files_.read(path);
    if (!bytes) return kNoSound;
    // Comes after the read, so a missing file leaves the old stream alone, and before the bytes
    // are replaced, since the old stream still reads from them.
    stream_.reset();
    streamBytes_ = std::move(*bytes);
    stream_.reset(Mix_LoadMUS_RW(reader(streamBytes_), SDL_TRUE));
    Mix_VolumeMusic(mixerVolume(volume));
    if (!stream_ || Mix_PlayMusic(stream_.get(), loop ? kForever : 0) != 0) {
        logUndecodable(path);
        stream_.reset();
        return kNoSound;
    }
    return streamId_ = nextId_++;
}

int MixerAudio::channelOf(SoundId id) const {
    const auto found = std::ranges::find(channels_, id);
    // Unused channels hold kNoSound, so searching for it would find one of them.
    if (id == kNoSound || found == channels_.end()) return kNoChannel;
    const int channel = static_cast<int>(found - channels_.begin());
    // An id stays in its slot after the sound ends, so the mixer has to say whether it still
    // plays.
    return Mix_Playing(channel) ? channel : kNoChannel;
}

}  // namespace engine
