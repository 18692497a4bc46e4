#pragma once

// The popup before every attempt at a stage: its missions, the three boosters, and the buttons that
// start it, plainly or after an ad that adds a free booster. It spends the boosters; the heart is spent
// by the board as the stage starts. Boosters are numbered from 1.

#include <array>
#include <optional>

#include "game/puzzle_screen/rules/BoosterSelection.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class BoosterSlot;
class HeartBar;

class GamePopupStartInfo final : public GamePopupBase {
public:
    // Null unless the popup is built; it may be shrunk behind another.
    static GamePopupStartInfo* current();

    void fnInit() override;
    void fnTick(float dt) override;
    void setVisible(bool visible) override;
    void fnCompleteWatchRewardADS() override;
    void fnUpdateHeartAction(bool flag) override;

    // Repaints the slots from the player's state.
    void setting_ItemUseInfo();
    // Three bought boosters fly into their slot.
    void buy_Item_Action(int booster);
    // The lock bursts off a booster whose lesson is running.
    void First_Item_Get_Action(int booster, float glowDelay = 0.f);
    // Flashes a slot; this one counts from 0.
    void Action_Blend(int slotIndex);

    // Null for a number that is not a booster's.
    Button* boosterButton(int booster) const;
    // There is a heart bar on the puzzle screen only.
    Sprite* getHeartBG() const;
    Vec2 Get_HeartUIPosition() const;

private:
    void addButtons();
    void addBoosterCaption();
    void setting_MissionInfo();
    void announceLastStagePassed(Node& strip);
    void addSlots();
    void Setting_Guide();
    void addRandomBoosterBalloon();
    void prepareRetry();
    void Auto_SelectAction();
    void fnUpdate_FreeTime();
    void moveGiftPanel(bool show);

    void CBItemBtn(int booster);
    void CBStarBtn();
    void CBAdsBtn();
    void CBCloseBtn();
    void offerHearts();

    BoosterSlot* slot(int booster) const;

    int stage_ = 0;
    std::optional<BoosterSelection> selection_;
    std::array<BoosterSlot*, kBoosterCount> slots_{};
    std::array<bool, kBoosterCount> countedDown_{};
    HeartBar* heartBar_ = nullptr;
};

}  // namespace shoalkin
