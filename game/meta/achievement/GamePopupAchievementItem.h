#pragma once

// One achievement's row: its current step with a progress bar, and the button that claims the step.

#include <string>
#include <string_view>

#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin {

class GamePopupAchievement;
struct tagACHIEVEMENTDATA;

class GamePopupAchievementItem final : public Widget {
public:
    // Builds the row in a slot of the page, 0 being the top one. False without an achievement to show.
    bool insert_AchieveSlot(Node& page, tagACHIEVEMENTDATA* achievement, GamePopupAchievement& popup, int slot);
    // Tells whether the bar is full, as that of a finished achievement is too.
    bool fnUpdate();
    // Whether a step can be claimed.
    bool fnRewardCheck() const;
    // Claims a step, if one can be, and leaves its reward for the caller to pay.
    int fnAllBtn();

private:
    void addBar();
    void addClaimButton();
    void showIcon(const std::string& fileName);
    void showReward(int coins);
    bool isBarFull() const;
    int takeStep();
    void CBRewardBtn();

    GamePopupAchievement* popup_ = nullptr;
    tagACHIEVEMENTDATA* achievement_ = nullptr;
    Node* row_ = nullptr;
    Sprite* iconHolder_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    Label* progress_ = nullptr;
    Label* title_ = nullptr;
    Label* description_ = nullptr;
    Label* complete_ = nullptr;
    Button* claimButton_ = nullptr;
    Sprite* glow_ = nullptr;
    Weak<Node> reward_;
};

// Fades out every node of that name, from `node` down.
void fnFadeOutByName(Node& node, std::string_view name);

}  // namespace shoalkin
