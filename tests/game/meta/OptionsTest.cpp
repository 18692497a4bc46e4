/*
 * Drives the options popup, the language list and the service panel by tapping on the running
 * game. Each test arrives, opens a popup, taps by name or caption, then compares the screen with
 * the store or with the calls the host received. Values put in the store before arriving set the
 * starting state, while frame counts and waits decide what may be visible.
 */
#include "engine/widgets/Button.h"
#include "game/core/host/HostCallbacks.h"
#include "tests/game/meta/MetaTest.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;

class OptionsTest : public MetaTest {
protected:
    // A language counts as marked when its button's picture is tinted, whatever the tint. The
    // reference cast throws if the node is not a button, so a wrong name cannot pass as unmarked.
    bool isMarked(const char* language) {
        return dynamic_cast<Button&>(find(Query::name(language))).normalImage().color() != kWhite;
    }
};

TEST_F(OptionsTest, EachSwitchIsStoredAndShownAtOnce) {
    struct Switch {
        const char* button;
        const char* key;
        const char* onIcon;
        const char* offIcon;
    };
    // The first tap on every switch is expected to turn it off, so this one has to begin on.
    store().setBool("LowSpecification", true);
    arrive();
    open(ePOPUP_NUMBER_OPTION);
    for (const Switch& each : {Switch{"music", "BGM", "icon_05.png", "icon_06.png"},
                               {"effects", "Sound", "icon_07.png", "icon_08.png"},
                               {"notices", "Notice", "option_ico_2.png", "option_ico_2_2.png"},
                               {"power-saving", "LowSpecification", "option_ico_3.png", "option_ico_3_3.png"}}) {
        for (const bool on : {false, true}) {
            tapNamed(each.button);
            EXPECT_EQ(store().getBool(each.key), on) << each.key;
            EXPECT_EQ(showsPicture(each.onIcon), on) << each.key;
            EXPECT_EQ(showsPicture(each.offIcon), !on) << each.key;
        }
    }
    // All but the press that turned the effects back on.
    EXPECT_EQ(sounds().count("sound/Button"), 7);
}

TEST_F(OptionsTest, TheServiceRowsFollowTheHostSixTicksAfterItsAnswer) {
    arrive();
    standIn().savedGame.clear();
    open(ePOPUP_NUMBER_OPTION);
    tapNamed("sign-in");
    wait(0.5);
    tapNamed("achievements");
    tapNamed("leaderboard");
    EXPECT_EQ(called("fnAchievementShow") + called("fnLeaderboardShow"), 0);

    tapNamed("sign-in");
    ASSERT_TRUE(waitUntil([] { return runState().getGoogleLoginReal(); }));
    // The answer's own frame had the first tick.
    frames(4);
    // One tick in the answer's frame and four here make five, and the row still has its old
    // caption. The sixth changes it.
    EXPECT_TRUE(showsText("Sign In"));
    frames(1);
    EXPECT_TRUE(showsText("Sign Out"));

    tapNamed("achievements");
    tapNamed("leaderboard");
    tapNamed("contact");
    for (const char* method : {"fnAchievementShow", "fnLeaderboardShow", "getContactUsJNI"})
        EXPECT_EQ(called(method), 1);
}

TEST_F(OptionsTest, TheLanguageListMarksTheCurrentOneAndReturnsToTheOptions) {
    // Spanish is in the list and gets the mark. German is not, so no row stands for it and English
    // is not marked in its place.
    for (const auto& [language, marksSpanish] : {std::pair{"es", true}, {"de", false}}) {
        store().setString("Language", language);
        arrive();
        open(ePOPUP_NUMBER_OPTION);
        tapNamed("language");
        // The exact match also shows that the options popup has left while the list is open, and
        // comes back once the list closes.
        EXPECT_THAT(popups().openPopups(), ElementsAre(ePOPUP_NUMBER_LANGUAGE_CHANGE));
        wait(1);
        EXPECT_EQ(isMarked("es"), marksSpanish);
        EXPECT_FALSE(isMarked("en"));
        EXPECT_FALSE(showsNamed("de"));
        tapPicture("close.png");
        EXPECT_THAT(popups().openPopups(), ElementsAre(ePOPUP_NUMBER_OPTION));
    }
}

TEST_F(OptionsTest, TheServicePanelGoesByTheSignInAtStartUpAndAsksBeforeUsingTheCloud) {
    arrive();
    // Signing out after arrival leaves the caption at "Sign Out", because the panel goes by the
    // earlier state. The sign-in below restores the real one before the cloud is used.
    AppActivity_fnGoogleSignOut();
    open(ePOPUP_NUMBER_GOOGLE_PLAY);
    EXPECT_TRUE(showsText("Sign Out"));
    AppActivity_fnGoogleSignIn();

    tapText("Load");
    wait(1);
    EXPECT_TRUE(showsText("Load Game"));
    tapText("Cancel");
    wait(1);
    tapText("Save");
    wait(1);
    // Load was cancelled and Save is still waiting for its answer, so the host must have heard
    // nothing. Only the OK sends the one save.
    EXPECT_EQ(called("fnSaveGameDataJNI"), 0);
    tapText("OK");
    EXPECT_EQ(called("fnSaveGameDataJNI"), 1);
    EXPECT_EQ(called("fnLoadGameDataJNI"), 0);
}

}  // namespace
}  // namespace shoalkin
