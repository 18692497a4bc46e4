// The UI layer on its own: real managers, tables and player state on the aquarium screen, with stand-ins for the tank,
// the HUDs, the tutorial (finished) and the guides. Nothing ticks the managers or routes the back key but the test.
#pragma once

#include <utility>

#include "game/core/data/GameData.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Makers.h"
#include "game/ui/UiWiring.h"
#include "tests/support/FakeScreens.h"
#include "tests/support/GameTest.h"

namespace shoalkin {

class UiTest : public EngineTest {
protected:
    UiTest() {
        connectSingleton<RunState, RunState>();
        connectSingleton<GameRoot, FakeRoot>();
        connectSingleton<TankAccess, FakeTank>();
        connectSingleton<TutorialPort, FakeTutorial>();
        connectSingleton<GuidePort, FakeGuides>();
        connectSingleton<SoundOptions, SoundOn>();
        connectSingleton<DataHost, NoHost>();
        connectSingleton<PlayerProgress, GameUserData>();
        wireUi();
        registerHud<AquariumHud, FakeAquariumHud>();
        registerHud<PuzzleHud, FakePuzzleHud>();
        registerHud<OptionPanel, FakeOptionPanel>();

        store().setInt(kTutorialStepKey, eTUTORIAL_NUM_FINISH);
        runState().seteGameState(eGAME_STATE_AQUARIUM);
        // These load the language, the player and the sprite sheets.
        gameData();
        userData();
        uiMgr();
        popups();
    }

    static FakeTank& tank() { return singleton<FakeTank>(); }
    static FakeTutorial& lesson() { return singleton<FakeTutorial>(); }
    static FakeGuides& guide() { return singleton<FakeGuides>(); }
    // What the stand-ins have noted since this was last asked.
    static std::vector<std::string> takeCalls() { return std::exchange(singleton<CallLog>(), {}); }

private:
    struct SoundOn final : SoundOptions {
        bool effectsOn() override { return true; }
        bool musicOn() override { return true; }
    };

    struct NoHost final : DataHost {
        std::string fnCurrentCountry() override { return "US"; }
        void fnAchievementUnLock(const std::string&) override {}
    };
};

}  // namespace shoalkin
