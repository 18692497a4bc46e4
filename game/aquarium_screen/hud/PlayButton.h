#pragma once

// The aquarium HUD's way into a level: a big button that bears the next stage's number, looks fierce
// before a hard stage, and wears a ribbon while the stages pay event coins.

#include "game/aquarium_screen/hud/HudLook.h"

namespace shoalkin {

class PlayButton {
public:
    explicit PlayButton(Node& hud);

    Button& button() const { return button_; }

    void Update_GameLevel_LB();
    // Looks for a running event once a second.
    void tick(float dt);
    // Puts the button and what it bears above the popups, or among the rest of the HUD.
    void fnStartUIGlobalZorder(bool raise);

private:
    PlayButton(Node& hud, bool isNextStageHard);

    void fnGameBtn();
    void fnEventUpdate();

    Button& button_;
    Label& level_;
    Sprite* eventRibbon_;
    float secondsToEventCheck_;
};

}  // namespace shoalkin
