#pragma once

// The win-streak gift as the aquarium HUD shows it: a sign that is let down beside the level start
// popup, and explains the streak when tapped. It is built on first use and keeps the count it had then.

#include "game/ui/widgets/GiftPanel.h"

namespace shoalkin {

class HudGift {
public:
    static bool isUnlocked();

    // Null until `Init_PresentUI`.
    GiftPanel* panel() const { return panel_; }

    void Init_PresentUI(Node& hud);
    void fnAction_ShowPresent();
    void fnAction_HidePresent();

private:
    void CBPresentBtn(TouchPhase phase);

    GiftPanel* panel_ = nullptr;
};

}  // namespace shoalkin
