#pragma once

// The heart counter in the corner of the start popup during a level. It shows only while the player
// is out of hearts, with the time to the next one, and shrinks away soon after one has come.

#include "game/ui/widgets/CurrencyBar.h"

namespace shoalkin {

class HeartBar : public CurrencyBar {
public:
    HeartBar();

    void tick();
    // A flying heart has landed.
    void bounce();
    // The world point that hearts fly to.
    Vec2 landingPoint() const;

private:
    void showTimer();

    Label* count_ = nullptr;
    Sprite* plusMark_ = nullptr;
    bool leaving_ = false;
};

}  // namespace shoalkin
