#pragma once

// The heart bar of the aquarium HUD. Its icon bears the number of hearts, or the sign for endless
// ones, and the bar the time until the next heart or until the free hearts end.

#include "game/aquarium_screen/hud/CounterBar.h"

namespace shoalkin {

class HeartCounter {
public:
    explicit HeartCounter(Node& hud);

    const CounterBar& counter() const { return counter_; }

    void showPlusUnlessFull();
    void fnRender_HeartLB();

    // A heart has landed, or time for free hearts has.
    void fnUpdateHeartAction();
    void fnUpdateInfHeartAction();

private:
    void CBHeartBtn() const;
    void fnUpdate_HeartLB();
    void Change_HeartFrame(bool endless);
    // False when there is no time to count down.
    bool showRunningTime();
    void showWonFreeTime();

    CounterBar counter_;
    Button& endlessIcon_;
    Label& count_;
    Sprite& plus_;
};

}  // namespace shoalkin
