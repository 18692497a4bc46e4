/*
 * Checks the small notices: the one-button message box, the text popup, picture notices and the
 * lock notice. They are opened through the popup manager, given time to settle, and then judged by
 * the texts and pictures on screen and by the stack of open popups. Opening a notice again is
 * treated differently by kind, so several tests open one twice.
 */
#include "game/ui/Texts.h"
#include "game/ui/popup/PictureNotice.h"
#include "tests/game/ui/PopupFixture.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using NoticesTest = PopupTest;

std::string unlocksAt(int stage) {
    return "Unlocks at stage " + std::to_string(stage);
}

TEST_F(NoticesTest, TheMessageBoxTakesNewTextsWhileOpenAndHasOnlyItsOkButton) {
    popups().fnOneBtnMessagePopupShow("First", "one");
    // The second call reaches the box that is already open and changes its texts; the text popup
    // below keeps its first ones.
    popups().fnOneBtnMessagePopupShow("Second", "two");
    wait(0.6);
    EXPECT_TRUE(showsText("Second") && showsText("two"));
    EXPECT_FALSE(showsPicture("close.png"));
    EXPECT_EQ(find(playtest::NodeQuery::picture("bg_color.png")).opacity(), 127);
    tapText("OK");
    wait(0.3);
    EXPECT_THAT(stack(), IsEmpty());
    // This OK button makes no button sound, unlike the text popup's buttons.
    EXPECT_EQ(sounds().count("sound/Button"), 0);
}

TEST_F(NoticesTest, TheTextPopupKeepsItsFirstTextsAndClosesOnlyAfterTheTutorial) {
    popups().fnGamePopupTextPopup("First", "one");
    popups().fnGamePopupTextPopup("Second", "two");
    wait(0.6);
    EXPECT_TRUE(showsText("First") && showsText("one"));

    lesson().step = eTUTORIAL_NUM_STEP_02;
    // During the tutorial OK is refused and number 13 stays on the stack. Of the two taps in this
    // test, one makes a button sound.
    tapText("OK");
    EXPECT_THAT(stack(), ElementsAre(13));
    lesson().step = eTUTORIAL_NUM_FINISH;
    tapPicture("close.png");
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_EQ(sounds().count("sound/Button"), 1);
}

TEST_F(NoticesTest, APictureNoticeHasBubblesUnlessTheDeviceIsSlow) {
    struct Offer : PictureNotice {
        void fnInit() override {
            buildNotice({.title = text_id::kGetIt,
                         .picture = "present_03.png",
                         .message = text_id::kItemNotUsable,
                         .caption = text_id::kBuy,
                         .price = "95"});
            addPictureCaption("00:30:00");
        }
    };
    // Takes the place of whatever popup the fixture had registered under this number.
    registerPopup<Offer>(ePOPUP_NUMBER_COIN);
    for (const bool lowSpec : {false, true}) {
        // Set before opening, because the choice for or against bubbles shows in the notice as it
        // is built.
        userData().fnLowSpecificationOnOff(lowSpec);
        openAll({ePOPUP_NUMBER_COIN});
        EXPECT_TRUE(showsText("95") && showsText("00:30:00"));
        EXPECT_EQ(showsPicture("bubble.png"), !lowSpec);
        tapText("Buy");
        wait(0.3);
        EXPECT_FALSE(popups().fnPopupOpenCheck());
    }
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(NoticesTest, TheLockNoticeCountsAsAPopupAndIsNotRestartedByTheSameTouch) {
    popups().fnOpenLimitPopup(eLIMIT_TAG_BOOSTER_1);
    wait(1.0);
    // The notice is asked for again after 1.0 second but is still gone by 1.5 seconds from the
    // first call. A restart would have kept it on screen well past that.
    popups().fnOpenLimitPopup(eLIMIT_TAG_BOOSTER_1);
    wait(0.4);
    EXPECT_TRUE(showsText(unlocksAt(gameData().unlockLevel(Feature::Booster1))));
    EXPECT_TRUE(popups().fnPopupOpenCheck());
    wait(0.1);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
}

TEST_F(NoticesTest, AnotherLockNoticeReplacesTheOneOnScreen) {
    const std::pair<eLIMIT_TAG, std::string> cases[] = {
        {eLIMIT_TAG_INGAME_ITEM_2, unlocksAt(gameData().unlockLevel(Feature::Item2))},
        {eLIMIT_TAG_ADS_BOOSTER, unlocksAt(gameData().unlockLevel(Feature::Booster3) + 1)},
        {eLIMIT_TAG_ITEM_NOT_USABLE, textOf(text_id::kItemNotUsable)},
    };
    for (const auto& [tag, text] : cases) {
        popups().fnOpenLimitPopup(tag);
        // 0.3 seconds is much shorter than a notice stays up, so the earlier one can only have
        // gone because the new one replaced it. The single child confirms that they do not stack.
        wait(0.3);
        EXPECT_TRUE(showsText(text)) << text;
        EXPECT_EQ(popups().children().size(), 1u);
    }
}

}  // namespace
}  // namespace shoalkin
