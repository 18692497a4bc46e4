/*
 * Fills small creature and achievement tables and checks how steps are grouped, how progress is
 * counted and which achievements reach the games service. Progress is counted from creatures
 * placed and stored, levels cleared and the feeding time saved, so the tests set those up and then
 * ask. The step reached is kept in the store and survives a relaunch.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

class AchievementsTest : public DataTest {
protected:
    AchievementsTest() {
        table("aquarium_fish", "kind\n4\n5\n");
        table("aquarium_deco", "Kind\n1\n2\n");
        // The two kinds alternate on purpose: conditions 10 and 20 must end up as two steps of one
        // achievement, and 4 and 5 as two steps of the other.
        table("aquarium_achievement", "kind,condition\n4,10\n3,4\n4,20\n3,5\n");
        table("achievement",
              "Kind,SubKind,Condition,ID\n3,0,2,shoal\n3,0,1,first\n4,5,1,five\n5,0,2,garden\n6,2,2,two\n");
    }

    static int progress(eACHIEVEMENT_TYPE kind) { return gameData().fnGatAchievementCount(kind); }
};

TEST_F(AchievementsTest, StepsAreGroupedByKindAndTheStepReachedLasts) {
    const auto achievements = gameData().fnGetAchievementData();
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[0]->kind, eACHIEVEMENT_TYPE_CLEAR);
    EXPECT_EQ(achievements[0]->currentStep()->condition, 10);
    achievements[0]->advanceStep();

    relaunch();
    // Reading twice must not add the steps twice; if it did, a step would be left after 20 instead
    // of null.
    gameData().fnAchievementRead();
    gameData().fnAchievementRead();
    tagACHIEVEMENTDATA& clears = *gameData().fnGetAchievementData()[0];
    EXPECT_EQ(clears.currentStep()->condition, 20);
    clears.advanceStep();
    EXPECT_EQ(clears.currentStep(), nullptr);
}

TEST_F(AchievementsTest, ProgressCountsWhatIsPlacedAndWhatIsStored) {
    fish(4).fnAddFish(kAd, kSmall, kReef, 2);
    fish(4).addToInventory(kAd, kLarge, 1);
    fish(4).addToInventory(kPlain, kMedium, 1);
    fish(5).addToInventory(kAd, kMedium, 1);
    deco(1).fnAddDeco(kAd, kForest, {});
    deco(2).addToInventory(kPlain, 2);
    setClears(12);
    userData().fnLastFoodTimerSave();

    // Two placed fish and three stored ones, whatever their colour or size. Decorations add up
    // likewise: one placed and two stored.
    EXPECT_EQ(progress(eACHIEVEMENT_TYPE_FISH), 5);
    EXPECT_EQ(progress(eACHIEVEMENT_TYPE_DECO), 3);
    EXPECT_EQ(progress(eACHIEVEMENT_TYPE_CLEAR), 12);
    EXPECT_EQ(progress(eACHIEVEMENT_TYPE_TREASURE_BOX), 0);
    EXPECT_EQ(progress(eACHIEVEMENT_TYPE_FEED), 1);
    // This achievement's conditions are fish kinds, and only sizes owned in the ad colour count.
    // Kind 4 has small and large, which gives 2; kind 5 has medium, which gives 1; past the last
    // step it is 0.
    for (const int sizesOfTheStepsFish : {2, 1, 0}) {
        EXPECT_EQ(progress(eACHIEVEMENT_TYPE_AD_FISH_SET), sizesOfTheStepsFish);
        gameData().fnGetAchievementData()[1]->advanceStep();
    }
}

TEST_F(AchievementsTest, TheGamesServiceHearsOfEachAchievementOnce) {
    const auto reportAll = [] {
        // Emptied before each round, so a round lists only what it unlocked itself.
        neighbours().unlocked.clear();
        for (int kind = 0; kind <= 7; ++kind)
            gameData().fnMarketAchievementUnlock(static_cast<eMARKET_ACHIEVEMENT_KIND>(kind));
        return neighbours().unlocked;
    };
    // Names achievements the service already has, separated by #. Thus first is not reported
    // although two fish exceed its condition of 1, and an unknown name does no harm.
    gameData().fnMarketAchievementSetting("unknown#first");
    fish(4).fnAddFish(kAd, kSmall, kReef, 2);
    deco(1).addToInventory(kAd, 1);
    deco(2).addToInventory(kAd, 1);
    EXPECT_THAT(reportAll(), ElementsAre("shoal", "garden"));

    fish(5).addToInventory(kPlain, kLarge, 1);
    // One of decoration 2 is stored and one placed, which together meet the condition of 2.
    deco(2).fnAddDeco(kPlain, kReef, {});
    EXPECT_THAT(reportAll(), ElementsAre("five", "two"));
}

}  // namespace
}  // namespace shoalkin
