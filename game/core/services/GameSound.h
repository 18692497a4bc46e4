#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Audio.h"

namespace shoalkin {

// The player's two switches, as `GameSound` sees them.
class SoundOptions {
public:
    virtual bool effectsOn() = 0;
    virtual bool musicOn() = 0;

protected:
    ~SoundOptions() = default;
};

// Plays the game's effects and its one music track. It respects the player's options, drops repeats
// that come too close together, and remembers some long effects so that the board can cut them off.
// A name is an asset path without its extension, such as "sound/Balloon".
class GameSound {
public:
    static GameSound& getShareGameSound();
    static std::string fnSoundFileNameChange(std::string_view name);

    GameSound() { init_Sound(); }

    // Plays however often it is asked to.
    void fnPlaySoundEffect(std::string_view name);
    // A burst of one sound is heard once in 150 ms; different sounds always play.
    void PlaySound_Effect_Sound(std::string_view name);
    // The same, and `StopSound_EffectSound` can cut it off.
    void PlaySound_Effect_Sound_IntoVector(std::string_view name);

    void PlaySound_Effect_Sound_ForLineCrash();
    void PlaySound_Effect_Sound_For_Balloon();
    void PlaySound_Effect_Sound_For_MissionCompleted();
    void PlaySound_Effect_Sound_For_GethiddenObj();

    // These four are silent while sounds are skipped. With `keep`, one can be cut off.
    void PlaySound_Effect_Sound_For_FreeBooster(bool keep);
    void PlaySound_Effect_Sound_ForMakeBubble(bool keep);
    void PlaySound_Effect_Sound_ForMakeBoat(bool keep);
    void PlaySound_Effect_Sound_ForArriveBoat(bool keep);

    // Cuts the kept effects off and starts skipping.
    void StopSound_EffectSound();
    // Forgets the kept effects and lets them play out.
    void Set_ToEmptyEffectVector() { keptEffects_.clear(); }
    bool getisSoundSkip() const { return skipping_; }
    void setisSoundSkip(bool skip) { skipping_ = skip; }

    // Does not switch tracks: stop the one that plays first.
    void fnBGMPlay(std::string_view name);
    void fnBGMStop();

    // These two act on the music as well.
    void fnPauseSoundEffect();
    void fnResumeSoundEffect();
    // The place for fades. The game has none.
    void fnVolumeTick(float /*dt*/) {}

private:
    void init_Sound();
    bool passesRepeatRule(std::string_view key);
    void playChime(std::string_view name, bool& playedBefore);
    void playUnlessSkipping(std::string_view name, bool keep);

    engine::SoundId music_ = engine::kNoSound;
    std::vector<engine::SoundId> keptEffects_;
    bool skipping_ = false;

    // The line blast shares its clock with the general rule, and the two chimes share theirs.
    std::string lastEffect_;
    std::int64_t lastEffectMs_ = 0;
    std::int64_t lastChimeMs_ = 0;
    bool balloonPlayed_ = false;
    bool missionCompletedPlayed_ = false;
};

}  // namespace shoalkin
