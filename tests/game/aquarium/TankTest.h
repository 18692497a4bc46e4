// The whole game on the aquarium screen, with stand-ins for the HUD, the tutorial (finished), the guides and the popups
// that the tank opens. No fish turns hungry unless a test allows it. Places are in the floor's space.
#pragma once

#include "engine/widgets/Button.h"
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/fish/FishBody.h"
#include "game/aquarium/fish/FishSwim.h"
#include "game/aquarium/tank/TankFloor.h"
#include "game/core/data/GameData.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Makers.h"
#include "tests/support/FakeScreens.h"
#include "tests/support/ReturningPlayerTest.h"
#include "tools/playtest/driver/TankStock.h"

namespace shoalkin {

// Nothing runs until enter() is called, so a test can prepare stored data first. The helpers ask
// for the tank on each call and so follow it through a theme change or a restart.
class TankTest : public ReturningPlayerTest {
protected:
    static constexpr int kDarter = 4;
    static constexpr int kGiftFish = 13;
    static constexpr int kWhale = 101;
    static constexpr int kPlant = 1;
    static constexpr auto kSold = eAQUARIUM_COLOR_KIND_AD;
    static constexpr auto kPlain = eAQUARIUM_COLOR_KIND_01;
    static constexpr auto kMedium = eAQUARIUM_FISH_SIZE_KIND_M;

    void enter() {
        launch();
        connectSingleton<TutorialPort, FakeTutorial>();
        connectSingleton<GuidePort, FakeGuides>();
        registerHud<AquariumHud, FakeAquariumHud>();
        for (const int number : {5, 6, 7, 20, 22, 36, 37, 41})
            registerPopup<BlankPopup>(static_cast<ePOPUP_NUMBER>(number));
        waitForState(eGAME_STATE_AQUARIUM);
        runState().setFeedAction(true);
        wait(1);
        sounds().forget();
    }

    void reenter() {
        quit();
        enter();
    }

    void changeTheme(eAQUARIUM_THEME theme) {
        userData().fnAuariumThemeChange(theme);
        gameRoot().fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_CHANGE);
        // The game is already in the aquarium state here, so waiting for that alone could return
        // at once. Seeing the reload first proves that the change has begun.
        waitForState(eGAME_STATE_AQUARIUM_RELOAD);
        waitForState(eGAME_STATE_AQUARIUM);
    }

    static Aquarium& tank() { return *runState().getAquarium(); }
    static Node& floor() { return *tank().floor().node(); }
    static FakeTutorial& lesson() { return singleton<FakeTutorial>(); }
    static tagAQUARIUMFISHDATA& fishKind(int kind) { return *gameData().fnFindAquariumFishDataAtKind(kind); }
    static tagAQUARIUMDECODATA& decoKind(int kind) { return *gameData().fnFindAquariumDecoDataAtKind(kind); }

    static bool buyFish(int kind = kDarter) {
        return tank().fnFishLoading(&fishKind(kind), kSold, kMedium, eWHERE_ADD_CREATURE_BUY);
    }
    static bool buyDeco(int kind = kPlant, eAQUARIUM_COLOR_KIND color = kPlain) {
        return tank().fnDecoLoading(&decoKind(kind), color, {}, eWHERE_ADD_CREATURE_BUY);
    }
    static FishBase& lastFish() { return *tank().getFishs().back(); }
    static DecoBase& deco(std::size_t index) { return *tank().getDecos().at(index); }

    // A recorded fish that faces right and stays put until something sets it going.
    static FishBase& restingFish(Vec2 place, int kind = kDarter, eAQUARIUM_FISH_SIZE_KIND size = kMedium) {
        // The fish is recorded in the player's data before it is loaded, because loading with
        // eWHERE_ADD_CREATURE_LOAD stands for a fish that is already owned.
        fishKind(kind).fnAddFish(kSold, size, userData().getAquariumTheme(), 1);
        if (!tank().fnFishLoading(&fishKind(kind), kSold, size, eWHERE_ADD_CREATURE_LOAD))
            throw playtest::Failure("no fish");
        FishBase& fish = lastFish();
        // The order matters: the actions are stopped first, then a half-done turn is completed so
        // that the flip value is settled before it is read.
        fish.stopAllActions();
        fish.body().finishTurn();
        if (fish.body().getFlipValue() < 0.f) fish.body().flipAtOnce();
        fish.setPosition(place);
        // The swim keeps a glide point of its own, so it has to be moved along with the fish.
        fish.swim().setGlidePoint(place);
        return fish;
    }

    // Unlike restingFish(), this adds no record to the decoration's data, so a test that needs
    // ownership has to add it.
    static DecoBase& standingDeco(int kind, Vec2 place) {
        if (!tank().fnDecoLoading(&decoKind(kind), kPlain, place, eWHERE_ADD_CREATURE_LOAD))
            throw playtest::Failure("no deco");
        return *tank().getDecos().back();
    }

    // Goes through the scene like a real finger, so whatever lies on top at that place gets the
    // tap.
    void tapFloor(Vec2 place) { tap(floor().toWorld(place)); }
    int played(const std::string& sound) { return sounds().count("sound/" + sound); }
    int shown(std::string_view picture) const {
        return static_cast<int>(playtest::NodeQuery::picture(picture).matches(scene()).size());
    }

private:
    // An empty popup is enough for tests that ask just which popup numbers are open.
    struct BlankPopup : GamePopupBase {};
};

// Compares the axes separately, so the tolerance spans a square: with 1, a point off by 1 on both
// axes still matches.
inline auto isNear(Vec2 point, float tolerance = 1.f) {
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(point.x, tolerance)),
                          testing::Field("y", &Vec2::y, testing::FloatNear(point.y, tolerance)));
}

}  // namespace shoalkin
