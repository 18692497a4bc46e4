#pragma once

// One of the counters along the top edge of the aquarium HUD: a bar with an icon at its left end and
// a figure on it. Bar and icon are pressed as one.

#include <functional>
#include <string_view>

#include "game/aquarium_screen/hud/HudLook.h"

namespace shoalkin {

enum class Counter { Hearts, Coins, Jewels, EventCoins };

class CounterBar {
public:
    CounterBar(Node& hud, Counter counter);

    Button& bar() const { return *bar_; }
    Button& icon() const { return *icons_.front(); }
    // A second icon in the same place.
    Button& addIcon(std::string_view frameName);
    void onRelease(const std::function<void()>& action);

    void setText(std::string_view text);
    void setAmount(int amount);

    void moveToPlaceOf(Counter counter);
    // Where rewards fly: to the icon or, while the bar may be scaled away, to where the icon rests.
    Vec2 iconPoint() const;
    Vec2 restingIconPoint() const;

private:
    Counter counter_;
    Ref<Button> bar_;
    std::vector<Button*> icons_;
    Label* label_ = nullptr;
};

}  // namespace shoalkin
