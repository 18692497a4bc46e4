#include "desktop/host/StandInHost.h"
#include "engine/actions/Actions.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/GuidePort.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

class CloudReloadTest : public ReturningPlayerTest {
protected:
    // The copy has 41 clears against 40 here, so it is just ahead. Its 1234 coins show later
    // whether it was taken over.
    CloudReloadTest() {
        setClears(40);
        standIn().savedGame = "(Version_1(GameClearData_0@41@0@0@0(Coin_1234";
        launchToAquarium();
    }

    static GameJniHelper& bridge() { return GameJniHelper::getShareGameJniHelper(); }

    // As the options popup's switch does.
    void signOutAndIn() {
        // The frame between the two calls lets the game see the player signed out before signing
        // in again.
        bridge().fnGoogleLoginOutAndLoadCloud(false);
        frames(1);
        bridge().fnGoogleLoginOutAndLoadCloud(true);
    }

    bool comesToShow(std::string_view text) {
        return waitUntil([&] { return showsText(text); }, 1);
    }
};

TEST_F(CloudReloadTest, SigningInTakesOverACopyThatIsAheadFiveFramesAfterItsText) {
    signOutAndIn();
    ASSERT_TRUE(waitUntil([] { return runState().getCloudLoadingDelayTime() > 0; }));
    // The frame in which the delay first shows is the first of the five. Three more still belong
    // to the aquarium, and the next one starts the loading.
    frames(3);
    EXPECT_EQ(state(), eGAME_STATE_AQUARIUM);
    frames(1);
    EXPECT_EQ(state(), eGAME_STATE_DATA_LOADING);

    waitForState(eGAME_STATE_TITLE);
    EXPECT_EQ(uiMgr().getGameAquariumUI(), nullptr);
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_TRUE(comesToShow("Your saved progress*"));
    EXPECT_EQ(userData().getCoinCount(), 1234);
}

TEST_F(CloudReloadTest, SigningInSparesProgressThatIsNewerThanTheCopy) {
    // One clear more than the copy's 41, so signing in must leave the local progress and its coins
    // alone.
    userData().fnSetGameClearCountUpdate(eGAME_NAME_PUZZLE, 42);
    signOutAndIn();
    wait(1);
    EXPECT_TRUE(runState().getGoogleLoginReal());
    EXPECT_EQ(state(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(store().getInt("CoinCount"), 500);
}

TEST_F(CloudReloadTest, AReloadDuringALevelLeavesNothingOfIt) {
    changeToPuzzle();
    wait(1);
    bridge().fnCloudLoadStart();
    waitForState(eGAME_STATE_TITLE);
    // Both pointers must be cleared by the time of the title, before a new aquarium is built.
    EXPECT_EQ(runState().getPuzzlePlay(), nullptr);
    EXPECT_EQ(uiMgr().getGamePlayUI(), nullptr);
    EXPECT_EQ(sounds().plays.back().path, "sound/BGM.ogg");
    waitForState(eGAME_STATE_AQUARIUM);
}

TEST_F(CloudReloadTest, AReloadCallsOffAScreenChange) {
    gameRoot().fnViewChangeCreate(eGAME_STATE_PUZZLE, eCHANGE_SCREEN_CHANGE);
    // Comes while the change to the puzzle is under way. Two seconds later the title must be
    // showing, not the puzzle.
    bridge().fnCloudLoadStart();
    wait(2);
    EXPECT_EQ(state(), eGAME_STATE_TITLE);
}

TEST_F(CloudReloadTest, AReloadCallsOffWhateverWaitsToOpen) {
    bool opened = false;
    for (const int tag : {kDelayedAttendanceTag, kDelayedStarterOfferTag, kDelayedReviewTag})
        gameRoot().rootNode().run(after(1.f, [&] { opened = true; }), tag);
    bridge().fnCloudLoadStart();
    // Longer than the one-second delay, so an action that survived the reload would have run by
    // now.
    wait(2);
    EXPECT_FALSE(opened);
}

TEST_F(CloudReloadTest, AReloadEndsAGuide) {
    store().setBool("guide00", false);
    guides().fnGuideSetting(eGUIDE_KIND_00);
    wait(0.5);
    // Without a guide that is really running, the checks after the reload would prove nothing.
    ASSERT_EQ(guides().getGuideIndex(), eGUIDE_KIND_00);
    bridge().fnCloudLoadStart();
    waitForState(eGAME_STATE_TITLE);
    EXPECT_EQ(guides().getGuideIndex(), eGUIDE_KIND_NONE);
    EXPECT_FALSE(showsNamed("TutorialFish"));
    waitForState(eGAME_STATE_AQUARIUM);
    // The guide must not start again on its own once the aquarium is back.
    EXPECT_FALSE(guides().getAction());
}

TEST_F(CloudReloadTest, TellsThePlayerOfASave) {
    bridge().fnCloudSave();
    EXPECT_TRUE(comesToShow("*has been saved."));
}

TEST_F(CloudReloadTest, TellsThePlayerOfAFailedSave) {
    // The scripted reply has to be in place before the request is made.
    standIn().script.replies[StandInHost::Request::CloudSave] = {HostReply::Outcome::Fail};
    bridge().fnCloudSave();
    EXPECT_TRUE(comesToShow("*could not be saved*"));
}

TEST_F(CloudReloadTest, TellsThePlayerOfAFailedLoad) {
    standIn().script.replies[StandInHost::Request::CloudLoad] = {HostReply::Outcome::Fail};
    bridge().fnCloudLoadStart();
    EXPECT_TRUE(comesToShow("*could not be loaded*"));
    EXPECT_EQ(state(), eGAME_STATE_AQUARIUM);
}

}  // namespace
}  // namespace shoalkin
