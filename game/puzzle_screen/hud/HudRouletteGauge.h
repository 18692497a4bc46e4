#pragma once

// The tall gauge that counts cleared stages towards the next roulette spin. It is built hidden, and
// nothing in a level shows it at present.

#include "engine/scene/ProgressTimer.h"
#include "game/Engine.h"

namespace shoalkin {

class HudRouletteGauge : public Sprite {
public:
    HudRouletteGauge();

    // How much of the bar's height `clears` fill.
    static float fillLength(int clears, bool firstRewardTaken);

    void shrinkAway();
    void drain(float seconds);

private:
    void addNumbers(bool firstRewardTaken);
    void Init_EffectGaugeFull();

    ProgressTimer* bar_ = nullptr;
    Sprite* glow_ = nullptr;
};

}  // namespace shoalkin
