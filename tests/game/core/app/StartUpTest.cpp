/*
 * Follows the game from launch to the title or the aquarium and checks what it asks of the host on
 * the way: sign-in, progress display, reminders and resume ads. Tests set the store, language,
 * cloud save or clock before launching, because start-up reads them. Afterwards they look at the
 * game state and at the calls the host has recorded. Those calls pile up, so a test that cares
 * only about later ones clears the list first.
 */
#include "desktop/host/StandInHost.h"
#include "engine/core/Log.h"
#include "game/core/user/GameUserData.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StartUpTest : public ReturningPlayerTest {
protected:
    // Each as "id month-day hour:minute".
    std::vector<std::string> scheduledReminders() {
        std::vector<std::string> reminders;
        for (const auto& call : host().callsTo("fnNotificationSettingJNI")) {
            const std::vector<std::string> texts = call.texts();
            // The fourth text is the time in seconds, turned into local time by the test clock's
            // zone. tm_mon counts from 0, so April is 3 and needs the 1 added below.
            const std::tm time = clock().toLocal(std::stoll(texts[3]));
            reminders.push_back(stringf("%s %d-%d %d:%02d", texts[2].c_str(), time.tm_mon + 1, time.tm_mday,
                                        time.tm_hour, time.tm_min));
        }
        return reminders;
    }
};

TEST_F(StartUpTest, WalksOneStateAFrameToTheTitle) {
    launch();
    std::vector<eGAME_STATE> states;
    // Stepping one frame at a time catches states that last a single frame. The ninth frame shows
    // that the game stays at the title.
    for (int frame = 0; frame < 9; ++frame) {
        frames(1);
        states.push_back(state());
    }
    EXPECT_THAT(states, ElementsAre(eGAME_STATE_GOOGLE_LOGIN, eGAME_STATE_MEMORY_CHECK, eGAME_STATE_SOUND,
                                    eGAME_STATE_DATA_LOADING, eGAME_STATE_AD_LOADING, eGAME_STATE_UI_LOADING,
                                    eGAME_STATE_LOCAL_PUSH, eGAME_STATE_TITLE, eGAME_STATE_TITLE));
    EXPECT_THAT(host().callsTo("fnProgressVisibleJNI").back().texts(), ElementsAre("false"));
    EXPECT_TRUE(runState().getFromTItle());
}

TEST_F(StartUpTest, APlayerWhoSignedOutIsNotSignedInAgain) {
    // Stored before the launch, since sign-in is one of the first start-up states.
    store().setBool("Google", false);
    launchToAquarium();
    EXPECT_THAT(host().callsTo("fnGoogleLogInOutJNI"), IsEmpty());
    EXPECT_FALSE(runState().getGoogleLoginReal());
}

TEST_F(StartUpTest, AKoreanPlayerWaitsAtTheTermsUntilConsentIsGiven) {
    store().setBool("Terms", false);
    setLanguage("ko");
    launch();
    // Start-up otherwise reaches the title within eight frames, so ten seconds without leaving the
    // terms means the game is held there.
    wait(10);
    EXPECT_EQ(state(), eGAME_STATE_TERMS);
    EXPECT_FALSE(store().getBool("Terms"));

    // Moving the state on is enough to let the rest of start-up run.
    gameRoot().fnChangeState(eGAME_STATE_GOOGLE_LOGIN);
    waitForState(eGAME_STATE_TITLE);
}

TEST_F(StartUpTest, AnEmptyCloudDoesNotHoldUpAFirstLaunch) {
    // With neither stored values nor a saved game, this is a player's first launch.
    store().load({});
    standIn().savedGame.clear();
    launch();
    wait(0.2);
    EXPECT_EQ(state(), eGAME_STATE_TITLE);
    EXPECT_EQ(runState().getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
}

TEST_F(StartUpTest, SchedulesAReminderForEachComingNoon) {
    clock().setZone(9 * 3600);
    // One minute before noon, so today's noon still counts and gets id 0. Eight reminders follow,
    // running over the end of March into April.
    clock().setLocal(2025, 3, 28, 11, 59);
    launch();
    waitForState(eGAME_STATE_TITLE);
    EXPECT_THAT(scheduledReminders(), ElementsAre("0 3-28 12:00", "1 3-29 12:00", "2 3-30 12:00", "3 3-31 12:00",
                                                  "4 4-1 12:00", "5 4-2 12:00", "6 4-3 12:00", "7 4-4 12:00"));
    EXPECT_THAT(host().callsTo("fnNotificationCancelJNI").front().texts(), ElementsAre("0"));

    host().calls.clear();
    // The clock now stands at exactly 12:00, which no longer counts as coming. Id 0 drops out and
    // tomorrow keeps id 1, so an id belongs to a number of days ahead and not to a place in the
    // list.
    clock().advance(60);
    gameRoot().fnNotificationSetting();
    EXPECT_EQ(scheduledReminders().front(), "1 3-29 12:00");

    // Cleared again so that the reminders of the previous call are not taken for new ones.
    host().calls.clear();
    userData().fnSetNoticeOnOff(false);
    gameRoot().fnNotificationSetting();
    EXPECT_THAT(scheduledReminders(), IsEmpty());
}

TEST_F(StartUpTest, NoResumeAdFollowsAnAdOrInterruptsTheTutorial) {
    // Ten minutes in the background, the same absence for both cases.
    const auto stayAway = [this] {
        enterBackground();
        clock().advance(600);
        enterForeground();
    };
    launchToAquarium();
    // The flag excuses one return only: coming back to the foreground resets it.
    runState().setADSInAppPuase(true);
    stayAway();
    EXPECT_FALSE(runState().getADSInAppPuase());

    store().setInt("Tutorial", 0);
    // The tutorial value was changed in the store, so the game has to start again to take it up.
    restart();
    waitForState(eGAME_STATE_AQUARIUM);
    stayAway();
    EXPECT_THAT(host().callsTo("fnResumeShowJNI"), IsEmpty());
}

}  // namespace
}  // namespace shoalkin
