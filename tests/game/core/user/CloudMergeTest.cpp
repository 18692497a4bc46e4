// What the sign-in at start-up does when the cloud holds no copy. The scenarios play the cases with a copy.
#include "game/core/user/GameUserData.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

class CloudMergeTest : public ReturningPlayerTest {
protected:
    // The copy is emptied here because the tests launch themselves, and the first launch may
    // already ask for it.
    CloudMergeTest() { standIn().savedGame.clear(); }
};

// Both launches find no copy. With Tutorial at 0 the exchange still ends as done but uploads
// nothing, and at 10000 the same start makes the upload.
TEST_F(CloudMergeTest, TheFirstCopyIsMadeOnceTheTutorialIsFinished) {
    store().setInt("Tutorial", 0);
    launchToAquarium();
    EXPECT_EQ(standIn().savedGame, "");
    EXPECT_EQ(runState().getCloudDataKind(), eCLOUD_DATA_KIND_DONE);

    quit();
    store().setInt("Tutorial", 10000);
    launchToAquarium();
    EXPECT_THAT(standIn().savedGame, testing::StartsWith("(Version_1(GameClearData_0@0@"));
}

TEST_F(CloudMergeTest, ALateEmptyAnswerDoesNotRestartAFirstLaunch) {
    constexpr int kAnswerSeconds = 20;
    store().load({});
    // The answer is due after 20 seconds of frames, so a wait of 19 leaves the exchange in its
    // first-load state.
    standIn().script.replies[StandInHost::Request::CloudLoad].frames = kAnswerSeconds * kFramesPerSecond;
    launch();
    wait(kAnswerSeconds - 1);
    ASSERT_EQ(runState().getCloudDataKind(), eCLOUD_DATA_KIND_FIRST_LOAD);

    // The condition is leaving the aquarium, so a timeout is the success. The two seconds run from
    // 19 to 21 and take in the late answer.
    EXPECT_FALSE(waitUntil([] { return state() != eGAME_STATE_AQUARIUM; }, 2));
    EXPECT_EQ(runState().getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
}

}  // namespace
}  // namespace shoalkin
