/*
 * Plays the attendance gift with a small table of days. The gift is granted and stored as the
 * popup opens, and closing it only sets off the pictures' flight and then brings the buttons back.
 * Tests either let a launch open the popup or ask for a chosen day through openOnDay, and check
 * the store, the pictures and the call made to the host at the end.
 */
#include "tests/game/meta/MetaTest.h"

namespace shoalkin {
namespace {

using testing::Contains;
using testing::ElementsAre;

class AttendanceTest : public MetaTest {
protected:
    AttendanceTest() {
        // Day 5 is left out on purpose and day 6 is the last. In fish and decoration rows the last
        // columns choose kind, color and size: 4,3,2 is fish 4 in the AD color and size M.
        table("Attendance",
              {"day,RewardKind,coin,Item,Items,fishkind,fishcolor,fishsize", "0,1,50,0,-1,0,0,0", "1,2,0,0,-1,4,3,2",
               "2,11,7,0,0@0@1@0@2@0,0,0,0", "3,3,0,0,-1,2,3,0", "4,4,0,0,-1,1,0,0", "6,7,0,3,-1,0,0,0"});
        // A gift needs at least ten clears.
        setClears(10);
    }

    void openOnDay(int day) {
        arrive();
        userData().setAttenceGift(day);
        popups().fnGamePopupAttendance();
        wait(2);
    }
};

TEST_F(AttendanceTest, PaysAsItOpensAndAnyTapCollectsOnce) {
    store().setInt("AttenceGift", 0);
    arrive();
    ASSERT_EQ(top(), ePOPUP_NUMBER_ATTENDANCE);
    // 27 + 50 = 77 is stored before any tap, so quitting now would lose nothing.
    EXPECT_EQ(store().getInt("JewelryCount"), 77);
    EXPECT_EQ(store().getInt("AttenceGift"), 1);

    tap({20, 400});
    EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);
    EXPECT_TRUE(hudButtonsHidden());
    // The second tap falls into the flight and must not collect again, hence the same 77 further
    // down.
    tap({640, 400});
    // The two waits enclose the host call between 2.45 and 2.6 seconds after the second tap. A
    // change to the flight's timing will show here first.
    wait(2.45);
    EXPECT_EQ(called("getAdIdJNI"), 0);
    wait(0.15);
    EXPECT_EQ(called("getAdIdJNI"), 1);
    EXPECT_EQ(userData().getJewelryCnt(), 77);
    wait(3);
    EXPECT_EQ(called("getAdIdJNI"), 1);
}

TEST_F(AttendanceTest, AFishGoesToTheInventoryAndTheHudComesBackThoughNothingFlies) {
    // A day later the second row is due, the fish of day 1.
    clock().advance(24 * 3600);
    launchToAquarium();
    wait(2);
    ASSERT_EQ(top(), ePOPUP_NUMBER_ATTENDANCE);
    EXPECT_THAT(host().callsTo("fnFirebaseLogJNI").back().texts(), Contains("4_3_2_1"));

    pressBack();
    wait(3.2);
    // The play button answers only if the hidden buttons have come back, though a fish sends no
    // picture flying.
    tapPicture("play.png");
    EXPECT_EQ(top(), ePOPUP_NUMBER_START_INFO);

    // Another launch proves that the fish was stored and not just held in memory.
    arrive();
    const auto* fish = gameData().fnFindAquariumFishDataAtKind(4);
    EXPECT_EQ(fish->cell(eAQUARIUM_COLOR_KIND_AD, eAQUARIUM_FISH_SIZE_KIND_M)->inventory, 1);
}

TEST_F(AttendanceTest, ABundleIsStoredByKindAndFliesItemsFirst) {
    store().setBool("Review", true);
    openOnDay(2);
    // The list's order is not the store's: its third figure goes to item 1 and its fifth to
    // booster 2. The 7 jewels of the same row make 27 + 7 = 34.
    EXPECT_THAT(supplies(), ElementsAre(1, 0, 0, 0, 2, 0));
    EXPECT_EQ(store().getInt("JewelryCount"), 34);

    tapPicture("day_long_bg.png");
    wait(1.2);
    EXPECT_EQ(find(Query::picture("eff_ico_item_01.png")).position(), Vec2(710, 255));
    EXPECT_EQ(find(Query::picture("eff_ico_bomb_01.png")).position(), Vec2(640, 395));
    EXPECT_EQ(find(Query::picture("eff_ico_jewel.png")).position(), Vec2(570, 255));
    wait(4);
    EXPECT_FALSE(showsPicture("eff_ico_*"));
    EXPECT_EQ(called("getAdIdJNI"), 0);
}

TEST_F(AttendanceTest, GivesDecorationsAndThemeDecorations) {
    openOnDay(3);
    openOnDay(4);
    EXPECT_EQ(gameData().fnFindAquariumDecoDataAtKind(2)->cell(eAQUARIUM_COLOR_KIND_AD)->inventory, 1);
    EXPECT_TRUE(store().getBool("themefixingdeco_1"));
    // The theme decoration is owned, but its sprite stays hidden.
    EXPECT_FALSE(gameData().fnFInddThemeFixingDecoAtIndex(1)->sprite->isVisible());
}

TEST_F(AttendanceTest, ADayWithoutARowGivesNothingAndStillCloses) {
    // No row means no reward, and the popup must still open and close, or the buttons would stay
    // hidden.
    openOnDay(5);
    pressBack();
    wait(2);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    EXPECT_FALSE(hudButtonsHidden());
    EXPECT_EQ(store().getInt("JewelryCount"), 27);
}

TEST_F(AttendanceTest, OnTheLastDayAllOthersAreTakenAndNoneIsMarked) {
    openOnDay(6);
    EXPECT_THAT(supplies(), ElementsAre(0, 0, 0, 0, 0, 3));
    // Days 0 to 4 have rows and are over, which makes five. The last day has neither the usual
    // frame nor the mark for today.
    EXPECT_EQ(countOf(Query::picture("day_bg_off.png")), 5);
    EXPECT_FALSE(showsPicture("day_bg.png"));
    EXPECT_FALSE(showsPicture("ico_today.png"));
    // A taken bundle shows its jewels alone.
    EXPECT_FALSE(showsPicture("eff_ico_item_01_off.png"));
}

}  // namespace
}  // namespace shoalkin
