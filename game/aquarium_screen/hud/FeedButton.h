#pragma once

// The aquarium HUD's feed button. Its tin fills up over the ten minutes between feedings, above a
// countdown, and the button beats once it is full.

#include "engine/scene/ProgressTimer.h"
#include "game/aquarium_screen/hud/HudLook.h"

namespace shoalkin {

class FeedButton {
public:
    explicit FeedButton(Node& hud);

    Button& button() const { return button_; }

    // The tank withholds the countdown during a feeding, and a guide the whole button.
    void allowCountdown(bool allowed) { countdownAllowed_ = allowed; }
    void allowButton(bool allowed) { buttonAllowed_ = allowed; }

    void refresh();

private:
    void CBFeedBtn();
    void showCountdown(bool visible);

    Button& button_;
    ProgressTimer& gauge_;
    Sprite& ornament_;
    Label& countdown_;
    bool countdownAllowed_ = true;
    bool buttonAllowed_ = true;
};

}  // namespace shoalkin
