/*
 * Checks the tables behind prices and rewards: shop, lesson levels, replay offers, experience,
 * chest coins, games, the attendance calendar and the roulette wheel. Each test writes small
 * tables and then asks gameData(), which reads a table when it is first needed and also has an
 * answer when there is none. Wheel results depend on the spin count and the lessons finished, so
 * those are set between rounds of spins.
 */
#include <map>

#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

class RewardTablesTest : public DataTest {
protected:
    // How often each sector comes up; 0 stands for no result.
    static std::map<int, int> spin(int times) {
        std::map<int, int> hits;
        while (times-- > 0) {
            const tagROULETTE_DATA* sector = gameData().fnRouletteRandonRewardInfo();
            // The wheel may give null; no sector in these tables has index 0, so the key is free
            // for it.
            ++hits[sector ? sector->index : 0];
        }
        return hits;
    }

    void calendarOf(int days) {
        std::string text = "day\n";
        // Days count from 0, so a calendar of 42 days ends with day 41.
        for (int day = 0; day < days; ++day) text += std::to_string(day) + '\n';
        table("Attendance", text);
        // Drops a calendar that was already read, so that a test can build a second one.
        GameData::fnClassDestroy();
    }
};

using testing::Key;

TEST_F(RewardTablesTest, ReadsTheShopInSortOrderAndKeepsTheFirstOfARepeatedKey) {
    table("InAppShop", "Index,SortIndex,TitleColor,Items\n7,2,1@2@3,5@4@3@2@1\n8,1,-1,-1\n9,2,-1,-1\n");
    table("TutoLevelData", "Type,Level\n4,14\n4,99\n");
    table("RePlayGameData", "losecount,jewelry,items\n1,9,-1\n2,15,1@2@3@4\n");

    // Products 7 and 9 share sort index 2. The first row keeps the place, and product 9 cannot be
    // found even by its own index.
    EXPECT_THAT(gameData().shopProducts(), ElementsAre(Key(1), Key(2)));
    EXPECT_EQ(gameData().fnGetShopDataAtIndex(9), nullptr);
    // Five items are given and the remaining places are filled with 0.
    EXPECT_THAT(gameData().fnGetShopDataAtIndex(7)->Items, ElementsAre(5, 4, 3, 2, 1, 0, 0, 0));
    EXPECT_EQ(gameData().fnGetShopDataAtIndex(7)->TitleColor, rgb(1, 2, 3));
    EXPECT_EQ(gameData().fnGetShopDataAtIndex(8)->TitleColor, kBlack);
    EXPECT_EQ(gameData().unlockLevel(boosterFeature(1)), 14);
    // A feature without a row gets a level that is out of reach.
    EXPECT_GT(gameData().unlockLevel(Feature::Present), 1'000'000);
    // An offer has exactly three items: -1 leaves them at 0, and a fourth in the row is cut off.
    EXPECT_THAT(gameData().replayOffers().at(0).items, ElementsAre(0, 0, 0));
    EXPECT_THAT(gameData().replayOffers().at(1).items, ElementsAre(1, 2, 3));
}

TEST_F(RewardTablesTest, ExperienceFallsInBandsWhateverTheOrderOfTheRows) {
    EXPECT_EQ(gameData().fnCurrentLevel(500), 1);
    table("Level_Table", "level,exp\n3,150\n1,0\n2,50\n");
    // A level starts at its own experience value, so 49 is level 1 and 50 is level 2. Values below
    // the first band give level 1 and values above the last stay at level 3.
    for (const auto& [experience, level] : std::map<int, int>{{-5, 1}, {49, 1}, {50, 2}, {149, 2}, {9000, 3}}) {
        EXPECT_EQ(gameData().fnCurrentLevel(experience), level) << experience;
    }
}

TEST_F(RewardTablesTest, TheChestsAdPaysByProgressWithoutAnEarlierLookup) {
    EXPECT_EQ(gameData().fnTreasureBoxRewardADSCoinVlew(), 150);

    table("PuzzleGameInfo", "index,limitPuzzle,limitlevel\n0,999,0\n2,0,500\n3,-1,0\n");
    table("puzzle_clear_coin", "stagemin,stagemax,counvalue\n0,40,35\n41,50,50\n51,60,120\n");
    // 45 clears lie in the band from 41 to 50, and 51 begins the next one. 61 is past the last
    // band and pays the same 150 as having no table.
    for (const auto& [clears, coins] : std::map<int, int>{{40, 150}, {45, 340}, {51, 600}, {61, 150}}) {
        setClears(clears);
        EXPECT_EQ(gameData().fnTreasureBoxRewardADSCoinVlew(), coins) << clears;
    }
}

