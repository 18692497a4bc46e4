/*
 * Plays a level until its moves run out and follows the ways on from there: playing on for an ad
 * or for jewels, declining, retrying or giving up. The order is fixed, since a level must be
 * entered and run out before the offer can be pressed. The jewel and heart balances afterwards
 * show what was charged. A gift streak puts a warning between declining the offer and leaving the
 * level, and the shop has to lead back to the popup that sent the player there.
 */
#include "game/board/BoardBuilder.h"
#include "game/puzzle_screen/rules/PlayOnOffer.h"
#include "tests/game/puzzle_screen/LevelScreenTest.h"

namespace shoalkin {
namespace {

class PlayOnTest : public LevelScreenTest {
protected:
    PlayOnTest() { store().setInt("JewelryCount", 50); }

    // The ad and the jewels must end alike: no popup left, five moves on the counter and the play
    // action flag down again.
    void expectPlayGoesOn() {
        wait(2);
        settle();
        EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);
        EXPECT_EQ(board().getMoveCount(), 5);
        EXPECT_FALSE(gameRoot().getIsGame_PlayAction());
    }

    static int specials(ENUM_SPECIAL_BLOCK_TYPE kind) { return board().getBlockCount(BLOCK_TYPE_NONE, kind); }

    void declineWithAStreak() {
        enterLevel();
        // Without a streak, closing the offer leads straight to the start popup. With one, the
        // gift warning comes in between.
        userData().Add_PresentStack(2);
        runOutOfMoves();
        pressPicture("close.png");
        ASSERT_EQ(top(), ePOPUP_NUMBER_PRESENT_FAIL);
        EXPECT_TRUE(showsPicture("ico_present_02.png"));
    }
};

TEST(PlayOnRowTest, TheThirdOrLastRowServesEveryOfferThatHasNone) {
    const std::vector<tagReplayData> table{{1, 10}, {2, 20}, {3, 30}, {4, 40}};
    // Count 4 has a row of its own here and still gets the third row's 30, as does 0, which has
    // none. With a table of two rows the fallback is the last one, 20.
    for (const auto& [loseCount, price] : {std::pair{1, 10}, {2, 20}, {3, 30}, {4, 30}, {0, 30}}) {
        EXPECT_EQ(PlayOnOffer::rowFor(table, loseCount)->jewelry, price) << loseCount;
    }
    EXPECT_EQ(PlayOnOffer::rowFor(std::span(table).first(2), 3)->jewelry, 20);
    EXPECT_EQ(PlayOnOffer::rowFor({}, 1), nullptr);
}

TEST_F(PlayOnTest, TheAdWorksOnceAndEachPaidOfferCostsAndGivesMore) {
    enterLevel();
    runOutOfMoves();
    pressPicture("ad_btn.png");
    expectPlayGoesOn();
    EXPECT_EQ(storedJewels(), 50);

    runOutOfMoves();
    EXPECT_FALSE(withAdButton());
    press("Play On");
    expectPlayGoesOn();
    EXPECT_EQ(storedJewels(), 30);

    runOutOfMoves();
    const int bombs = specials(SPECIAL_BLOCK_TYPE_BOOM);
    press("Play On");
    expectPlayGoesOn();
    EXPECT_EQ(storedJewels(), 0);
    EXPECT_EQ(specials(SPECIAL_BLOCK_TYPE_BOOM), bombs + 1);

    // The 50 jewels went on 20 and then 30, so an offer at 40 cannot be paid and opens the shop
    // instead.
    runOutOfMoves();
    EXPECT_TRUE(showsText("40"));
    press("Play On");
    ASSERT_EQ(top(), ePOPUP_NUMBER_IN_APP_SHOP);
    closeShop();
    pressPicture("close.png");
    EXPECT_EQ(top(), ePOPUP_NUMBER_START_INFO);
    EXPECT_TRUE(showsText("Retry"));
    EXPECT_EQ(storedJewels(), 0);
    EXPECT_EQ(hearts(), 4);

    pressPicture("close.png");
    waitForState(eGAME_STATE_AQUARIUM);
}

TEST_F(PlayOnTest, ABoardThatWasLeftWithoutAMoveIsShuffled) {
    enterLevel();
    runOutOfMoves();
    EXPECT_EQ(sounds().count("sound/Fail Bubbles"), 1);
    // Neighbours differ by 1 along x and by 2 along y, modulo 5, so equal colours lie a knight's
    // move apart or further. No single swap can then line up three, which the next line confirms
    // before the offer is taken.
    for (Cell cell : kAllCells) board().context().builder.MakeBlockSprite(cell, 1 + (cell.x + 2 * cell.y) % 5);
    ASSERT_THAT(playtest::legalMoves(board().state()), testing::IsEmpty());

    pressPicture("ad_btn.png");
    expectPlayGoesOn();
    EXPECT_THAT(playtest::legalMoves(board().state()), testing::Not(testing::IsEmpty()));
}

TEST_F(PlayOnTest, WorksWithoutMissionsOnThePopup) {
    useReplayRows("1,20,1@1@1\r\n");
    enterLevel();
    runOutOfMoves();
    const int bombs = specials(SPECIAL_BLOCK_TYPE_BOOM);
    const int rainbows = specials(SPECIAL_BLOCK_TYPE_EQUAL);
    popups().fnPopupDestroy();
    // The offer is built a second time after the mission list was emptied, so it has to lay itself
    // out with no mission to show.
    hud().setting_MissionInfo({});
    popups().fnGamePopupFail(1);
    wait(0.6);

    press("Play On", 1);
    expectPlayGoesOn();
    EXPECT_EQ(specials(SPECIAL_BLOCK_TYPE_BOOM), bombs + 2);
    EXPECT_EQ(specials(SPECIAL_BLOCK_TYPE_EQUAL), rainbows + 1);
}

TEST_F(PlayOnTest, AnEmptyTableLeavesOnlyTheAd) {
    useReplayRows("");
    enterLevel();
    runOutOfMoves();
    // With no row there is no price, so the pay button must be hidden rather than offer something
    // that cannot be charged.
    EXPECT_FALSE(popups().find(ePOPUP_NUMBER_FAIL)->getOKBtn()->isVisible());
    pressPicture("ad_btn.png");
    expectPlayGoesOn();
}

TEST_F(PlayOnTest, TheGiftWarningLeadsBackToTheOfferOrPlaysOnItself) {
    declineWithAStreak();
    pressPicture("close.png");
    ASSERT_EQ(top(), ePOPUP_NUMBER_FAIL);
    // The offer is declined a second time, which brings the warning back; its own button then buys
    // the same offer for 20 and leaves the streak at 2.
    pressPicture("close.png");
    press("Play On");
    expectPlayGoesOn();
    EXPECT_EQ(storedJewels(), 30);
    EXPECT_EQ(userData().getPresentStack(), 2);
}

TEST_F(PlayOnTest, JewelsFromTheShopBuyTheOfferThatSentThePlayerThere) {
    store().setInt("JewelryCount", 0);
    declineWithAStreak();
    press("Play On");
    takeHundredJewels();
    ASSERT_EQ(top(), ePOPUP_NUMBER_PRESENT_FAIL);
    press("Play On");
    expectPlayGoesOn();
    EXPECT_EQ(storedJewels(), 80);
}

TEST_F(PlayOnTest, ARetryWithoutHeartsOrJewelsLeadsThroughTheShopAndBack) {
    store().setInt("HeartCount", 1);
    enterLevel();
    runOutOfMoves();
    pressPicture("close.png");
    press("Retry", 1);
    press("Refill");
    takeHundredJewels();
    ASSERT_THAT(popups().openPopups(), testing::ElementsAre(ePOPUP_NUMBER_START_INFO));

    press("Retry", 1);
    press("Refill");
    wait(0.5);
    press("Retry", 1);
    waitForPopup(ePOPUP_NUMBER_MISSION_INFO);
    EXPECT_EQ(hearts(), 4);
    // 50 jewels and 100 from the shop, less 95 for the refill, leave 55. The refill gives five
    // hearts and the retry takes one.
    EXPECT_EQ(storedJewels(), 55);
}

TEST_F(PlayOnTest, DecliningAgainWhileTheGiftWarningClosesLeavesTheOfferOnShow) {
    declineWithAStreak();
    popups().fnClosePopup(ePOPUP_NUMBER_PRESENT_FAIL);
    // The back key arrives while the warning is still closing and must not decline the offer
    // beneath it.
    popups().fnBackKey();
    wait(1);
    press("Play On", 1);
    expectPlayGoesOn();
}

TEST_F(PlayOnTest, GivingUpAtTheGiftWarningEndsTheStreak) {
    declineWithAStreak();
    press("Give Up");
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(store().getInt("PresentStack"), 0);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
}

}  // namespace
}  // namespace shoalkin
