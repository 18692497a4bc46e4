// The whole game, for a player who has been here before today, has finished the tutorial and is shown no
// guide, so that nothing comes up unasked.
#pragma once

#include "desktop/host/StandInHost.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/driver/ReturningPlayer.h"

namespace shoalkin {

class ReturningPlayerTest : public GameTest {
protected:
    ReturningPlayerTest() { playtest::makeReturningPlayer(*this); }

    // Before the launch.
    void setClears(int count) { playtest::storeClears(*this, count); }

    static eGAME_STATE state() { return runState().geteGameState(); }

    void waitForState(eGAME_STATE wanted) {
        if (!waitUntil([wanted] { return state() == wanted; }))
            throw playtest::Failure("the game stays in state " + std::to_string(state()));
    }

    void launchToAquarium() {
        launch();
        waitForState(eGAME_STATE_AQUARIUM);
    }

    // As the start button does. The board has just been built when this returns.
    void changeToPuzzle() {
        gameRoot().fnViewChangeCreate(eGAME_STATE_PUZZLE, eCHANGE_SCREEN_CHANGE);
        waitForState(eGAME_STATE_PUZZLE);
    }
};

}  // namespace shoalkin