TEST_F(RewardTablesTest, OnlyGamesInUseAreFoundByNumber) {
    table("PuzzleGameInfo", "index,sortindex,use_game,limitPuzzle\n0,1,1,999\n2,2,0,3#0\n");
    store.setBool("PuzzleOpenCheck_0", true);
    EXPECT_TRUE(gameData().fnFindPuzzleGameInfoAtIndex(kPuzzle)->opened);
    EXPECT_EQ(gameData().fnFindPuzzleGameInfoAtSortIndex(2), nullptr);
    // Game 2 is not in use and cannot be found by its sort index, yet it is still given as the
    // next game.
    EXPECT_EQ(gameData().fnFindPuzzleGameNextGame(kPuzzle)->index, 2);
}

TEST_F(RewardTablesTest, TheCalendarGivesADaysWeekAndPastItsEndTheLastFiveWeeks) {
    calendarOf(42);
    // Day 9 falls in the week of days 7 to 13.
    const auto week = gameData().fnGetAttendaceData(9);
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.front()->day, 7);
    // Past the end the last 35 days are given: 42 - 35 = 7 is the first of them.
    const auto repeated = gameData().fnGetAttendaceData(400);
    ASSERT_EQ(repeated.size(), 35u);
    EXPECT_EQ(repeated.front()->day, 7);

    // With 28 days there are not 35 to repeat, so the first day past the end gets nothing.
    calendarOf(28);
    EXPECT_THAT(gameData().fnGetAttendaceData(28), IsEmpty());
}

TEST_F(RewardTablesTest, ADaysRewardKindDecidesWhichTableItsCreatureIsIn) {
    // Number 5 exists in all three tables, so only the reward kind can tell them apart: 2 is a
    // fish, 3 a decoration, 4 a theme decoration.
    table("aquarium_fish", "kind\n5\n");
    table("aquarium_deco", "Kind\n5\n");
    table("aquarium_theme_deco", "index\n5\n");
    table("Attendance", "day,RewardKind,fishkind,fishcolor,fishsize\n0,2,5,3,2\n1,3,5,3,2\n2,4,5,3,2\n");
    const auto week = gameData().fnGetAttendaceData(0);
    EXPECT_EQ(week[0]->fish, &fish(5));
    EXPECT_EQ(week[0]->size, kMedium);
    EXPECT_EQ(week[1]->fish, nullptr);
    EXPECT_EQ(week[1]->deco, &deco(5));
    EXPECT_EQ(week[1]->color, kAd);
    EXPECT_EQ(week[2]->themeDeco, gameData().fnFInddThemeFixingDecoAtIndex(5));
}

TEST_F(RewardTablesTest, TheWheelWithholdsBoostersUntilTheyHaveBeenTaught) {
    table("roulette", "index,percent\n1,1\n2,3\n3,6\n6,10\n");
    // Spinning does not move the spin count itself, so all fifty count as the first spin.
    EXPECT_THAT(spin(50), ElementsAre(Key(2))) << "the first spin is fixed";

    userData().setRouletteCount(3);
    // Sector 3 is missing because its booster's lesson is not finished.
    EXPECT_THAT(spin(500), ElementsAre(Key(1), Key(2), Key(6)));

    userData().finishLesson(Feature::Booster3);
    std::map<int, int> hits = spin(10'000);
    // The percent column is a running total: 1, 3, 6 and 10 give the sectors 1, 2, 3 and 4 parts
    // in 10. The tolerance of 200 is about four standard deviations for the largest share, so
    // chance rarely fails the test.
    for (const auto& [sector, share] : std::map<int, int>{{1, 1000}, {2, 2000}, {3, 3000}, {6, 4000}}) {
        EXPECT_NEAR(hits[sector], share, 200) << sector;
    }
}

TEST_F(RewardTablesTest, AnUnusableWheelStillAnswers) {
    userData().setRouletteCount(3);
    EXPECT_THAT(spin(1), ElementsAre(Key(0)));

    table("roulette", "index,percent,rewardtype,rewardvalue\n4,50,3,1\n3,100,4,2\n");
    // Sector 3 is withheld from a player without the lesson, which leaves sector 4 for every spin.
    // Its value can still be looked up, and a reward type without a row gives 0.
    EXPECT_THAT(spin(3), ElementsAre(Key(4)));
    EXPECT_EQ(gameData().Get_RouletteValue(eROULETTE_REWARD_TYPE_BOOSTER_2), 2);
    EXPECT_EQ(gameData().Get_RouletteValue(eROULETTE_REWARD_TYPE_FREE_HEART), 0);
}

}  // namespace
}  // namespace shoalkin
