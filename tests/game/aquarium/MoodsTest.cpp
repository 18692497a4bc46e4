/*
 * Tests the moods of the fish: hunger, love, sleep, wishes, excitement and fright. A mood is
 * either set off through fnEMotionListSetting() or left to come up by itself as time and distance
 * allow. The tests then count the fish in a motion with countIn() and the pictures shown, and
 * check that the mood also ends.
 */
#include "game/aquarium/fish/FishHaste.h"
#include "game/aquarium/fish/FishMoods.h"
#include "game/aquarium/fish/FishRuns.h"
#include "game/aquarium/fish/Wishes.h"
#include "tests/game/aquarium/TankTest.h"

namespace shoalkin {
namespace {

struct MoodsTest : TankTest {
    static int countIn(eFISH_MOTION motion) {
        return static_cast<int>(std::ranges::count(tank().getFishs(), motion, &FishBase::getMotion));
    }
};

TEST_F(MoodsTest, AnEmptyTankOutlastsEveryTimer) {
    enter();
    wait(100);
    // With no fish to choose from, each mood has to pass without effect.
    for (int mood = eMOTION_LIST_NONE; mood <= eMOTION_LIST_OPEN_INFO; ++mood) {
        tank().fnEMotionListSetting(static_cast<eMOTION_LIST>(mood));
    }
    EXPECT_EQ(tank().fnFishCount(), 0);
}

TEST_F(MoodsTest, OneFishAsksForFoodOnceAVisitAndNotSoonAfterAFeeding) {
    enter();
    restingFish({400.f, 400.f});
    restingFish({900.f, 400.f});
    // Saving the time of a feeding makes it recent, so nobody may be hungry a second later.
    userData().fnLastFoodTimerSave();
    runState().setFeedAction(false);
    wait(1);
    EXPECT_EQ(countIn(eFISH_MOTION_HUNGRY), 0);

    ASSERT_TRUE(waitUntil([&] { return userData().fnFoodBtnTimer() < 600; }));
    // With the feed timer below 600, this jump takes it past its end in one go.
    clock().advance(600);
    wait(4.9);
    EXPECT_EQ(countIn(eFISH_MOTION_HUNGRY), 1);
    EXPECT_EQ(shown("food.png"), 1);
    wait(0.8);
    // The request shows at 4.9 seconds and is gone by 5.7.
    EXPECT_EQ(countIn(eFISH_MOTION_HUNGRY), 0);
    EXPECT_EQ(shown("b3.png"), 0);
}

TEST_F(MoodsTest, OnlyNeighboursOfOneKindAndTwoSizesFallInLove) {
    enter();
    restingFish({400.f, 400.f});
    restingFish({450.f, 400.f});
    restingFish({400.f, 350.f}, kGiftFish);
    // The others are close but differ in kind or share their size. The small one fits, but at 100
    // units from the nearest it is just too far away.
    FishBase& suitor = restingFish({300.f, 400.f}, kDarter, eAQUARIUM_FISH_SIZE_KIND_S);
    wait(0.5);
    EXPECT_EQ(shown("heart.png"), 0);

    // One unit nearer makes it 99, and both partners show a heart.
    suitor.setPositionX(301.f);
    wait(0.45);
    EXPECT_EQ(shown("heart.png"), 2);
    suitor.setPositionX(200.f);
    wait(2);
    EXPECT_EQ(shown("heart.png") + countIn(eFISH_MOTION_LOVE), 0);
}

TEST_F(MoodsTest, AFishNapsWithItsEyeShutAndWakesWithAStart) {
    enter();
    FishBase& fish = restingFish({700.f, 400.f});
    restingFish({300.f, 400.f}, kWhale);
    tank().fnEMotionListSetting(eMOTION_LIST_SLEEP);
    fish.swim().setMoveTime(1.f);
    fish.fnMove();
    wait(6.5);
    EXPECT_EQ(fish.getActionState(), eFISH_ACTION_STATE_SLEEP);
    EXPECT_FLOAT_EQ(fish.body().eye()->scaleY(), 0.2f);
    // The nap is still on at 6.5 seconds, the start shows at 7.1, and by 8.8 the fish swims
    // without a mood.
    wait(0.6);
    EXPECT_EQ(shown("ballon/3.png"), 1);
    EXPECT_EQ(fish.body().eye()->scaleY(), 1.f);
    wait(1.7);
    EXPECT_EQ(fish.getActionState(), eFISH_ACTION_STATE_SWIM);
    EXPECT_EQ(fish.getMotion(), eFISH_MOTION_NONE);
}

TEST_F(MoodsTest, OneFishAtATimeWishesForWhatThePlayerLacks) {
    enter();
    restingFish({400.f, 400.f});
    restingFish({900.f, 400.f});
    tank().fnEMotionListSetting(eMOTION_LIST_WISH);
    // The second call finds a wish still standing and must not give the other fish one.
    tank().fnEMotionListSetting(eMOTION_LIST_WISH);
    wait(1);
    EXPECT_EQ(countIn(eFISH_MOTION_WISH), 1);
    EXPECT_EQ(shown("ico.png"), 1);

    const auto expectIcons = [this] {
        // The icon is drawn at random, so many draws are needed to meet the different ones.
        for (int i = 0; i < 300; ++i) {
            const std::string icon = drawWishIcon();
            ASSERT_TRUE(icon.empty() || assets().exists("img/" + icon)) << icon;
        }
    };
    expectIcons();
    // Owning all decorations leaves only fish to wish for; once those are owned too, the icon is
    // empty.
    for (auto* kind : gameData().allDecos()) kind->addToInventory(kPlain, 1);
    expectIcons();
    for (auto* kind : gameData().allFish()) kind->addToInventory(kSold, kMedium, 1);
    EXPECT_EQ(drawWishIcon(), "");
}

TEST_F(MoodsTest, ThreeFishGreetThePlayerWithABurst) {
    enter();
    // All five start with their movement locked. The mood takes three of them, but fnMove() has to
    // free the other two as well.
    for (const float x : {300.f, 500.f, 700.f, 900.f, 1100.f}) restingFish({x, 400.f}).swim().setMoveLock(true);
    tank().fnEMotionListSetting(eMOTION_LIST_EXCITED);
    EXPECT_EQ(countIn(eFISH_MOTION_EXCITED), 3);
    for (const Ref<FishBase>& fish : tank().getFishs()) {
        fish->fnMove();
        EXPECT_GT(fish->actionCount(), 0);
        EXPECT_EQ(fish->haste().isQuick(), fish->getMotion() == eFISH_MOTION_EXCITED);
        EXPECT_FALSE(fish->swim().getMoveLock());
    }
    wait(0.1);
    EXPECT_GT(shown("theme/bubble.png"), 3);
    wait(12);
    EXPECT_EQ(countIn(eFISH_MOTION_EXCITED), 0);
}

TEST_F(MoodsTest, AFrightEndsAWish) {
    enter();
    FishBase& fish = restingFish({700.f, 400.f});
    fish.setMotion(eFISH_MOTION_WISH);
    // The run is set off directly, without a tap, and replaces the wish within a second.
    fish.runs().fnRunning({800.f, 400.f});
    wait(1);
    EXPECT_EQ(fish.getMotion(), eFISH_MOTION_NONE);
}

}  // namespace
}  // namespace shoalkin
