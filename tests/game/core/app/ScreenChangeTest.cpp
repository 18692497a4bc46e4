/*
 * Requests changes between the aquarium and the puzzle and checks which screen exists at each
 * moment of the covering animation. A request puts the game in the change-screen state while the
 * cover closes; the swap comes more than 1.25 seconds later, and the cover clears about a second
 * after that. fnViewChangeStateChange brings the swap forward, and fnViewChangeDestroy ends the
 * change together with its cover. Each test starts in the aquarium, where the constructor leaves
 * it.
 */
#include "engine/scene/Sprite.h"
#include "game/aquarium/Aquarium.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameUIMgr.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

class ScreenChangeTest : public ReturningPlayerTest {
protected:
    ScreenChangeTest() { launchToAquarium(); }

    static void request(eGAME_STATE target) { gameRoot().fnViewChangeCreate(target, eCHANGE_SCREEN_CHANGE); }
    // There may be no cover object at all, so the pointer is tested before it is used.
    static bool isCovered() { return runState().getViewChange() && runState().getViewChange()->isVisible(); }
};

TEST_F(ScreenChangeTest, SwapsTheScreensBehindTheCover) {
    request(eGAME_STATE_PUZZLE);
    // A second request during a change is ignored, which the single wave sound shows.
    request(eGAME_STATE_PUZZLE);
    EXPECT_EQ(sounds().count("sound/Wave"), 1);
    wait(1.25);
    EXPECT_EQ(state(), eGAME_STATE_CHANGE_SCREEN);
    EXPECT_NE(uiMgr().getGameAquariumUI(), nullptr);

    // This brings the time to 1.35 seconds, so the swap lies between 1.25 and 1.35. The cover goes
    // in the same way between 2.25 and 2.35.
    wait(0.1);
    EXPECT_EQ(state(), eGAME_STATE_PUZZLE);
    EXPECT_NE(runState().getPuzzlePlay(), nullptr);
    EXPECT_EQ(uiMgr().getGameAquariumUI(), nullptr);
    EXPECT_TRUE(runState().getDisCountAction());
    wait(0.9);
    EXPECT_TRUE(isCovered());
    wait(0.1);
    EXPECT_FALSE(isCovered());
}

TEST_F(ScreenChangeTest, TheBoardStaysUntilItIsHidden) {
    changeToPuzzle();
    // A weak pointer does not keep the board alive, so it shows whether the game still holds it.
    const Weak<Node> board = runState().getPuzzlePlay();
    request(eGAME_STATE_AQUARIUM);
    wait(1.25);
    EXPECT_TRUE(board);
    ASSERT_TRUE(isCovered()) << "the last change's fade-out must not hide this one's cover";
    EXPECT_GT(runState().getViewChange()->opacity(), 250);

    wait(0.1);
    EXPECT_EQ(state(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(runState().getPuzzlePlay(), nullptr);
    EXPECT_EQ(uiMgr().getGamePlayUI(), nullptr);
}

TEST_F(ScreenChangeTest, AChangeOfThemeStraightAfterLaunchRebuildsTheTankBehindTheNewCover) {
    const Weak<Node> oldTank = runState().getAquarium();
    // Finishes the change left over from the launch, swap first and cover second, so that the
    // request below is not ignored.
    gameRoot().fnViewChangeStateChange();
    gameRoot().fnViewChangeDestroy();
    userData().fnAuariumThemeChange(eAQUARIUM_THEME_02);
    request(eGAME_STATE_AQUARIUM);
    wait(1);
    EXPECT_EQ(state(), eGAME_STATE_AQUARIUM_RELOAD);
    EXPECT_TRUE(showsPicture("*title/2.png"));

    waitForState(eGAME_STATE_AQUARIUM);
    // The target is the state the game was already in, yet the old tank is gone and another has
    // taken its place.
    EXPECT_FALSE(oldTank);
    EXPECT_NE(runState().getAquarium(), nullptr);
}

TEST_F(ScreenChangeTest, AChangeCanBeFinishedEarlyAndDoesNotOutliveItsCover) {
    request(eGAME_STATE_PUZZLE);
    wait(0.5);
    // At 0.5 seconds the swap is not yet due; this call makes it happen at once.
    gameRoot().fnViewChangeStateChange();
    EXPECT_EQ(state(), eGAME_STATE_PUZZLE);

    // Accepted straight away, since the earlier change has already made its swap. Destroying the
    // cover before the swap still lands the game in the requested state.
    request(eGAME_STATE_AQUARIUM);
    wait(1);
    EXPECT_EQ(state(), eGAME_STATE_CHANGE_SCREEN);
    gameRoot().fnViewChangeDestroy();
    EXPECT_EQ(state(), eGAME_STATE_AQUARIUM);
}

TEST_F(ScreenChangeTest, AThemeWithoutARecordChangesAtOnce) {
    // No theme has the number 99, so the swap happens inside the request, with no cover and no
    // waiting.
    userData().setAquariumTheme(eAQUARIUM_THEME{99});
    request(eGAME_STATE_PUZZLE);
    EXPECT_EQ(state(), eGAME_STATE_PUZZLE);
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(uiMgr().getGameAquariumUI(), nullptr);
}

TEST_F(ScreenChangeTest, AShakeLastsItsTimeOnceAndEndsAtTheOrigin) {
    gameRoot().startCameraShake();
    wait(0.15);
    EXPECT_NE(gameRoot().rootNode().position(), Vec2{});
    // Asked for at 0.15 seconds, while the first shake is running. A restarted shake would still
    // be moving 0.1 seconds later, but the node is back at the origin.
    gameRoot().startCameraShake();
    wait(0.1);
    EXPECT_EQ(gameRoot().rootNode().position(), Vec2{});
}

}  // namespace
}  // namespace shoalkin
