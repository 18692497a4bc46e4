// Restores the input as a cloud copy, and plays on with whatever it stored.
#include "game/core/data/Tokens.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/DataRig.h"

namespace {

using namespace shoalkin;

// The results do not matter here. The calls only have to cope with whatever values the cloud copy
// left behind.
void playOn(GameUserData& player) {
    player.fnCoinUpdate(player.fnCalculateCoin(), true);
    player.fnCoinUpdate(300, false);
    player.fnGameClearCountUpdate(eGAME_NAME_PUZZLE);
    player.fnAdd_JewelrySaveToFile(-9);
    player.SaveUserData_UserItemCount(1, 1);
    player.fnGiftAttence();
    player.fnLastFoodTimerSave();
    player.Add_RouletteCount(1);
    player.isGoalRouletteGoal();
    player.ComputeRouletteCalcuGauge();
    gameData().fnGatAchievementCount(eACHIEVEMENT_TYPE_AD_FISH_SET);
}

}  // namespace

void fuzz(std::string_view input) {
    constexpr std::string_view kAchievementPrefix = "achievement_";

    DataRig rig;
    rig.table("aquarium_fish", "kind\n4\n");
    rig.table("aquarium_deco", "Kind\n1\n");
    rig.table("aquarium_achievement", "kind,condition\n3,4\n");
    // Asked before the restore, so the comparison also meets the raw input. The answer may be
    // either.
    userData().isCloudCopyAhead(input);
    userData().fnCloudDataRead(input);
    for (const auto& [key, value] : rig.store.values()) {
        // What follows the prefix must be a whole number: "achievement_3" may be stored,
        // "achievement_x" may not.
        require(!key.starts_with(kAchievementPrefix) || isDecimalInt(key.substr(kAchievementPrefix.size())),
                "the text does not choose settings keys");
    }

    // From here on the game works from what was stored, not from what the restore left in memory.
    rig.relaunch(1);
    require(userData().getHeartCnt() == Hearts::kFull, "hearts are no part of a cloud copy");
    playOn(userData());
    // Whatever was restored and played, the text the player would upload must not count as newer
    // than the player.
    require(!userData().isCloudCopyAhead(userData().fnCloudDataSave()), "a player's own upload is not ahead of them");
}
