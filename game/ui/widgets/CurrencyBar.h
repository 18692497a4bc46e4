#pragma once

// The counter that a popup puts into the screen's top-left corner in a level, where the aquarium HUD
// is not there to show what the player owns. Add it to the popup itself, not to its frame.

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/Engine.h"

namespace shoalkin {

enum class Currency { Coin, Jewel, Heart, EventCoin };

class CurrencyBar : public Sprite {
public:
    // `left` is the gap to the screen's edge in design units. The label starts empty.
    explicit CurrencyBar(Currency currency, float left = 67.f);

    void setAmount(int amount);
    Label& label() const { return *label_; }
    // Null when its picture is missing.
    Sprite* icon() const { return icon_; }

private:
    Sprite* icon_ = nullptr;
    Label* label_ = nullptr;
};

// Adds a bar that shows the player's jewels.
CurrencyBar& addJewelBar(Node& popup);

}  // namespace shoalkin
