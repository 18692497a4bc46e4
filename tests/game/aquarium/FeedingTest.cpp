/*
 * Tests a feeding from the first shake to the payment of 50 coins, and what picking, startling or
 * waking a fish does to it. The constructor enters the tank, so a test begins by adding resting
 * fish. feed() empties the call log, notes the coins and starts the feeding; expectPaidOnce()
 * compares with that note and therefore has to follow a feed(). The last test repeats all this
 * with random pokes.
 */
#include <algorithm>

#include "game/aquarium/Chance.h"
#include "game/aquarium/tank/TankFeeding.h"
#include "tests/game/aquarium/TankTest.h"

namespace shoalkin {
namespace {

struct FeedingTest : TankTest {
    FeedingTest() {
        enter();
        tank().getThemeInfo()->fishLimit = 10;
        // Long enough for the second shake to come before anything is eaten.
        fishKind(kDarter).nextActionTimeMin = fishKind(kDarter).nextActionTimeMax = 600;
    }

    void feed() {
        // Calls left over from an earlier feeding would otherwise be taken for this one's.
        takeCalls();
        coinsBefore = userData().getCoinCount();
        tank().fnFishFeeding(&scene().add<Button>());
    }

    void expectPaidOnce() {
        wait(8);
        EXPECT_EQ(userData().getCoinCount(), coinsBefore + 50);
        // By the end no pellet may be left over, even if there were fewer fish than pellets or
        // none.
        EXPECT_EQ(eaten(), std::ssize(tank().feeding().pellets()));
        const std::vector<std::string> calls = takeCalls();
        EXPECT_EQ(calls.front(), "hide feed timer");
        EXPECT_THAT(calls, testing::Contains("show feed timer"));
    }

    // Hands the log over and leaves an empty one behind, so each call is seen by one check only.
    static std::vector<std::string> takeCalls() { return std::exchange(singleton<CallLog>(), {}); }
    // An eaten pellet stays in the list with opacity 0, which is how it is told from the others.
    static long eaten() { return std::ranges::count(tank().feeding().pellets(), 0, &Node::opacity); }
    static long eating() {
        return std::ranges::count(tank().getFishs(), eFISH_ACTION_STATE_FEED, &FishBase::getActionState);
    }

    int coinsBefore = 0;
};

TEST_F(FeedingTest, TwoShakesDropATankfulAndEachFishEatsOnePellet) {
    for (const float y : {450.f, 530.f, 610.f}) restingFish({200.f, y});
    feed();
    // The waits add up: the first shake comes between 1.25 and 1.35 seconds, the second by 1.75,
    // and at 1.95 the fish are eating.
    wait(1.25);
    EXPECT_EQ(played("Feeding"), 0);
    wait(0.1);
    EXPECT_EQ(played("Feeding"), 1);
    EXPECT_LE(tank().feeding().pellets().size(), 5u);
    wait(0.4);
    EXPECT_EQ(played("Feeding"), 2);
    EXPECT_EQ(tank().feeding().pellets().size(), 10u);
    wait(0.2);
    EXPECT_EQ(eating(), 3);

    ASSERT_TRUE(waitUntil([] { return eating() == 0; }));
    EXPECT_EQ(eaten(), 3);
    // Seven of the ten pellets are still there, so nothing has been paid yet.
    EXPECT_EQ(userData().getCoinCount(), coinsBefore);
    expectPaidOnce();
    EXPECT_EQ(shown("food.png"), 0);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());

