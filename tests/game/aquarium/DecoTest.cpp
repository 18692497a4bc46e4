/*
 * Tests the decorations: how their place on the floor changes their look, how they are dragged,
 * bought, sold and stored, and what a tap sets off. A decoration gets into the tank from a stored
 * record, a purchase or standingDeco(); the test then taps or drags it, lets time pass and looks
 * at nodes, popups or records. Where the save matters, reenter() leaves the tank and loads it
 * again. Footing, which decides whether the floor can hold a base, is tested on a small theme made
 * by hand.
 */
#include "engine/skeleton/Skeleton.h"
#include "game/aquarium/deco/Footing.h"
#include "tests/game/aquarium/TankTest.h"

namespace shoalkin {
namespace {

struct DecoTest : TankTest {
    // Grips the decoration at the middle of its hit box rather than at its position. The offset is
    // in floor units, so both ends are converted to world coordinates for the drag.
    void dragBy(const DecoBase& deco, Vec2 offset) {
        const Vec2 grip = deco.hitBox().centre();
        drag(floor().toWorld(grip), floor().toWorld(grip + offset), 0.5);
    }
};

TEST_F(DecoTest, TheFarOnesAreSmallerBluerAndBehind) {
    enter();
    // Height on the floor stands for distance: y 0 is nearest to the viewer and the floor's top is
    // farthest away.
    const DecoBase& front = standingDeco(kPlant, {500.f, 0.f});
    const DecoBase& back = standingDeco(kPlant, {900.f, tank().floor().top()});
    frames();
    const auto tint = [](const DecoBase& deco) { return deco.children().front()->color(); };
    EXPECT_EQ(front.localZ(), 100);
    EXPECT_EQ(front.scale(), decoKind(kPlant).scale);
    EXPECT_EQ(tint(front), kWhite);
    EXPECT_EQ(back.localZ(), 70);
    EXPECT_FLOAT_EQ(back.scale(), 0.7f * decoKind(kPlant).scale);
    EXPECT_EQ(tint(back), rgb(166, 225, 255));
}

TEST_F(DecoTest, ADragIsSavedAndOnlyAShortOneOpensTheButtons) {
    playtest::storeDeco(*this, {.kind = kPlant, .position = {500.f, 100.f}});
    enter();
    // A move of 29 units still counts as a tap for the buttons, although the decoration does move.
    dragBy(deco(0), {29.f, 0.f});
    EXPECT_TRUE(deco(0).fnGetUIVisible());
    dragBy(deco(0), {100.5f, 0.5f});
    EXPECT_FALSE(deco(0).fnGetUIVisible());
    reenter();
    // The two drags add up to x 629.5 and y 100.5, and the save keeps whole numbers only, so 629
    // and 100 come back.
    EXPECT_EQ(deco(0).position(), (Vec2{629.f, 100.f}));
}

TEST_F(DecoTest, ADragNeverLeavesTheFloor) {
    enter();
    const DecoBase& plant = standingDeco(kPlant, {700.f, 100.f});
    // This asks for y 500, beyond the floor's top, so the plant has to stop on the way.
    dragBy(plant, {0.f, 400.f});
    EXPECT_GT(plant.position().y, 150.f);
    EXPECT_LE(plant.position().y, tank().floor().top());
    dragBy(plant, {0.f, -100.f});
    // The plant would end at x 1555. That is still on a floor 1560 wide, but its hit box would
    // stick out, so it has to stop earlier.
    dragBy(plant, {855.f, 0.f});
    EXPECT_GT(plant.position().x, 1400.f);
    EXPECT_LE(plant.hitBox().maxX(), floor().width());
}

TEST_F(DecoTest, TheFloorMustHoldBothEndsOfTheBase) {
    // Builds a floor cell 100 high from two triangles that share the diagonal from the lower left
    // to the upper right.
    const auto slab = [](int picture, float left, float right) {
        tagAQUARIUMBGCELLDATA cell;
        cell.pictureNumber = picture;
        cell.triangles = {{{{left, 0.f}, {right, 0.f}, {right, 100.f}}},
                          {{{left, 0.f}, {right, 100.f}, {left, 100.f}}}};
        cell.boundsMin = {left, 0.f};
        cell.boundsMax = {right, 100.f};
        return cell;
    };
    startEmpty();
    tagAQUARIUMBGDATA theme;
    // The slabs meet at x 400, so together they form one floor from 0 to 800, and a base may stand
    // on either.
    theme.allDecoCells = {slab(2, 0.f, 400.f), slab(4, 400.f, 800.f)};
    for (const int condition : {1, 2}) {
        Footing footing;
        // A new Footing looks at the middle only, so x 20 passes once. From the second test on
        // both ends count, and with a base 100 wide the left one lies at -30, off the floor.
        EXPECT_TRUE(footing.holds(theme, condition, {20.f, 30.f}, 100.f)) << "the first test asks for the middle only";
        EXPECT_FALSE(footing.holds(theme, condition, {20.f, 30.f}, 100.f));
        EXPECT_TRUE(footing.holds(theme, condition, {60.f, 30.f}, 100.f));
        EXPECT_TRUE(footing.holds(theme, condition, {600.f, 30.f}, 100.f));
        // The right end would lie at 840, past the floor's end at 800. The next place fails by its
        // height, 130 on a slab of 100.
        EXPECT_FALSE(footing.holds(theme, condition, {790.f, 30.f}, 100.f));
        EXPECT_FALSE(footing.holds(theme, condition, {600.f, 130.f}, 100.f));
    }
    // Condition 0 refuses even a first test in the middle of the floor.
    EXPECT_FALSE(Footing().holds(theme, 0, {200.f, 30.f}, 100.f));
}

TEST_F(DecoTest, ABoughtOneSinksToTheMiddleAndThenCallsItsGuide) {
    enter();
    ASSERT_TRUE(buyDeco());
    // 780 is half of the floor's width of 1560.
    const Vec2 landing{780.f, tank().getThemeInfo()->decoStartPosition.y};
    EXPECT_NEAR(deco(0).worldPosition().y, 720.f, 0.1f);
    wait(2.9);
    EXPECT_GT(deco(0).position().y, landing.y);
    // A tap while it is still sinking must not open the buttons.
    tap(deco(0));
    EXPECT_FALSE(deco(0).fnGetUIVisible());
    ASSERT_TRUE(waitUntil([] { return !deco(0).isArriving(); }, 0.2));
    EXPECT_EQ(deco(0).position(), landing);
    // The guide is called on the fourth frame after the landing and not before, hence three frames
    // and then one more.
    frames(3);
    EXPECT_EQ(guides().getGuideIndex(), eGUIDE_KIND_NONE);
    frames();
    EXPECT_EQ(guides().getGuideIndex(), eGUIDE_KIND_01);
}

TEST_F(DecoTest, ASinkingOneIsSavedWhereItWillLand) {
    playtest::storeDeco(*this, {.kind = kPlant, .position = {300.f, 100.f}});
    enter();
    buyDeco();
    // After half a second it is still on its way down, yet the save must already hold the landing
    // place.
    wait(0.5);
    tap(deco(0));
    reenter();
    EXPECT_EQ(deco(1).position(), (Vec2{780.f, tank().getThemeInfo()->decoStartPosition.y}));
}

TEST_F(DecoTest, SellingOrStoringOneOfSeveralLeavesTheOthersWhereTheyStand) {
    for (const float x : {300.f, 600.f, 900.f}) playtest::storeDeco(*this, {.kind = kPlant, .position = {x, 100.f}});
    enter();
    tank().Sell_Deco(&deco(1), eWHERE_SELL_CREATURE_AQUARIUM);
    // The sale closes the gap in the list, so deco(1) is now the one from x 900. The weak pointer
    // becomes empty once the node is gone.
    const Weak<DecoBase> stored = deco(1);
    tank().fnDecoGotoInven(stored.get());
    wait(2.2);
    EXPECT_FALSE(stored);

    reenter();
    ASSERT_EQ(tank().getDecos().size(), 1u);
    EXPECT_EQ(deco(0).position().x, 300.f);
    EXPECT_EQ(decoKind(kPlant).cell(kPlain)->inventory, 1);
}

TEST_F(DecoTest, TheThirdColourCompletesTheSetAndAFullFloorRefusesMore) {
    enter();
    // Four places hold the three colours and one repeat, which must not announce the set again.
    // The fifth purchase is one too many.
    tank().getThemeInfo()->decoLimit = 4;
    buyDeco(kPlant, eAQUARIUM_COLOR_KIND_01);
    buyDeco(kPlant, eAQUARIUM_COLOR_KIND_02);
    buyDeco(kPlant, eAQUARIUM_COLOR_KIND_AD);
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_CREATURE_COMPLETE);
    popups().fnPopupDestroy();
    EXPECT_TRUE(buyDeco());
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    EXPECT_FALSE(buyDeco());
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT);
}

