#pragma once

// The buttons of the aquarium HUD that only open a popup, and the red dots by which three of them
// tell of something new behind them.

#include "game/aquarium_screen/hud/HudLook.h"

namespace shoalkin {

class MenuButtons {
public:
    explicit MenuButtons(Node& hud);

    void refreshRedDots();
    void refreshNewsDot();

    Button& themes;
    Button& options;
    Button& achievements;
    Button& news;
    Button& skip;
    Button& shop;

private:
    Sprite& themeDot_;
    Sprite& newsDot_;
    Sprite& shopDot_;
};

bool hasUnreadNews();

}  // namespace shoalkin
