/*
 * Switches options while the game is running on the aquarium screen and watches the playing loops,
 * the calls to the host and the stored settings. Some options act at once, while a sign-out
 * changes only what the next launch will do.
 */
#include "game/core/user/GameUserData.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

class OptionsTest : public ReturningPlayerTest {
protected:
    OptionsTest() { launchToAquarium(); }

    // Only the latest call counts, as each change reports the state anew. One must have been made
    // already, or back() has nothing to return.
    bool adsAreAudible() { return host().callsTo("fnADMobSoundControllJNI").back().texts().at(0) == "true"; }
};

TEST_F(OptionsTest, AdsAreAudibleOnlyWhileBothSoundAndMusicAreOn) {
    userData().fnSetBGMOnOff(false, true);
    EXPECT_THAT(sounds().loops(), testing::IsEmpty());
    EXPECT_FALSE(adsAreAudible());

    userData().fnSetBGMOnOff(true, false);
    EXPECT_EQ(sounds().count("sound/BGM_play"), 1);
    EXPECT_TRUE(adsAreAudible());

    userData().fnSetSoundOnOff(false);
    // Music is on again here, so the silence after the restart comes from the stored sound switch
    // alone.
    restart();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_FALSE(adsAreAudible());
}

TEST_F(OptionsTest, TheNoticeSwitchCancelsAndSchedulesReminders) {
    // Calls made during the launch are dropped, so the check that nothing was scheduled speaks for
    // the switch alone.
    host().calls.clear();
    userData().fnSetNoticeOnOff(false);
    EXPECT_FALSE(host().callsTo("fnNotificationCancelJNI").empty());
    EXPECT_TRUE(host().callsTo("fnNotificationSettingJNI").empty());

    userData().fnSetNoticeOnOff(true);
    EXPECT_FALSE(host().callsTo("fnNotificationSettingJNI").empty());
}

TEST_F(OptionsTest, ASignOutCountsFromTheNextLaunchUnlessItComesDuringAStage) {
    userData().setGoogleLogin(false);
    EXPECT_FALSE(store().getBool("Google"));
    // The store has changed, but this run still wants the sign-in.
    EXPECT_TRUE(userData().wantsSignIn());

    userData().setGoogleLogin(true);
    // Only the state is set, no stage is started. The sign-out is ignored in it, so Google stays
    // on in the store.
    runState().seteGameState(eGAME_STATE_PUZZLE);
    userData().setGoogleLogin(false);
    runState().seteGameState(eGAME_STATE_AQUARIUM);
    EXPECT_TRUE(store().getBool("Google"));
}

}  // namespace
}  // namespace shoalkin
