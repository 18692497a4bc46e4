#pragma once

// The two popups of the tank's treasure chest: the offer to open it by watching a video, and the coins
// that it held. The tank never sets its chest out, so no screen opens them.

#include "game/aquarium_screen/notices/TallNotice.h"

namespace shoalkin {

class GamePopupTreasureBox final : public GamePopupBase {
public:
    void fnInit() override;
    void fnCompleteWatchRewardADS() override;

private:
    void fnADSBtn();
    void CBCloseBtn();
};

class GamePopupTreasureBoxResult final : public TallNotice {
public:
    void fnInit() override;
    void fnFill() override;

private:
    void fnUpDate(int coins);

    Label* amount_ = nullptr;
};

}  // namespace shoalkin
