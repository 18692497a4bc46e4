/*
 * Plays taps, knocks and held fingers on the tank and checks who answers: a fish, a decoration,
 * the glass or a button beside the picked creature. The fixture enters the aquarium in its
 * constructor, and the tests place resting creatures at known points. Most touches go through the
 * scene, so they meet the same order of layers as a player's; knockAt() calls the tank itself
 * where the exact distance counts.
 */
#include "tests/game/aquarium/TankTest.h"

namespace shoalkin {
namespace {

struct TouchTest : TankTest {
    TouchTest() { enter(); }

    // Past the scene, so that a distance is not blurred by the trip through window pixels.
    static void knockAt(Vec2 place) {
        Touch touch;
        touch.location = floor().toWorld(place);
        tank().onTouchBegan(touch);
        tank().onTouchEnded(touch);
    }
};

TEST_F(TouchTest, AKnockStartlesOnlyTheFishWithinReach) {
    FishBase& near = restingFish({700.f, 529.f});
    // The two fish bracket the reach of a knock at y 400: the first is 129 away and the second
    // 130.1.
    FishBase& far = restingFish({700.f, 269.9f});
    knockAt({700.f, 400.f});
    EXPECT_EQ(played("Knocking"), 1);
    EXPECT_EQ(near.getActionState(), eFISH_ACTION_STATE_RUN);
    // restingFish() stopped its actions, so a count of zero shows that the knock started nothing.
    EXPECT_EQ(far.actionCount(), 0);

    tapFloor({1500.f, 700.f});
    EXPECT_EQ(played("Knocking"), 2) << "the glass reaches the far corner of the floor";
}

TEST_F(TouchTest, AKnockWakesASleeperWhereItLies) {
    FishBase& fish = restingFish({700.f, 520.f});
    fish.setMotion(eFISH_MOTION_SLEEP);
    // With no time left on the current move, fnMove() acts on the sleep motion at once, so the
    // fish is asleep before the knock.
    fish.swim().setMoveTime(0.f);
    fish.fnMove();
    knockAt({700.f, 400.f});
    wait(1);
    EXPECT_EQ(shown("ballon/3.png"), 1);
    // The knock is 120 away, near enough to startle, so an unchanged place shows that a sleeper
    // wakes without fleeing.
    EXPECT_EQ(fish.position(), (Vec2{700.f, 520.f}));
}

TEST_F(TouchTest, AHeldFingerStreamsBubblesAwayFromFish) {
    restingFish({300.f, 400.f});
    // This press is 120 above the fish and must give no bubbles, even after ten frames.
    touch(TouchPhase::Began, floor().toWorld({300.f, 520.f}));
    frames(10);
    touch(TouchPhase::Ended, {1000.f, 400.f});
    EXPECT_EQ(shown("theme/bubble.png"), 0);

    touch(TouchPhase::Began, {1000.f, 200.f});
    frames(19);
    touch(TouchPhase::Ended, {1000.f, 200.f});
    frames(10);
    // A press held over 19 frames gives 20 bubbles, and the ten frames after the finger lifts add
    // none.
    EXPECT_EQ(shown("theme/bubble.png"), 20);
}

TEST_F(TouchTest, ATappedFishComesToTheMiddleUntilTheNextTapLetsItGo) {
    FishBase& fish = restingFish({500.f, 500.f});
    // Tilted on purpose, so that the buttons have to wait until it is upright.
    fish.setRotation(30.f);
    const std::string name = gameData().fnFindLanguageByIndex(fishKind(kDarter).nameIndex);
    tap(fish);
    EXPECT_TRUE(fish.fnGetUIVisible());
    EXPECT_FALSE(showsPicture("info.png")) << "it turns upright first";
    wait(5);
    EXPECT_THAT(fish.worldPosition(), isNear({640.f, 360.f}, 5.f));
    EXPECT_TRUE(showsText(name));
    EXPECT_THAT(find(playtest::NodeQuery::picture("fish_inven.png")).worldPosition(),
                isNear(FakeAquariumHud::kCounter));

    tap(fish);
    EXPECT_EQ(played("Select"), 1);
    tapFloor({1300.f, 400.f});
    // The tap that lets the fish go is spent on that and does not knock on the glass as well.
    EXPECT_EQ(played("Knocking"), 0);
    EXPECT_EQ(fish.getActionState(), eFISH_ACTION_STATE_SWIM);
    EXPECT_FALSE(showsText(name) || showsPicture("info.png"));
}

TEST_F(TouchTest, AFishWinsOverADecorationButNotWhileItTurns) {
    DecoBase& plant = standingDeco(kPlant, {700.f, 150.f});
    // The fish sits at the centre of the plant's hit box, so one tap falls on both. During the
    // turn the plant gets it; once the turn has ended the fish does, and the plant's buttons go
    // away.
    FishBase& fish = restingFish(plant.hitBox().centre());
    fish.body().fnFlipX(2.f);
    tap(fish);
    EXPECT_TRUE(plant.fnGetUIVisible());
    wait(0.5);
    tap(fish);
    EXPECT_TRUE(fish.fnGetUIVisible());
    EXPECT_FALSE(plant.fnGetUIVisible());
}

TEST_F(TouchTest, NoFishIsPickedDuringTheTutorial) {
    lesson().step = eTUTORIAL_NUM_STEP_08;
    tap(restingFish({500.f, 500.f}));
    EXPECT_FALSE(lastFish().fnGetUIVisible());
}

TEST_F(TouchTest, EachButtonOpensItsPopupAndOnlyASaleHoldsTheFish) {
    const struct {
        const char* button;
        std::vector<int> fishPopups, decoPopups;
    } cases[] = {{"info.png", {20, 36}, {20, 37}}, {"fish_inven.png", {5}, {5}}, {"fish_sell.png", {41}, {41}}};
    // Clears the popups of the previous round, picks the creature and presses one button, then
    // returns the open popup numbers from bottom to top. The button must be gone one frame later.
    const auto press = [this](const Node& creature, const char* button) {
        popups().fnPopupDestroy();
        tap(creature);
        tapPicture(button);
        frames();
        EXPECT_FALSE(showsPicture(button));
        return std::vector<int>(popups().openPopups().begin(), popups().openPopups().end());
    };
    const DecoBase& plant = standingDeco(kPlant, {1200.f, 60.f});
    for (const auto& [button, fishPopups, decoPopups] : cases) {
        FishBase& fish = restingFish({500.f, 500.f});
        EXPECT_EQ(press(fish, button), fishPopups);
        // 41 stands first only in the sale's row, so the fish must stay selected there and be
        // released in the other two.
        EXPECT_EQ(fish.getActionState() == eFISH_ACTION_STATE_SELECTED, fishPopups.front() == 41);
        // Removes this round's fish, since the next round puts a new one at the same place.
        tank().Sell_Fish(&fish, eWHERE_SELL_CREATURE_AQUARIUM);
        EXPECT_EQ(press(plant, button), decoPopups);
    }
}

TEST_F(TouchTest, AGiftCannotBeSold) {
    tap(restingFish({500.f, 500.f}, kGiftFish));
    tapPicture("fish_sell.png");
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    EXPECT_TRUE(lastFish().fnGetUIVisible());
}

}  // namespace
}  // namespace shoalkin
