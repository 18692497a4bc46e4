/*
 * Checks the prize wheel from its arithmetic up to the whole popup. The first two tests call the
 * spin and invitation functions directly. The others replace the roulette table, arrive, open the
 * popup and press spin, then follow the payment, the turning and the closing. The prize is stored
 * at the press, so the stored counters can be read before the wheel stops.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "game/meta/roulette/GamePopupAquaRoulette.h"
#include "game/meta/roulette/RouletteSpin.h"
#include "tests/game/meta/MetaTest.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;

constexpr const char* kHeader = "index,rewardtype,rewardvalue,percent,isTime,Scale,reward_img";

TEST(RouletteSpinTest, TurnsThreeTimesAndOnToTheSector) {
    // Three turns less the present heading, plus 45 degrees for each sector after the first, plus
    // the offset: 1080 - 22 + 0 + 10 = 1068. At 240 degrees a second that takes 4.45 seconds.
    // Sector 8 gives 1080 - 22 + 315 + 35 = 1408.
    const RouletteSpin shortest = RouletteSpin::toSector(22.f, 1, 10);
    EXPECT_FLOAT_EQ(shortest.degrees, 1068.f);
    EXPECT_FLOAT_EQ(shortest.seconds, 4.45f);
    const RouletteSpin longest = RouletteSpin::toSector(22.f, 8, 35);
    EXPECT_FLOAT_EQ(longest.degrees, 1408.f);
    EXPECT_NEAR(longest.seconds, 5.87f, 0.01f);
}

TEST(RouletteInvitationTest, NamesTheStageOfTheNextSpin) {
    // The pairs stand on both sides of a step: 2 and 3, 7 and 8, 27 and 28. From 28 the stage
    // named is 41, and 37 still gives the same.
    for (const auto& [count, stage] :
         {std::pair{0, 6}, {2, 6}, {3, 11}, {7, 11}, {8, 16}, {27, 31}, {28, 41}, {37, 41}}) {
        EXPECT_EQ(GamePopupAquaRoulette::nextSpinStage(count), stage) << count;
    }
}

class RouletteTest : public MetaTest {
protected:
    // Three clears make the first spin due. A test that needs none due overwrites this before
    // arriving.
    RouletteTest() { store().setInt("RouletteCount", 3); }

    void spinFor(const std::string& onlyRow) {
        // A single row with all of the percentage leaves the draw one outcome, so the test knows
        // the prize in advance.
        table("roulette", {kHeader, onlyRow});
        arrive();
        open(ePOPUP_NUMBER_ROULETTE);
        tapNamed("spin");
    }
};

TEST_F(RouletteTest, PaysAtThePressStopsWithThePrizeUnderTheArrowAndClosesItself) {
    spinFor("7,9,30,100,0,1,eff_ico_jewel.png");
    // The player starts with 27 jewels, and the row's 30 are stored before the wheel has turned.
    EXPECT_EQ(store().getInt("JewelryCount"), 57);
    EXPECT_EQ(store().getInt("RouletteClearCount"), 1);

    // Neither the back key nor a touch outside may start a second spin or close the popup, during
    // the turn or after it. Seven seconds outlast the longest spin of about 5.87.
    pressBack();
    tap({20, 400});
    wait(7);
    pressBack();
    EXPECT_EQ(store().getInt("RouletteClearCount"), 1);
    EXPECT_GT(sounds().count("sound/roulette_hitch"), 15);
    const float heading = std::fmod(find(Query::picture("rotating_plate.png")).rotation(), 360.f);
    // Row 7 begins six sectors of 45 degrees on, and the stop lies 10 to 35 degrees into it, so
    // the heading is between 280 and 305.
    EXPECT_GE(heading, 6 * 45.f + 10.f);
    EXPECT_LE(heading, 6 * 45.f + 35.f);
    const Vec2 prize = find(Query::picture("eff_ico_jewel.png")).worldPosition();
    EXPECT_LT(prize.distanceTo(find(Query::picture("rotating_arrow.png")).worldPosition()), 95.f);

    ASSERT_TRUE(waitUntil([] { return !popups().fnPopupOpenCheck(); }, 4));
    wait(3);
    // The total is still 57 after the popup has gone, so closing does not pay the prize again.
    EXPECT_EQ(userData().getJewelryCnt(), 57);
    EXPECT_FALSE(runState().getIsGetJew());
}

TEST_F(RouletteTest, EachKindOfPrizeRaisesItsOwnCounter) {
    store().setBool("isDoneBoosterItemTuto_3", true);
    for (const int type : {1, 3, 4, 5, 6, 7, 8, 42}) {
        // Each value is ten more than its type, so a counter tells which type fed it: 16 to 18
        // come from types 6 to 8, and 13 to 15 from types 3 to 5.
        spinFor(stringf("1,%d,%d,100,0,1,eff_ico_jewel.png", type, 10 + type));
    }
    EXPECT_THAT(supplies(), ElementsAre(16, 17, 18, 13, 14, 15));
    EXPECT_EQ(store().getInt("event_coin"), 11);
    // None of these types touches the jewels. Type 42 raises none of the counters checked here,
    // yet its spin is counted among the eight.
    EXPECT_EQ(store().getInt("JewelryCount"), 27);
    EXPECT_EQ(store().getInt("RouletteClearCount"), 8);

    spinFor("1,2,1800,100,1,1,eff_ico_heart.png");
    EXPECT_TRUE(showsText("30 M"));
    EXPECT_NEAR(userData().fnGet_FreeHeartTimer(), 1813, 1);
}

TEST_F(RouletteTest, ADrawWithoutARowLeavesTheWheelIdle) {
    // A spin is due, so it is the empty table alone that makes the press do nothing, not even
    // click.
    table("roulette", {kHeader});
    arrive();
    open(ePOPUP_NUMBER_ROULETTE);
    tapNamed("spin");
    EXPECT_EQ(sounds().count("sound/Button"), 0);
    EXPECT_EQ(store().getInt("RouletteClearCount"), 0);
}

TEST_F(RouletteTest, TheBackKeySpinsOnceTheWheelHasLanded) {
    arrive();
    popups().fnGamePopupRoulette();
    // The popup is still on its way in, so the key is ignored. It works as the spin button after
    // 0.9 seconds.
    pressBack();
    EXPECT_EQ(store().getInt("RouletteClearCount"), 0);
    wait(0.9);
    pressBack();
    EXPECT_EQ(store().getInt("RouletteClearCount"), 1);
    wait(1);
    EXPECT_EQ(popups().find(ePOPUP_NUMBER_ROULETTE)->getOKBtn()->scale(), 0.f);
}

TEST_F(RouletteTest, TheEventCoinShortageSpinsWithNoSpinDueAndARunningEventFollows) {
    // One clear is short of the three for the first spin, so the spin below is owed to the coin
    // shortage alone.
    store().setInt("RouletteCount", 1);
    table("event", {"index,StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventType", "4,2025,3,1,2025,3,31,1"});
    arrive();
    open(ePOPUP_NUMBER_OPTION);
    popups().fnGamePopupLackOfEventCoin(
        {.deco = gameData().fnFindAquariumDecoDataAtKind(2), .color = eAQUARIUM_COLOR_KIND_AD});
    wait(1);
    tapText("To the Wheel");
    // Going to the wheel has closed both the shortage popup and the options beneath it.
    EXPECT_THAT(popups().openPopups(), ElementsAre(ePOPUP_NUMBER_ROULETTE));

    wait(1.5);
    tapNamed("spin");
    // The limit covers the turn and the wheel's own closing, after which the event announces
    // itself.
    ASSERT_TRUE(waitUntil([] { return top() == ePOPUP_NUMBER_EVENT_INFO; }, 12));
    EXPECT_EQ(store().getInt("CurrentEventIndex"), 4);
    wait(1);
    tap(*popups().find(ePOPUP_NUMBER_EVENT_INFO)->getOKBtn());
    EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);
}

}  // namespace
}  // namespace shoalkin
