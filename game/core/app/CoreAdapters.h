/*
 * Small adapters without state that pass calls between folders which may not include one another.
 * Sound and host code ask about the player through the first two, and the data code reaches the
 * host through the third. Each call fetches its singleton anew, so no adapter is left holding
 * player data that a cloud reload has destroyed.
 */
#pragma once

// Answers the ports through which the folders of the core reach one another against the order of their layers.

#include "game/core/data/DataPorts.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/host/HostPorts.h"
#include "game/core/services/GameSound.h"
#include "game/core/user/GameUserData.h"

namespace shoalkin {

// Reads the options on each question, so a changed setting counts from the next one.
class PlayerSoundOptions final : public SoundOptions {
public:
    bool effectsOn() override { return userData().isSoundOn(); }
    bool musicOn() override { return userData().isMusicOn(); }
};

// What the host may ask of the player or report to them. Achievement states are the exception:
// they go to `GameData`, not to the user data.
class PlayerForHost final : public HostPlayer {
public:
    bool hasLaunchedBefore() override { return userData().getFirstStart(); }
    int clearedStages() override { return userData().fnGetGameClearCount(eGAME_NAME_PUZZLE); }
    void forceLowSpecification() override { userData().fnLowSpecificationOnOff(true); }
    void markReviewed() override { userData().fnReviewView(); }
    void takeAchievementStates(const std::string& states) override { gameData().fnMarketAchievementSetting(states); }
    void rememberSignIn(bool signedIn) override { userData().setGoogleLogin(signedIn); }

    std::string buildCloudText() override { return userData().fnCloudDataSave(); }
    void storeCloudText(const std::string& text) override { userData().fnCloudDataRead(text); }
    void mergeCloudText(const std::string& text) override { GameUserData::fnCloudDataCompare(text); }
    bool isCloudTextAhead(const std::string& text) override { return userData().isCloudCopyAhead(text); }
};

// Goes the other way: game data asks the host for the country and reports unlocked achievements.
class HostForData final : public DataHost {
public:
    std::string fnCurrentCountry() override { return jniHelper().fnCurrentCountry(); }
    void fnAchievementUnLock(const std::string& identifier) override { jniHelper().fnAchievementUnLock(identifier); }
};

}  // namespace shoalkin
