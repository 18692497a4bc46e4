/*
 * Stages the puzzle screen: its HUD, the popups around a stage and those that end it. inLevel()
 * enters a stage and brings it to a quiet state of play, beforeStage() stays in the aquarium with
 * that stage next in line, and the action passed to either then sets up the one thing to be shown.
 * The actions work on the live HUD, board and user data, so they are valid only once the staging
 * has got there. Within them values are set first and the popup is opened last.
 */
#include "game/board/PuzzlePlay.h"
#include "game/board/map/CMapParser.h"
#include "game/core/data/GameData.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/popups/GamePopupStartInfo.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

// It has three missions, and no demonstration opens it.
constexpr int kPlainStage = 13;
// Used for the start popup with boosters, and for the retry.
constexpr int kLateStage = 61;
constexpr int kHardStage = 20;

void learnEverything() {
    // Finishes the lesson of every feature, so that none is still open when the popups appear. The
    // item counts differ on purpose, 3 and 12, which shows both one and two digits.
    for (int feature = 0; feature < kFeatureCount; ++feature) userData().finishLesson(static_cast<Feature>(feature));
    userData().SaveUserData_UserItemCount(1, 3);
    userData().SaveUserData_UserItemCount(2, 12);
    userData().SaveUserData_UserStartItemCount(1, 2);
    userData().SaveUserData_UserStartItemCount(2, 5);
}

Shot::Staging inLevel(int stage, std::function<void()> action) {
    return [stage, action = std::move(action)](Scenario& game) {
        enterLevel(game, stage);
        learnEverything();
        // Lets the opening of the stage run out. Only then is the remaining popup removed and the
        // HUD put into play mode; done earlier, the opening could still change what the action
        // sets up.
        game.wait(6);
        popups().fnPopupDestroy();
        level::hud()->setting_Mode(ePLAY_UI_MODE_PLAY);
        level::board()->setDeleteBlockCount(55);
        userData().Add_PresentStack(2);
        action();
    };
}

Shot::Staging beforeStage(int stage, std::function<void()> action) {
    return [stage, action = std::move(action)](Scenario& game) {
        // One clear fewer than the stage makes that stage the next to play: 61 stores 60 clears.
        storeClears(game, stage - 1);
        enterAquarium(game);
        learnEverything();
        action();
    };
}

// Replaces the missions on the HUD without loading another stage. Types and counts are matched by
// index, so the lists need the same length; the counts are refreshed after the missions are set.
void showTargets(std::vector<int> types, std::vector<int> counts) {
    MapDataLight stage;
    stage.TargetType = std::move(types);
    stage.TargetCount = std::move(counts);
    level::hud()->setting_MissionInfo(stage);
    level::hud()->Update_MissionCount();
}

void meetOneOfThreeTargets() {
    // The middle count of 0 is the target already met, and 104 shows a number of three digits.
    showTargets({eMISSION_TYPE_BLOCK_1, eMISSION_TYPE_PIG, eMISSION_TYPE_BLOCK_5}, {12, 0, 104});
}

void failWithAScoreToReach() {
    showTargets({eMISSION_TYPE_SCORE, eMISSION_TYPE_BLOCK_4, eMISSION_TYPE_CABINET}, {21000, 180, 40});
    level::board()->setScore(12345);
    // showTargets() has already refreshed the counts, but before the score was set, so they are
    // refreshed again.
    level::hud()->Update_MissionCount();
    popups().fnGamePopupFail(1);
}

void runOutOfMoves(int loseCount, bool adLeft) {
    meetOneOfThreeTargets();
    // Stored before the fail popup opens, so that the popup finds whether an ad is left.
    userData().SaveToFile_AdsRePlay(adLeft);
    level::hud()->setting_Mode(ePLAY_UI_MODE_SLIDE_OUT);
    popups().fnGamePopupFail(loseCount);
}

void retryWithoutHearts() {
    // Hearts are emptied, the board cleared and the HUD sent off before the start popup opens over
    // the level.
    userData().fnSaveToFileHeartCount(0);
    userData().fnUpdate_HeartCount();
    level::board()->ClearMap();
    level::hud()->setting_Mode(ePLAY_UI_MODE_EXIT);
    popups().fnGamePopupStartInfo();
}

void chooseBooster() {
    userData().Add_PresentStack(2);
    popups().fnGamePopupStartInfo();
    // current() is the popup opened on the line above. The button is clicked directly, without a
    // touch on the screen.
    GamePopupStartInfo::current()->boosterButton(2)->click();
}

void showBoosterGift(Scenario& game) {
    enterAquarium(game);
    // Places the player just before the stage that unlocks the booster: if that were 12, the count
    // would be 11.
    userData().fnSetGameClearCountUpdate(eGAME_NAME_PUZZLE, gameData().unlockLevel(Feature::Booster2) - 1);
    popups().fnGamePopupStartInfo();
    GamePopupStartInfo::current()->First_Item_Get_Action(2);
}

// Goes up from stage 1 and stops at the first number without a stage, so the stages have to be
// numbered without gaps. If no stage unlocks a decoration, it falls back to 1.
int firstStageThatUnlocksADecoration() {
    for (int stage = 1; CMapParser::hasStage(stage); ++stage) {
        if (!gameData().fnFindAquariumDecoDataAtLevel(eGAME_NAME_PUZZLE, stage).empty()) return stage;
    }
    return 1;
}

