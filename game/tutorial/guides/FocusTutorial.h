#pragma once

// The guided first swap of the early stages. A spotlight and a hand show the swap while the board is not yet
// in play; a drag along it, either way, is made as a scripted move; and the first release starts the stage.

#include "engine/input/Touch.h"
#include "game/Engine.h"

namespace shoalkin {

class GuideScene;
class Spotlight;

class FocusTutorial {
public:
    FocusTutorial(GuideScene& scene, Spotlight& spotlight) : scene_(scene), spotlight_(spotlight) {}

    // Whether the board's stage has such a swap.
    static bool isFocusTutorial();

    void start();
    // While it is, the puzzle screen's touches are its own.
    bool isShown() const;
    void follow(const Touch& touch);
    void release();

private:
    void setting_tutorial();

    GuideScene& scene_;
    Spotlight& spotlight_;
    bool swapArmed_ = true;
};

}  // namespace shoalkin
