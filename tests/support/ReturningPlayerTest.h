// The whole game, for a player who has been here before today, has finished the tutorial and has seen the aquarium's
// guides, so that nothing comes up unasked.
#pragma once

#include "desktop/host/StandInHost.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "tests/support/GameTest.h"

namespace shoalkin {

class ReturningPlayerTest : public GameTest {
protected:
    ReturningPlayerTest() {
        for (const char* key : {"UserFirstSetting", "Terms", "Google", "Sound", "BGM", "Notice", "guide07", "guide11",
                                "guide18", "guide19"}) {
            store().setBool(key, true);
        }
        for (const auto& [key, value] : {std::pair{"Tutorial", 10000},
                                         {"AquariumTheme", 1},
                                         {"CoinCount", 500},
                                         {"JewelryCount", 27},
                                         {"HeartCount", 5},
                                         {"AttenceGift", 1},
                                         {"FIrstPackageShowCount", 2}}) {
            store().setInt(key, value);
        }
        store().setInt("LastLoginDay", clock().localNow().tm_mday);
        // With no copy in the cloud, the game would make the first one and say so.
        standIn().savedGame = "(Version_1";
    }

    // Before the launch.
    void setClears(int count) { store().setString("GameClearData", "0@" + std::to_string(count) + "@0@0@0"); }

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
