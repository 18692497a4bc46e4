#pragma once

// What the roulette button opens while no spin is due: it names the stage that earns the next one,
// and leads to the puzzle.

#include "game/ui/popup/PictureNotice.h"

namespace shoalkin {

class GamePopupAquaRoulette final : public PictureNotice {
public:
    // For a gauge that has counted so many clears.
    static int nextSpinStage(int rouletteCount);

    void fnInit() override;

private:
    void onOk() override { CBOkBtn(); }
    void CBOkBtn();
};

}  // namespace shoalkin
