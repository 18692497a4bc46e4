#pragma once

// The aquarium HUD's roulette button, with a gauge of the stages cleared towards the next spin. It
// opens the wheel when a spin is due, and otherwise the invitation to earn one.

#include "engine/scene/ProgressTimer.h"
#include "game/aquarium_screen/hud/HudLook.h"

namespace shoalkin {

class RouletteButton {
public:
    explicit RouletteButton(Node& hud);

    Button& button() const { return button_; }

    // Adds the stage that was just won to the gauge, which the button was built without.
    void fnRouletteGaugeAction();
    void refresh();

private:
    void CBRouletteBtn(TouchPhase phase);
    void showProgress(float percent, int clears);
    void showSpinDue();

    Button& button_;
    ProgressTimer& gauge_;
    Label& caption_;
    // Null if the roulette was still locked when the HUD was built.
    Sprite* redDot_ = nullptr;
};

}  // namespace shoalkin