TEST_F(DecoTest, AHangingOneStaysAtTheSurfaceAndCanBeStored) {
    constexpr int kMobile = 28;
    enter();
    buyDeco(kMobile);
    const Vec2 place = deco(0).position();
    // It hangs by its upper edge, at 720 plus the offset of its kind, so the drag below must not
    // move it.
    EXPECT_NEAR(deco(0).worldBoundingBox().maxY(), 720.f + decoKind(kMobile).fixedPosition.y, 0.1f);
    dragBy(deco(0), {100.f, 0.f});
    EXPECT_EQ(deco(0).position(), place);
    tank().fnDecoGotoInven(&deco(0));
    EXPECT_EQ(decoKind(kMobile).cell(kPlain)->inventory, 1);
    EXPECT_THAT(decoKind(kMobile).cell(kPlain)->placed, testing::IsEmpty());
}

TEST_F(DecoTest, TwoKindsBlowBubblesForAWhileAfterATap) {
    enter();
    for (const int kind : {3, 11}) {
        // The kind also spaces them out: 3 stands at x 300 and 11 at x 1100.
        tap(standingDeco(kind, {100.f * static_cast<float>(kind), 100.f}));
        wait(1);
        EXPECT_GT(shown("theme/bubble.png"), 5) << kind;
        wait(7);
        EXPECT_EQ(shown("theme/bubble.png"), 0) << kind;
    }
}