void clearStage() {
    // The index is changed on the board alone, so that the result popup is about a stage with a
    // decoration to give. The move count and the mode are set before it opens too.
    level::board()->setMapIndex(firstStageThatUnlocksADecoration());
    level::board()->setUserMoveCount(12);
    level::hud()->setting_Mode(ePLAY_UI_MODE_ENDING);
    popups().fnGamePopupResult();
}

void flyToHud() {
    // Starts all three flights together; the picture at 0.7 catches them on their way.
    GamePlayUI& hud = *level::hud();
    hud.Make_GetStatue_Action("hidden_object_2x2.png", {520.f, 260.f}, ePLAY_UI_FLY_TARGET_MISSION_1, 1, 0.f);
    hud.Make_GetButterfly_Action({800.f, 500.f}, ePLAY_UI_FLY_TARGET_MISSION_2, 0.f);
    hud.Make_GetAction("play_item_icon.png", {850.f, 250.f}, ePLAY_UI_FLY_TARGET_ITEM_1, 1);
}

void loseHearts() {
    // The time of the last lost heart is set along with the lowered count, before the popup opens.
    userData().fnSet_LastTimeToMinusHeart();
    userData().fnSaveToFileHeartCount(2);
    userData().fnUpdate_HeartCount();
    popups().fnGamePopupHeartLack();
}

// Some entries share a staging and differ in time or arguments: the notice is taken at 1.9 and at
// 2.8, and the fail popup with a lose count of 1, 2 and 3, the second without an ad left. The
// entry past the end stores 9998 clears.
const Shots kShots{
    {"puzzle-hud-one-mission", overLevel(7, [] { showTargets({eMISSION_TYPE_SCORE}, {5000}); })},
    {"puzzle-hud-two-missions", inLevel(kHardStage,
                                        [] {
                                            showTargets({eMISSION_TYPE_DROP_1, eMISSION_TYPE_COIN}, {3, 1});
                                        })},
    {"puzzle-hud-three-missions", inLevel(kPlainStage, meetOneOfThreeTargets)},
    {"puzzle-hud-aiming", inLevel(kPlainStage, [] { level::hud()->setting_ItemUse(2); })},
    {"puzzle-hud-flights", inLevel(kPlainStage, flyToHud), 0.7},
    {"puzzle-options", inLevel(kPlainStage, [] { uiMgr().getUIOptions()->setShow_InGameOptionUI(true); })},
    {"puzzle-notice", [](Scenario& game) { enterLevel(game, kPlainStage); }, 2.8},
    {"puzzle-notice-start", [](Scenario& game) { enterLevel(game, kPlainStage); }, 1.9},
    {"puzzle-start-first", overAquarium([] { popups().fnGamePopupStartInfo(); }), 2},
    {"puzzle-start-boosters", beforeStage(kLateStage, chooseBooster), 2},
    {"puzzle-start-gift", showBoosterGift, 2},
    {"puzzle-start-retry", inLevel(kLateStage, retryWithoutHearts), 2},
    {"puzzle-start-past-the-end", beforeStage(9999, [] { popups().fnGamePopupStartInfo(); }), 2},
    {"puzzle-hearts-full", overAquarium([] { popups().fnGamePopupHeartFull(); })},
    {"puzzle-hearts-lack", overAquarium(loseHearts)},
    {"puzzle-hearts-endless", overAquarium([] {
         userData().fnStart_FreeHeart(7200);
         popups().fnGamePopupHeartInf();
     })},
    {"puzzle-buy-item", inLevel(kPlainStage, [] { popups().fnGamePopupBuyInGameItem(2); })},
    {"puzzle-buy-booster", overAquarium([] { popups().fnGamePopupBuyBoosterItem(1); })},
    {"puzzle-free-booster", overAquarium([] { popups().fnGamePopupFreeBooster(); }), 4.55},
    {"puzzle-gauge-notice", inLevel(kPlainStage, [] { popups().fnGamePopupBubbleLack(); })},
    {"puzzle-fail-first", inLevel(kPlainStage, [] { runOutOfMoves(1, true); })},
    {"puzzle-fail-second", inLevel(kPlainStage, [] { runOutOfMoves(2, false); })},
    {"puzzle-fail-third", inLevel(kPlainStage, [] { runOutOfMoves(3, true); })},
    {"puzzle-fail-score", inLevel(kPlainStage, failWithAScoreToReach)},
    {"puzzle-give-up", inLevel(kPlainStage,
                               [] {
                                   meetOneOfThreeTargets();
                                   popups().fnGamePopupGiveUp();
                               })},
    {"puzzle-streak-explained", overAquarium([] {
         // The stack is raised first, so that the popup has a streak to explain.
         userData().Add_PresentStack(2);
         popups().fnGamePopupPresent();
     })},
    {"puzzle-streak-give-up", inLevel(kPlainStage, [] { popups().fnGamePopupPresentGiveUp(); })},
    {"puzzle-streak-fail", inLevel(kPlainStage, [] { popups().fnGamePopupPresentFail(1); })},
    {"puzzle-result", inLevel(kPlainStage, clearStage), 3},
};

}  // namespace
}  // namespace playtest
