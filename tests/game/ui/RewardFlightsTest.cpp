/*
 * Launches reward icons across the screen and checks when and where they land. Time passes only
 * through wait(), so an expectation before a landing and one after it bracket the moment. Landings
 * show in two places: the counts in runState() and the words from takeCalls(), which also empties
 * the list, so each check sees only what came after the one before.
 */
#include "game/ui/RewardFlights.h"
#include "tests/game/ui/PopupFixture.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kFrom{1000.f, 100.f};
// The same point as FakeAquariumHud::kCounter.
constexpr Vec2 kTo{300.f, 690.f};

class RewardFlightsTest : public PopupTest {
protected:
    RewardFlightsTest() { uiMgr().fnGameAquariumUIVIew(true); }

    // The braces pick the fill constructor, since a size is no string: times(2, "coins") is
    // {"coins", "coins"}.
    static std::vector<std::string> times(std::size_t count, const std::string& call) { return {count, call}; }
};

TEST_F(RewardFlightsTest, FiveCoinsLandOneByOneWithinTwoAndAHalfSeconds) {
    runState().setIsResultSuccess(true);
    rewardFlights().fnCoinAction(kFrom, kTo);
    EXPECT_EQ(sounds().count("sound/Coins") + sounds().count("sound/Get"), 2);
    // No coin has landed at 1.45 s; all five have at 1.45 + 1.1 = 2.55 s.
    wait(1.45);
    EXPECT_EQ(runState().getCoinActionCount(), 0);
    wait(1.1);
    EXPECT_EQ(runState().getCoinActionCount(), 5);
    EXPECT_EQ(takeCalls(), times(5, "coins"));
    EXPECT_FALSE(runState().getIsResultSuccess());
    EXPECT_FALSE(showsPicture("ico_coin.png"));
}

TEST_F(RewardFlightsTest, CoinsThatAreCutShortNeverLand) {
    rewardFlights().fnCoinAction(kFrom, kTo);
    wait(1.4);
    // Starts before the first flight has landed a coin. Left alone, that flight would land by 2.55
    // s, within the 2.8 s before the skip, so the empty call list shows that the second launch
    // ended it.
    rewardFlights().fnCoinAction(kFrom, kTo);
    wait(1.4);
    rewardFlights().skipCoinFlight();
    wait(3.0);
    EXPECT_EQ(runState().getCoinActionCount(), 5);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(RewardFlightsTest, EveryScatteredIconRefreshesItsCounter) {
    rewardFlights().fnJewelryAction(kFrom, kTo);
    wait(2.6);
    // The pulse has its own word, apart from the "jewels" of a handed-over icon.
    EXPECT_EQ(takeCalls(), times(3, "jewel pulse"));
    EXPECT_EQ(runState().getJewActionCount(), 3);
    rewardFlights().fnHeartAction(kFrom, kTo, 4);
    wait(1.9);
    EXPECT_EQ(takeCalls(), times(4, "hearts"));
    rewardFlights().fnEventAction(kFrom, kTo, 2);
    wait(1.9);
    EXPECT_EQ(takeCalls(), times(2, "event coins"));
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(RewardFlightsTest, AHandedOverIconEndsOnItsCounterAndIsRemoved) {
    using Flights = RewardFlights;
    using Goods = tagInAppItemInfo;
    const std::pair<void (*)(Node*), std::string> cases[] = {
        {[](Node* icon) { Flights::fnJewelryActionReal(kFrom, kTo, icon, 0.5f); }, "jewels"},
        {[](Node* icon) { Flights::fnEventCoinActionReal(kFrom, kTo, icon, 0.5f); }, "event coins"},
        {[](Node* icon) { Flights::fnFreeBoosterActionReal_ForAtt(kFrom, kTo, icon, 0.5f, 2.6f); }, "play button"},
        {[](Node* icon) { Flights::fnFreeHeartActionReal(kFrom, kTo, icon, 0.5f); }, "infinite hearts"},
        {[](Node* icon) { Flights::fnInAppItemsAction(kFrom, kTo, icon, Goods::Booster2); }, "play button"},
        {[](Node* icon) { Flights::fnInAppItemsAction(kFrom, kTo, icon, Goods::FreeHeartSeconds); }, "infinite hearts"},
    };
    for (const auto& [launchFlight, landing] : cases) {
        // This reference keeps the icon alive after its removal, so that position and parent can
        // still be read.
        const Ref<Node> icon = scene().add<Node>();
        launchFlight(icon.get());
        wait(1.1);
        EXPECT_LT(icon->position().distanceTo(kTo), 0.1f) << landing;
        EXPECT_EQ(icon->parent(), nullptr);
        EXPECT_THAT(takeCalls(), ElementsAre(landing));
    }
}

TEST_F(RewardFlightsTest, TheJewelCounterIsFreedAgainWhenShopJewelsLand) {
    RewardFlights::fnInAppItemsAction(kFrom, kTo, &scene().add<Node>(), tagInAppItemInfo::Jewels);
    // The count drops to 0 at launch and is back at 3 after landing.
    EXPECT_EQ(runState().getJewActionCount(), 0);
    wait(0.9);
    EXPECT_EQ(runState().getJewActionCount(), 3);
}

TEST_F(RewardFlightsTest, InALevelAHeartLandsOnTheStartPopupIfThereIsOneByThen) {
    runState().seteGameState(eGAME_STATE_PUZZLE);
    RewardFlights::fnHeart_Action(kFrom, kTo);
    wait(0.9);
    EXPECT_THAT(takeCalls(), IsEmpty());
    RewardFlights::fnHeart_Action(kFrom, kTo);
    // Opened after the launch, so the popup must be looked up on landing.
    popups().fnGamePopupStartInfo();
    wait(0.9);
    EXPECT_THAT(takeCalls(), ElementsAre("heart 43"));
}

}  // namespace
}  // namespace shoalkin
