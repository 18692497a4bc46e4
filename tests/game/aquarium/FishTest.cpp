/*
 * Tests the fish: finding their art, swimming, turning, arriving in a bubble, and being bought,
 * stored, sold or put on display. A fish comes from a stored record, a purchase or restingFish();
 * the test then lets time pass and reads its position, flip value, action state and the sounds
 * played. The waits within a test add up, so changing one shifts the checks after it. Some tests
 * set a kind's minimum and maximum to the same number, which leaves nothing to chance.
 */
#include "engine/skeleton/Skeleton.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/aquarium/fish/FishHaste.h"
#include "game/aquarium/fish/FishRuns.h"
#include "tests/game/aquarium/TankTest.h"

namespace shoalkin {
namespace {

using FishTest = TankTest;

TEST_F(FishTest, ArtIsFoundByKindColourAndSize) {
    tagAQUARIUMFISHDATA fish;
    fish.kind = 7;
    fish.fileName = "F";
    // The folder starts with the kind in two digits, so 7 becomes 07. The colour and size follow
    // the file name, as 01 and l here, or ad and m for a sold medium one.
    EXPECT_EQ(fishSwimFiles(fish, kPlain, eAQUARIUM_FISH_SIZE_KIND_L).atlas,
              "aquarium/fish/07_F/F_01_l/normal/F_01_l.atlas");
    EXPECT_EQ(fishTurnFiles(fish, kSold, kMedium).description, "aquarium/fish/07_F/F_ad_m/turn/F_ad_m.json");
}

TEST_F(FishTest, TheThemesSavedFishWanderHeadFirstForTenMinutes) {
    playtest::storeFish(*this, {.kind = kDarter});
    playtest::storeFish(*this, {.kind = kDarter, .size = eAQUARIUM_FISH_SIZE_KIND_L});
    playtest::storeFish(*this, {.kind = kDarter, .theme = eAQUARIUM_THEME_02});
    store().setBool("LowSpecification", true);
    enter();
    // The third fish was stored for another theme and must stay out.
    ASSERT_EQ(tank().fnFishCount(), 2);

    const FishBase& fish = lastFish();
    // Given as origin and size, so x may go from 100 to 1460 and y from 20 to 700.
    const Rect water{{100.f, 20.f}, {1360.f, 680.f}};
    int turns = 0, stillFrames = 0, longestStill = 0;
    for (int frame = 0; frame < 10 * 60 * kFramesPerSecond; ++frame) {
        const Vec2 from = fish.position();
        const float facing = fish.body().getFlipValue();
        frames();
        const Vec2 step = fish.position() - from;
        ASSERT_TRUE(water.contains(fish.position())) << frame;
        ASSERT_LT(step.length(), 25.f) << frame;
        // The sign of the flip value is the direction the fish faces, so a negative product means
        // that it swims backwards. A frame in which the value changes counts as a turn and is not
        // checked for this.
        if (facing == fish.body().getFlipValue()) {
            ASSERT_GE(step.x * facing, -0.01f) << frame;
        } else {
            ++turns;
        }
        // Any movement starts the count again, so the longest run of still frames is what remains.
        stillFrames = step == Vec2{} ? stillFrames + 1 : 0;
        longestStill = std::max(longestStill, stillFrames);
    }
    EXPECT_GT(turns, 20);
    EXPECT_LT(longestStill, 13 * kFramesPerSecond) << "longer than a rest and a nap";
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(FishTest, ABoughtFishAppearsInABubbleAndDashesOffWhenItBursts) {
    enter();
    FishBase& onlooker = restingFish({200.f, 500.f});
    ASSERT_TRUE(buyFish());
    FishBase& fish = lastFish();
    EXPECT_EQ(played("fish_make01"), 1);
    EXPECT_THAT(fish.worldPosition(), isNear({640.f, 360.f}));

    // The second sound and the growth to full size come between 2.4 and 8.4 seconds after the
    // purchase.
    wait(2.4);
    EXPECT_EQ(fish.scale(), 0.f);
    EXPECT_EQ(played("fish_make02"), 0);
    wait(6);
    EXPECT_EQ(played("fish_make02"), 1);
    EXPECT_EQ(fish.scale(), fishKind(kDarter).scale);
    // There are two fish, but the one in its bubble is not counted yet.
    EXPECT_EQ(tank().fnFishCount(), 1);
    tank().fnEMotionListSetting(eMOTION_LIST_WISH);
    EXPECT_EQ(onlooker.getMotion(), eFISH_MOTION_NONE);

    tap(fish);
    // The bubble bursts between 0.15 and 0.3 seconds after the tap, and the fish is still arriving
    // at that moment.
    wait(0.15);
    EXPECT_EQ(played("titlepopout"), 0);
    wait(0.15);
    EXPECT_EQ(played("titlepopout"), 1);
    EXPECT_EQ(fish.getActionState(), eFISH_ACTION_STATE_ARRIVE);
    wait(0.2);
    EXPECT_TRUE(showsNamed("FishBase/Particles"));
    EXPECT_TRUE(fish.haste().isDashingIn());
    EXPECT_TRUE(waitUntil([&] { return !fish.haste().isQuick(); }, 40));
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(FishTest, TheTutorialsFishLeadsItFromPurchaseToTheEndOfTheZoom) {
    enter();
    lesson().step = eTUTORIAL_NUM_STEP_05;
    buyFish();
    EXPECT_EQ(lesson().step, eTUTORIAL_NUM_STEP_06);
    wait(3);

    // At step 03 a tap must leave the bubble whole; only at step 06 does the same tap take the
    // lesson further.
    lesson().step = eTUTORIAL_NUM_STEP_03;
    tap(lastFish());
    EXPECT_TRUE(lastFish().getFishBubble());
    lesson().step = eTUTORIAL_NUM_STEP_06;
    tap(lastFish());
    // Step 07 is reached by 1.1 seconds after the tap and step 08 by 1.4, when the zoom has ended
    // too.
    wait(1.1);
    EXPECT_EQ(lesson().step, eTUTORIAL_NUM_STEP_07);
    wait(0.3);
    EXPECT_EQ(lesson().step, eTUTORIAL_NUM_STEP_08);
    EXPECT_EQ(tank().getZoominAction(), 0);
}

TEST_F(FishTest, AFullTankRefusesAPurchaseButNotASavedFish) {
    enter();
    tank().getThemeInfo()->fishLimit = 1;
    buyFish();
    EXPECT_FALSE(buyFish());
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT);
    // The refused purchase must leave no trace in the records.
    EXPECT_EQ(fishKind(kDarter).ownedCount(), 1);
    EXPECT_EQ(lastFish().getActionState(), eFISH_ACTION_STATE_SWIM) << "let out of its bubble all the same";
    EXPECT_EQ(lastFish().scale(), fishKind(kDarter).scale);
    // This one goes in although the limit is 1, and gets ID 2, so the refused purchase has not
    // used up a number.
    EXPECT_EQ(restingFish({500.f, 400.f}).getID(), 2);
}

TEST_F(FishTest, ACreatureWithoutArtIsRefusedAndNotRecorded) {
    enter();
    const std::size_t nodes = floor().children().size();
    fishKind(kDarter).fileName = "Nessie";
    // The number of the plant's own entry is changed, so kind 99 is found in the data but has no
    // art.
    decoKind(kPlant).kind = 99;
    EXPECT_FALSE(buyFish());
    EXPECT_FALSE(buyDeco(99));
    EXPECT_FALSE(fishKind(kDarter).isOwned() || decoKind(99).isOwned());
    // A refused creature must not leave a half-built node on the floor either.
    EXPECT_EQ(floor().children().size(), nodes);
}

TEST_F(FishTest, OnlyTheNinthVariantCompletesTheCollection) {
    enter();
    // Eight of the nine variants are put into the inventory. The sold medium one is left for the
    // purchase below, and a second purchase of it must not announce the collection again.
    for (auto& variant : fishKind(kDarter).cells)
        variant.inventory = variant.color == kSold && variant.size == kMedium ? 0 : 1;
    buyFish();
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_CREATURE_COMPLETE);
    popups().fnPopupDestroy();
    buyFish();
    EXPECT_FALSE(popups().fnPopupOpenCheck());
}

TEST_F(FishTest, StoringAndSellingChangeTheSave) {
    enter();
    const Weak<FishBase> stored = restingFish({500.f, 400.f});
    const Weak<FishBase> sold = restingFish({700.f, 400.f});
    restingFish({900.f, 400.f});
    tank().fnFishGotoInvenAction(stored.get());
    // The second call comes while the fish is already leaving, and must not store it twice: the
    // inventory is 1 at the end.
    tank().fnFishGotoInvenAction(stored.get());
    tank().Sell_Fish(sold.get(), eWHERE_SELL_CREATURE_AQUARIUM);
    wait(2);
    EXPECT_TRUE(stored);
    EXPECT_LT(stored->body().pictureFacing(), 0.f) << "turned towards the button";
    // The stored fish is still there after 2 seconds and gone by 2.7.
    wait(0.7);
    EXPECT_FALSE(stored || sold);
    // One splash for each of the two that left, whichever sound it was.
    EXPECT_EQ(played("Splash_First") + played("Splash_Out"), 2);

    reenter();
    EXPECT_EQ(tank().fnFishCount(), 1);
    EXPECT_EQ(fishKind(kDarter).cell(kSold, kMedium)->inventory, 1);
}

TEST_F(FishTest, ADisplayFishSwimsOnTheSpotAndLeavesTheRecordsAlone) {
    enter();
    const Weak<FishBase> fish = FishBase::addForDisplay(scene(), &fishKind(kDarter), kSold, kMedium);
    fish->setPosition(300.f, 300.f);
    wait(2);
    EXPECT_EQ(fish->position(), (Vec2{300.f, 300.f}));
    // Leaving from a popup removes the node but must not put the fish into the inventory.
    fish->fnGotoInven(eWHERE_ADD_CREATURE_POPUP);
    wait(3);
    EXPECT_FALSE(fish);
    EXPECT_FALSE(fishKind(kDarter).isOwned());
}

TEST_F(FishTest, ATurnSwapsTheSkeletonsAndALargeFishLeadsIntoIt) {
    enter();
    FishBody& small = restingFish({500.f, 400.f}).body();
    FishBody& large = restingFish({900.f, 400.f}, kWhale).body();
    small.fnFlipX(2.f);
    large.fnFlipX(2.f);
    wait(0.1);
    // The small fish hides its swimming skeleton for the turn and has it back, mirrored, by 0.45
    // seconds. The large one first plays an ending, is turning at 0.45 seconds and swims again by
    // 0.85.
    EXPECT_FALSE(small.skeleton()->isVisible());
    EXPECT_EQ(large.getFishAnimation(), eFISH_ANIMATION_NORMAL_END);
    wait(0.35);
    EXPECT_TRUE(small.skeleton()->isVisible());
    EXPECT_EQ(small.pictureFacing(), -1.f);
    EXPECT_EQ(large.getFishAnimation(), eFISH_ANIMATION_TURN);
    wait(0.4);
    EXPECT_EQ(large.getFishAnimation(), eFISH_ANIMATION_NORMAL);
    EXPECT_EQ(large.pictureFacing(), -1.f);
}

TEST_F(FishTest, TheWhaleCrossesAtAWalkAndTurnsOutOfSight) {
    enter();
    buyFish(kWhale);
    FishBase& whale = lastFish();
    wait(3);
    tap(whale);
    wait(1);
    EXPECT_FALSE(whale.haste().isQuick()) << "a hurry would never end, and hold up its moods";
    const Vec2 from = whale.position();
    wait(2);
    // 100 units in 2 seconds is a pace of 50 a second.
    EXPECT_NEAR(whale.position().distanceTo(from), 100.f, 1.f);
    ASSERT_TRUE(waitUntil([&] { return whale.body().getFlipValue() < 0.f; }, 60));
    // The position has to be a whale's width and another 100 units past the right edge before the
    // flip, so no part of the turn is seen.
    EXPECT_NEAR(whale.position().x, floor().width() + whale.width() + 100.f, 2.f);
}

TEST_F(FishTest, ALevelSwimmerNeverTilts) {
    enter();
    FishBase& fish = restingFish({700.f, 400.f}, kGiftFish);
    fish.fnMove();
    // waitUntil() gives false when its time runs out, so this passes if the rotation stays 0 for
    // 20 seconds.
    EXPECT_FALSE(waitUntil([&] { return fish.rotation() != 0.f; }, 20));
}

TEST_F(FishTest, RunsKeepToTheirSpeedLimits) {
    enter();
    fishKind(kDarter).nextActionTimeMin = fishKind(kDarter).nextActionTimeMax = 300;
    FishBase& fleeing = restingFish({300.f, 200.f});
    FishBase& picked = restingFish({300.f, 350.f});
    FishBase& sold = restingFish({300.f, 500.f});
    fleeing.runs().fnRunning({1000.f, 200.f});
    picked.fnSpecificPoint({1000.f, 350.f});
    sold.fnSpeedSpecificPoint({1000.f, 500.f});

    // Each has 700 units to go. The sold one arrives within 1.1 seconds, the fleeing one is still
    // running at 1.7 and done by 2.3, and the picked one arrives between 5.0 and 6.6.
    wait(1.1);
    EXPECT_NEAR(sold.position().x, 1000.f, 0.1f);
    wait(0.6);
    EXPECT_EQ(fleeing.getActionState(), eFISH_ACTION_STATE_RUN);
    wait(0.6);
    EXPECT_EQ(fleeing.getActionState(), eFISH_ACTION_STATE_SWIM);
    wait(2.7);
    EXPECT_LT(picked.position().x, 990.f);
    wait(1.6);
    EXPECT_NEAR(picked.position().x, 1000.f, 0.1f);
}

TEST_F(FishTest, ABurstThatFindsNoTargetIsTriedAgainShortly) {
    enter();
    FishBase& fish = restingFish({780.f, 360.f});
    tagAQUARIUMFISHDATA& kind = fishKind(kDarter);
    kind.distanceMin = kind.distanceMax = 500;
    fish.haste().setContinuousArrival(3);
    fish.fnMove();
    // The first try was made with a distance of 500 and found no target. The retry uses 20, and
    // has moved the fish by 0.75 seconds.
    kind.distanceMin = kind.distanceMax = 20;
    wait(0.25);
    EXPECT_EQ(fish.position(), Vec2(780.f, 360.f));
    wait(0.5);
    EXPECT_NE(fish.position(), Vec2(780.f, 360.f));
}

}  // namespace
}  // namespace shoalkin