    feed();
    EXPECT_EQ(shown("ico_feed_*"), 0);
    expectPaidOnce();
}

TEST_F(FeedingTest, AnEmptyTankPaysToo) {
    feed();
    expectPaidOnce();
}

TEST_F(FeedingTest, AFishThatWasPickedTakesOnlyItsShare) {
    // A picked fish has to join the feeding whether it was let go beforehand or is still selected.
    for (const bool released : {true, false}) {
        for (const Ref<FishBase>& old : tank().getFishs()) tank().Sell_Fish(old.get(), eWHERE_SELL_CREATURE_AQUARIUM);
        FishBase& picked = restingFish({400.f, 600.f});
        restingFish({200.f, 450.f});
        tap(picked);
        if (released) tapFloor({1400.f, 600.f});
        feed();
        ASSERT_TRUE(waitUntil([] { return eating() > 0; }));
        EXPECT_EQ(picked.getActionState(), eFISH_ACTION_STATE_FEED) << released;
        EXPECT_FALSE(picked.fnGetUIVisible());
        expectPaidOnce();
    }
}

TEST_F(FeedingTest, PickingTheOnlyGuestStillEndsTheFeeding) {
    FishBase& fish = restingFish({200.f, 600.f});
    feed();
    wait(1.95);
    ASSERT_EQ(eating(), 1);
    // Picking takes the only eater away in the middle of its meal. The feeding must end and pay
    // without it, and the fish stays selected.
    tap(fish);
    expectPaidOnce();
    EXPECT_EQ(fish.getActionState(), eFISH_ACTION_STATE_SELECTED);
}

TEST_F(FeedingTest, StartlingAGuestThatHasTurnedSleepyStillEndsTheFeeding) {
    FishBase& fish = restingFish({200.f, 600.f});
    feed();
    wait(1.95);
    // The mood arrives while the fish is eating, so the tap meets a guest that is sleepy and
    // feeding at once.
    tank().fnEMotionListSetting(eMOTION_LIST_SLEEP);
    tap(fish);
    EXPECT_EQ(shown("ballon/3.png"), 1);
    expectPaidOnce();
}

TEST_F(FeedingTest, AFishCalledFromSleepOrFromATurnLooksAwakeAndSwims) {
    FishBase& sleeper = restingFish({200.f, 450.f});
    FishBase& turner = restingFish({1400.f, 600.f});
    sleeper.setMotion(eFISH_MOTION_SLEEP);
    sleeper.swim().setMoveTime(0.f);
    sleeper.fnMove();
    turner.body().fnFlipX(30.f);
    feed();
    wait(1.95);
    // Scale 1 is an open eye; a nap squeezes it to 0.2.
    EXPECT_EQ(sleeper.body().eye()->scaleY(), 1.f);
    EXPECT_EQ(turner.body().getFishAnimation(), eFISH_ANIMATION_NORMAL);
}

TEST_F(FeedingTest, LettingGoOfAFeedingWhaleDoesNotStopIt) {
    tap(restingFish({400.f, 600.f}, kWhale));
    feed();
    ASSERT_TRUE(waitUntil([] { return eating() > 0; }));
    // Letting go normally concerns a selected fish, but this one is already feeding and must carry
    // on.
    tapFloor({1450.f, 100.f});
    expectPaidOnce();
}

TEST_F(FeedingTest, NoAmountOfPokingStallsAFeedingOrAFish) {
    for (int round = 0; round < 60; ++round) {
        // Rounds 0, 15 and 45 add a darter and round 30 a whale, so the tank ends up with four
        // fish.
        if (round % 15 == 0) restingFish({700.f, 400.f}, round == 30 ? kWhale : kDarter);
        feed();
        for (int poke = 0; poke < 12; ++poke) {
            const Vec2 miss{randomWhole(-90, 90), randomWhole(-90, 90)};
            // About half of the pokes aim at the fish itself, the others up to 90 units beside it
            // on each axis.
            tap(pickOne(tank().getFishs())->worldPosition() + (tossCoin() ? miss : Vec2{}));
            popups().fnPopupDestroy();
            if (poke % 4 == 0) tank().fnEMotionListSetting(static_cast<eMOTION_LIST>(GameMath::fnRandom(1, 5)));
            wait(randomTenths(0, 6));
        }
        ASSERT_TRUE(waitUntil([&] { return userData().getCoinCount() == coinsBefore + 50; }, 15)) << round;
        wait(1);
        for (const Ref<FishBase>& fish : tank().getFishs()) {
            // A fish with no action running has nothing left to set it moving again, so it would
            // be stuck.
            ASSERT_GT(fish->actionCount(), 0) << round << ": state " << fish->getActionState();
        }
    }
}

}  // namespace
}  // namespace shoalkin
