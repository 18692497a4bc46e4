// The whole game on the aquarium screen with its real HUD and popups, but stand-ins for the tutorial (finished) and
// the guides, so that a test can put them in any state.
#pragma once

#include <gmock/gmock.h>

#include "game/aquarium/Aquarium.h"
#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/core/data/GameData.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "tests/support/FakeScreens.h"
#include "tests/support/ReturningPlayerTest.h"
#include "tools/playtest/driver/TankStock.h"

namespace shoalkin {

class AquariumScreenTest : public ReturningPlayerTest {
protected:
    static constexpr int kClownfish = 4;
    static constexpr int kSeagrass = 1;
    static constexpr auto kSold = eAQUARIUM_COLOR_KIND_AD;
    static constexpr auto kMedium = eAQUARIUM_FISH_SIZE_KIND_M;
    // Long enough for any popup to have opened or closed.
    static constexpr double kPopupSeconds = 0.7;

    void enter(int clears = 0) {
        setClears(clears);
        launch();
        connectSingleton<TutorialPort, FakeTutorial>();
        connectSingleton<GuidePort, FakeGuides>();
        waitForState(eGAME_STATE_AQUARIUM);
        wait(1.5);
        sounds().forget();
    }

    void TearDown() override {
        if (isLaunched()) {
            EXPECT_THAT(missingAssets(), testing::IsEmpty());
        }
    }

    static Aquarium& tank() { return *runState().getAquarium(); }
    static AquariumHud& hud() { return *uiMgr().getGameAquariumUI(); }
    static FakeTutorial& lesson() { return singleton<FakeTutorial>(); }
    static FakeGuides& guide() { return singleton<FakeGuides>(); }
    static tagAQUARIUMFISHDATA& fishKind(int kind = kClownfish) {
        return *gameData().fnFindAquariumFishDataAtKind(kind);
    }
    static tagAQUARIUMDECODATA& decoKind(int kind = kSeagrass) {
        return *gameData().fnFindAquariumDecoDataAtKind(kind);
    }
    static int coins() { return userData().getCoinCount(); }

    static void setPrice(tagAQUARIUMFISHDATA& fish, int price) {
        for (auto& cell : fish.cells) cell.price = price;
    }

    static std::vector<int> openPopups() { return {popups().openPopups().begin(), popups().openPopups().end()}; }

    // These tap, and then let the popups settle.
    void press(const Node& node) {
        tap(node);
        wait(kPopupSeconds);
    }
    void pressPicture(std::string_view picture) { press(find(playtest::NodeQuery::picture(picture))); }
    void pressCaption(int textId) { press(find(playtest::NodeQuery::text(textOf(textId)))); }

    void closePopups() {
        popups().fnAllClosePopup();
        wait(kPopupSeconds);
    }

    int played(const std::string& sound) { return sounds().count("sound/" + sound); }
};

}  // namespace shoalkin
