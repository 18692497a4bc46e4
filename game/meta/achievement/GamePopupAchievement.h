#pragma once

// The game's own achievements, four to a page, with a button that claims all that are due. They have
// nothing to do with those of the games service.

#include <vector>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupAchievementItem;

class GamePopupAchievement final : public GamePopupBase {
public:
    void fnInit() override;
    void fnFill() override { fnUpdate(); }
    void fnTick(float dt) override;

    // Has the collect-all button follow the rows as they stand.
    void fnAllBtnStateChange();
    // Adds the coins, and flies them from the button that claimed them.
    static void payCoins(int coins, const Node& button);

private:
    void addPages();
    void addCollectAllButton();
    void fnUpdate();
    // Stills the button, and tells whether it has anything to collect.
    bool resetCollectAll();
    void pulseCollectAll(float restingScale);
    void CBAllBtnBtn();

    std::vector<GamePopupAchievementItem*> rows_;
    Button* collectAll_ = nullptr;
};

}  // namespace shoalkin
