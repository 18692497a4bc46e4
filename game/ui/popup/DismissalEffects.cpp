/*
 * Carries out what follows a closed popup by calling the tutorial, the tank, the puzzle HUD and
 * the reward flights. `lessonDueOn` changes nothing and just reports which lesson comes next.
 */
#include "game/ui/popup/DismissalEffects.h"

#include "engine/actions/Actions.h"
#include "game/core/data/GameData.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/RewardFlights.h"

namespace shoalkin {

namespace {

constexpr float kArrowAgainDelay = 0.5f;

struct Lesson {
    Feature feature;
    eGUIDE_KIND guide;
};
// The order is the priority: when several lessons are due, the first one listed is given.
constexpr Lesson kLessons[] = {
    {Feature::Gauge, eGUIDE_KIND_02},
    {Feature::Item1, eGUIDE_KIND_04},
    {Feature::Item2, eGUIDE_KIND_08},
    {Feature::Item3, eGUIDE_KIND_12},
};

}  // namespace

void showTutorialArrowSoon() {
    Node& layer = tutorial().layer();
    // Cancels an arrow already waiting, so repeated calls leave one timer, started afresh.
    layer.stopActions(TutorialPort::kArrowAgainTag);
    // A step still on its way shows the arrow itself, when the player may follow it.
    if (layer.hasAction(TutorialPort::kStepActionTag)) return;
    layer.run(after(kArrowAgainDelay, [] { tutorial().Show_ArrowAgain(); }), TutorialPort::kArrowAgainTag);
}

void openChestOrFlyCoins(const Node* button) {
    // The chest is tried first, even without a button; the coins fly when it does not open and
    // there is a button to start from.
    if (tankAccess().fnTreasureBoxOpenActionStart() || !button) return;
    rewardFlights().fnCoinAction(button->worldPosition(), uiMgr().fnCoinUpdateActionPosition());
}

void slidePuzzleHudBackIn() {
    PuzzleHud* hud = uiMgr().getGamePlayUI();
    if (!hud) return;
    hud->setting_Mode(ePLAY_UI_MODE_SLIDE_IN);
    hud->setting_Mode(ePLAY_UI_MODE_PLAY);
}

std::optional<eGUIDE_KIND> lessonDueOn(int stage) {
    for (const auto& [feature, guide] : kLessons) {
        // A lesson stays due on later stages too, until it is done.
        if (gameData().unlockLevel(feature) <= stage && !userData().isLessonDone(feature)) return guide;
    }
    return std::nullopt;
}

}  // namespace shoalkin
