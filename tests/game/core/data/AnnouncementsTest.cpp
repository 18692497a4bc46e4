/*
 * Moves the test clock through the calendar to check when an event runs, which fish is the fish of
 * the week and when its tab shows a red dot. Dates in the tables are local dates. Current event
 * information has to be set again after the clock moves, and a dot that was seen stays off across
 * a relaunch until the week changes. A last test covers the news version.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

using AnnouncementsTest = DataTest;

TEST_F(AnnouncementsTest, AnEventRunsByTheLocalCalendarUntilItsLastSecond) {
    clock.setZone(9 * 3600);
    table("event", "index,StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay\n1,2025,5,1,2025,5,3\n");
    const auto runs = [] { return !gameData().fnGetCurrentEventInfo().empty(); };

    clock.setLocal(2025, 4, 30, 23, 59, 59);
    EXPECT_FALSE(runs());
    // Lands on midnight of 1 May, the first second of the event.
    clock.advance(1);
    EXPECT_TRUE(runs());
    clock.setLocal(2025, 5, 3, 23, 59, 58);
    EXPECT_TRUE(runs());
    // The end is exclusive: 23:59:58 is still inside and 23:59:59 is not.
    clock.advance(1);
    EXPECT_FALSE(runs());
}

TEST_F(AnnouncementsTest, TheFishOfTheWeekChangesOnMondayAndLightsItsTabOnce) {
    table("aquarium_fish", "kind\n4\n5\n");
    table("aquarium_creature_event",
          "Event_Year,Event_Mon,Event_Day,Creature_Type,CreatureNumber\n2025,12,29,1,4\n2026,1,5,1,5\n2026,1,12,2,5\n");
    const auto fishOfTheWeek = [this](int januaryDay) {
        clock.setLocal(2026, 1, januaryDay, 23, 30);
        // Picks the event for the clock's date; the check below compares fish with that pick. A
        // result of 0 means that no fish matches.
        gameData().fnSetCurrentEventInfo();
        for (const tagAQUARIUMFISHDATA* candidate : gameData().allFish()) {
            if (gameData().fnCurrentEventCheck(candidate)) return candidate->kind;
        }
        return 0;
    };

    // 1 January belongs to the week that began on Monday 29 December, so the week has to reach
    // across the year's end.
    EXPECT_EQ(fishOfTheWeek(1), 4);
    EXPECT_TRUE(userData().getCreatureShopEventTapRedDot());
    userData().fnCreatureShopEventTapRedDotUpdate();
    relaunch();
    EXPECT_EQ(fishOfTheWeek(4), 4);
    EXPECT_FALSE(userData().getCreatureShopEventTapRedDot());

    EXPECT_EQ(fishOfTheWeek(5), 5);
    EXPECT_TRUE(userData().getCreatureShopEventTapRedDot());
    // The row for this week names number 5, which is a fish kind, but its type is 2.
    EXPECT_EQ(fishOfTheWeek(12), 0) << "not a fish event";
    EXPECT_EQ(fishOfTheWeek(19), 0);
}

TEST_F(AnnouncementsTest, ANewPlayerHasSeenTheHighestNewsVersion) {
    table("news", "type,version\n1,3\n2,7\n4,5\n");
    EXPECT_EQ(gameData().fnGetNewsData().size(), 3u);
    // The highest version stands in the middle row, so taking the last row would give 5.
    EXPECT_EQ(userData().getNewsVersion(), 7);
}

}  // namespace
}  // namespace shoalkin
