/*
 * Follows the treasure chest through a fish's visit, its opening and its disappearance. The
 * fixture gives the chest a plain button in place of the real box, with a known place and layer,
 * so distances and layers can be worked out. A link in the chest records which fish has answered,
 * and it keeps others away until it is cleared.
 */
#include "game/aquarium/fish/ChestVisit.h"
#include "game/aquarium/tank/TreasureChest.h"
#include "tests/game/aquarium/TankTest.h"

namespace shoalkin {
namespace {

struct TreasureChestTest : TankTest {
    TreasureChestTest() {
        enter();
        box = floor().add<Button>();
        box->setContentSize({150.f, 120.f});
        box->setPosition(800.f, 200.f);
        // The visit test depends on this layer: 81 is in front of the box and 79 behind it.
        box->setLocalZ(80);
        chest().adopt(*box, nullptr);
        chest().fnTreasureBoxEffectRemove();
    }

    static TreasureChest& chest() { return tank().chest(); }

    // Whether a new fish at that place, facing right, starts a visit.
    static bool answersFrom(Vec2 place) {
        const int link = chest().getTreasureBoxConnectFish();
        // The link is set aside while the fish is made, so that loading cannot start a visit, and
        // put back before fnMove(). An earlier fish's answer therefore still counts.
        chest().setTreasureBoxConnectFish(TreasureChest::kNoLink);
        FishBase& fish = restingFish(place);
        chest().setTreasureBoxConnectFish(link);
        fish.swim().setMoveTime(4.f);
        fish.fnMove();
        return fish.getMotion() == eFISH_MOTION_TREASURE_BOX;
    }

    // Weak, so it turns false once the chest has removed the button, which the last tests rely on.
    Weak<Button> box;
};

TEST_F(TreasureChestTest, TheFirstNearFishThatFacesItCirclesItAndSwimsOn) {
    EXPECT_FALSE(answersFrom({1100.f, 300.f})) << "it faces away";
    // The box is at (800, 200), so this fish is about 520 away and the next, at 450, about 364.
    // The reach lies between the two.
    EXPECT_FALSE(answersFrom({290.f, 300.f})) << "it is too far";
    ASSERT_TRUE(answersFrom({450.f, 300.f}));
    const FishBase& visitor = lastFish();
    // Nearer than the visitor and facing the right way, so the taken link is what keeps it out.
    EXPECT_FALSE(answersFrom({500.f, 300.f})) << "another has answered";
    wait(0.1);
    EXPECT_EQ(shown("ballon/2.png"), 1);

    std::vector<int> layers;
    // Recording starts with the passes, so layers used on the approach do not enter the list.
    ASSERT_TRUE(waitUntil([&] { return visitor.chestVisit().getTreasureBoxConnectStep() == ChestVisit::Stage::Pass; }));
    ASSERT_TRUE(waitUntil(
        [&] {
            if (visitor.getMotion() != eFISH_MOTION_TREASURE_BOX) return true;
            // Stores a layer only when it changes, which turns many frames into one entry for each
            // pass: front, behind, front, behind, front.
            if (layers.empty() || layers.back() != visitor.localZ()) layers.push_back(visitor.localZ());
            return false;
        },
        20));
    EXPECT_THAT(layers, testing::ElementsAre(81, 79, 81, 79, 81));
    EXPECT_EQ(visitor.getActionState(), eFISH_ACTION_STATE_SWIM);
}

TEST_F(TreasureChestTest, HidingItCallsAVisitOff) {
    ASSERT_TRUE(answersFrom({450.f, 300.f}));
    const FishBase& visitor = lastFish();
    // The visit is still under way here, so the fish has to notice by itself that its goal is gone
    // and swim on.
    box->setVisible(false);
    wait(1.5);
    EXPECT_EQ(visitor.getMotion(), eFISH_MOTION_NONE);
    EXPECT_EQ(visitor.getActionState(), eFISH_ACTION_STATE_SWIM);
}

TEST_F(TreasureChestTest, OpeningFliesCoinsButLeavesThePayingToThePopup) {
    chest().CBTreasureBoxTouch(TouchPhase::Ended);
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_TREASURE_BOX);
    // Read after the popup has opened and before the coins fly, so the comparison below covers the
    // animation alone.
    const int coins = userData().getCoinCount();
    tankAccess().fnTreasureBoxOpenActionStart();
    wait(1);
    EXPECT_EQ(played("box_open") + played("Coins"), 2);
    EXPECT_FALSE(box);
    EXPECT_EQ(userData().getCoinCount(), coins);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(TreasureChestTest, LeftShutItGoesInTwoSeconds) {
    tankAccess().fnTreasureBoxNotOpenActionStart();
    // Checked on both sides of two seconds: still there at 1.9 and gone by 2.1.
    wait(1.9);
    EXPECT_TRUE(box);
    wait(0.2);
    EXPECT_FALSE(box);
}

}  // namespace
}  // namespace shoalkin
