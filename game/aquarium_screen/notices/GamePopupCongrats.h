#pragma once

// Congratulates the player on a puzzle game, by its name. With a countdown it stays until local
// midnight at the latest. Only the locked-creature popup opens it.

#include <string>

#include "game/aquarium_screen/notices/TallNotice.h"

namespace shoalkin {

class GamePopupCongrats final : public TallNotice {
public:
    void fnInit() override;
    void fnFill() override;
    void fnTick(float dt) override;

private:
    void fnGameNameSetting(const std::string& name, bool countdown);

    // Null without a countdown.
    Label* countdown_ = nullptr;
    float secondsLeft_ = 0.f;
};

}  // namespace shoalkin