TEST_F(DecoTest, ATapSpeedsTheBeaconUpForTwentySeconds) {
    enter();
    DecoBase& lighthouse = standingDeco(12, {700.f, 100.f});
    const Node& beam = find(playtest::NodeQuery::picture("effect/12.png"));
    // Each call runs one frame itself and gives the turn made in it, so the speed in degrees a
    // second is divided by the frame rate below.
    const auto degreesInAFrame = [&] {
        const float before = beam.rotation();
        frames();
        return beam.rotation() - before;
    };
    lighthouse.fnTouchObjectAction();
    wait(0.5);
    EXPECT_NEAR(degreesInAFrame(), 400.f / kFramesPerSecond, 0.01f);
    // Together with the half second above this passes the twenty seconds, with some time left for
    // slowing down.
    wait(22);
    EXPECT_NEAR(degreesInAFrame(), 120.f / kFramesPerSecond, 0.01f);
}

TEST_F(DecoTest, EveryKindStandsAnswersATapAndGoesOnDisplay) {
    enter();
    for (tagAQUARIUMDECODATA* kind : gameData().allDecos()) {
        standingDeco(kind->kind, {700.f, 100.f}).fnTouchObjectAction();
        const DecoBase* exhibit = DecoBase::addForDisplay(scene(), kind, eAQUARIUM_COLOR_KIND_02);
        ASSERT_TRUE(exhibit) << kind->kind;
        EXPECT_FALSE(exhibit->fnGetDecoRect().size.empty());
        // Neither standing in the tank this way nor being on display may count as owning the kind.
        EXPECT_FALSE(kind->isOwned());
    }
    wait(7);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

}  // namespace
}  // namespace shoalkin
