/*
 * Turns requests for named sounds into calls on the audio service. An effect first passes the
 * player's switch, then, depending on the entry point, a time gap or the skip flag, before it is
 * played. One clock serves ordinary effects and the line blast, another the two chimes. Ids of
 * effects that may be cut off gather in one list until it is emptied. The music has a single id of
 * its own, which also marks that a track has been started.
 */
#include "game/core/services/GameSound.h"

#include "engine/services/WallClock.h"
#include "game/Port.h"

namespace shoalkin {
namespace {

// A sound plays again once more than this many milliseconds have passed.
constexpr std::int64_t kRepeatGapMs = 150;
constexpr std::int64_t kLineCrashGapMs = 50;
constexpr std::int64_t kChimeGapMs = 500;

// The board's effects, which must not wait for the disk. Others load when first played.
constexpr std::string_view kPreloaded[] = {
    "sound/BGM_result",
    "sound/Balloon",
    "sound/Special",
    "sound/Confirm Bubbles",
    "sound/Bubble Tap",
    "sound/Falling Bubbles",
    "sound/Arrow_shot",
    "sound/Accept Bubbles",
    "sound/EFF_map_bl_remove",
    "sound/EFF_not_enough_move",
    "sound/EFF_result_success",
    "sound/EFF_spec_bl_bomb",
    "sound/EFF_spec_bl_get",
    "sound/EFF_spec_bl_rainbow",
    "sound/EFF_map_bl_remove2",
    "sound/EFF_map_bl_remove3",
    "sound/EFF_Mission_get",
    "sound/EFF_get_Coins",
    "sound/Bubble_Sum1",
    "sound/Bubble_Sum2",
    "sound/Win Bubbles",
    "sound/Positive Bubbles FX",
    "sound/Text_Sound",
    "sound/BigBalloon",
};

bool effectsOn() {
    return port<SoundOptions>().effectsOn();
}

SoundId play(std::string_view name) {
    return audio().play(GameSound::fnSoundFileNameChange(name));
}

// Answers whether the gap has passed, or need not, and if so starts the clock afresh.
bool restartClock(std::int64_t& clockMs, std::int64_t gapMs, bool ignoreGap = false) {
    const std::int64_t now = wallClock().milliseconds();
    // The gap must be exceeded, not just reached: with 150, a call after 150 ms is refused and one
    // after 151 passes. A refusal leaves the clock alone, so a steady stream is thinned out, not
    // silenced.
    if (!ignoreGap && now - clockMs <= gapMs) return false;
    clockMs = now;
    return true;
}

}  // namespace

GameSound& GameSound::getShareGameSound() {
    return singleton<GameSound>();
}

std::string GameSound::fnSoundFileNameChange(std::string_view name) {
    return std::string(name) + ".ogg";
}

void GameSound::init_Sound() {
    for (const std::string_view name : kPreloaded) audio().preload(fnSoundFileNameChange(name));
}

void GameSound::fnPlaySoundEffect(std::string_view name) {
    if (effectsOn()) play(name);
}

void GameSound::PlaySound_Effect_Sound(std::string_view name) {
    if (effectsOn() && passesRepeatRule(fnSoundFileNameChange(name))) play(name);
}

// Keyed by the bare name, so that a kept sound never counts as a repeat of one that is not kept.
void GameSound::PlaySound_Effect_Sound_IntoVector(std::string_view name) {
    if (effectsOn() && passesRepeatRule(name)) keptEffects_.push_back(play(name));
}

bool GameSound::passesRepeatRule(std::string_view key) {
    // A new name ignores the gap but still restarts the clock. A at 0, B at 100 and A at 200 ms
    // all play; B at 100 and again at 200 plays once.
    if (!restartClock(lastEffectMs_, kRepeatGapMs, key != lastEffect_)) return false;
    lastEffect_ = key;
    return true;
}

void GameSound::PlaySound_Effect_Sound_ForLineCrash() {
    // Moves the shared clock but not `lastEffect_`, so a blast also holds back the effect before
    // it: X at 0, a blast at 100, and X at 200 ms is dropped.
    if (effectsOn() && restartClock(lastEffectMs_, kLineCrashGapMs)) play("sound/Arrow_shot");
}

void GameSound::PlaySound_Effect_Sound_For_Balloon() {
    playChime("sound/Balloon", balloonPlayed_);
}

void GameSound::PlaySound_Effect_Sound_For_MissionCompleted() {
    playChime("sound/Accept Bubbles", missionCompletedPlayed_);
}

void GameSound::playChime(std::string_view name, bool& playedBefore) {
    // The switch is tested first, so a muted request does not use up the chime's first play, which
    // alone ignores the gap.
    if (!effectsOn() || !restartClock(lastChimeMs_, kChimeGapMs, !playedBefore)) return;
    playedBefore = true;
    play(name);
}

void GameSound::PlaySound_Effect_Sound_For_GethiddenObj() {
    fnPlaySoundEffect("sound/Boing");
}

void GameSound::PlaySound_Effect_Sound_For_FreeBooster(bool keep) {
    playUnlessSkipping("sound/Bubble Tap", keep);
}

void GameSound::PlaySound_Effect_Sound_ForMakeBubble(bool keep) {
    playUnlessSkipping("sound/Bubble_Gun", keep);
}

void GameSound::PlaySound_Effect_Sound_ForMakeBoat(bool keep) {
    playUnlessSkipping("sound/PaperBoat_Voyage", keep);
}

void GameSound::PlaySound_Effect_Sound_ForArriveBoat(bool keep) {
    playUnlessSkipping("sound/PaperBoat_Arrive", keep);
}

void GameSound::playUnlessSkipping(std::string_view name, bool keep) {
    if (skipping_ || !effectsOn()) return;
    const SoundId id = play(name);
    if (keep) keptEffects_.push_back(id);
}

void GameSound::StopSound_EffectSound() {
    // Stays set until `setisSoundSkip` lowers it, and silences only what goes through
    // `playUnlessSkipping`.
    skipping_ = true;
    for (const SoundId id : keptEffects_) audio().stop(id);
    keptEffects_.clear();
}

void GameSound::fnBGMPlay(std::string_view name) {
    // With music switched off nothing is remembered, so the caller must ask again once it is on.
    if (music_ != kNoSound || !port<SoundOptions>().musicOn()) return;
    music_ = audio().play(fnSoundFileNameChange(name), /*loop=*/true);
}

void GameSound::fnBGMStop() {
    if (music_ == kNoSound) return;
    audio().stop(music_);
    music_ = kNoSound;
}

void GameSound::fnPauseSoundEffect() {
    audio().pauseAll();
}

void GameSound::fnResumeSoundEffect() {
    audio().resumeAll();
}

}  // namespace shoalkin
