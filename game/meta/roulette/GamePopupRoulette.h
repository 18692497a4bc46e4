#pragma once

// The roulette. Each opening allows one spin, which is also the only way out. The prize is drawn and
// paid at the press, so that the spin only shows it and nothing is lost if the game ends meanwhile.
// Whether a spin is due is for the opener to know.

#include "game/core/data/Records.h"
#include "game/meta/roulette/RouletteStage.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupRoulette final : public GamePopupBase {
public:
    void fnInit() override;
    void setVisible(bool visible) override;
    void fnTick(float dt) override;
    void pressOwnButton() override { OKBtn->click(); }

    bool getStartBtnLock() const { return startLocked_; }
    void setStartBtnLock(bool locked) { startLocked_ = locked; }

private:
    void Init_StartBtn();
    void playOpening();
    void playClosing();
    void CBRouletteStart();
    void spinToPrize();
    void CBRouletteRewardShow();
    void Action_Hide_All();
    static void Action_ChangeScene();

    RouletteStage stage_;
    tagROULETTE_DATA prize_;
    int bordersPassed_ = 0;
    bool startLocked_ = false;
};

}  // namespace shoalkin
