/*
 * Plays the bars and buttons around the tank as a player would, pressing pictures found by file
 * name and reading back the texts, open popups and counters. A test enters the screen, in many
 * cases with a number of cleared stages, changes the user data, run state or clock, and lets
 * frames pass before it looks. Values written straight to the store go in before enter(), so that
 * the screen finds them when it opens. What a bar shows can lag behind the save while a reward is
 * in flight, so several tests read both at chosen moments.
 */
#include "engine/actions/Actions.h"
#include "game/core/services/GameRoot.h"
#include "game/ui/RewardFlights.h"
#include "tests/game/aquarium_screen/AquariumScreenTest.h"

namespace shoalkin {
namespace {

using playtest::NodeQuery;
using testing::ElementsAre;
using testing::IsEmpty;

class HudTest : public AquariumScreenTest {
protected:
    Node& picture(std::string_view name) { return find(NodeQuery::picture(name)); }

    // The figure on the bar that bears this icon.
    std::string counterText(std::string_view icon) {
        // Icon and figure are siblings under one bar, so the search climbs from the picture to its
        // parent and takes the first label there. A match without a label beside it is passed
        // over.
        for (Node* candidate : NodeQuery::picture(icon).matches(hud())) {
            for (const Ref<Node>& sibling : candidate->parent()->children()) {
                if (const auto* label = dynamic_cast<const Label*>(sibling.get())) return label->text();
            }
        }
        // Tests compare with this word to say that a counter is gone. It is not a number, so a
        // caller that converts the text needs the bar to be on show.
        return "hidden";
    }

    // Sets the count and starts the wait for the next heart at the clock's present time, which the
    // countdown test relies on.
    static void setHearts(int count) {
        userData().fnSaveToFileHeartCount(count);
        userData().fnUpdate_HeartCount();
        userData().fnSet_LastTimeToMinusHeart();
    }

    // Called after free hearts begin, when the tests expect the heart bar to bear another icon.
    void rebuildHud() {
        uiMgr().fnReOpenUI();
        frames(2);
    }
};

TEST_F(HudTest, FeedingNeedsAFishAndFourClearsAndThemesNeedThirty) {
    enter(4);
    EXPECT_FALSE(showsPicture("food_bg.png"));
    // Four clears were not enough just above, because the tank was empty. From here on the fish is
    // there and only the clears vary.
    tank().fnFishLoading(&fishKind(), kSold, kMedium, eWHERE_ADD_CREATURE_LOAD);

    // Both sides of each threshold: 3 and 4 clears for feeding, 29 and 30 for themes.
    for (const auto& [clears, feed, themes] :
         {std::tuple{3, false, false}, {4, true, false}, {29, true, false}, {30, true, true}}) {
        userData().fnSetGameClearCountUpdate(eGAME_NAME_PUZZLE, clears);
        frames(2);
        EXPECT_EQ(showsPicture("food_bg.png"), feed) << clears;
        EXPECT_EQ(showsPicture("theme.png"), themes) << clears;
        // The figure is the next stage, one past the clears, so 29 clears show 30.
        EXPECT_TRUE(showsText(std::to_string(clears + 1)));
    }
}

TEST_F(HudTest, EachButtonOpensItsPopup) {
    store().setBool("RouletteFirstOpen", true);
    enter(36);
    // The number beside each picture is the popup's kind, as openPopups() lists it.
    const std::pair<const char*, int> kButtons[] = {
        {"theme.png", 3},        {"stage_con_02.png", 4}, {"ui_shop.png", 20}, {"ico_achievement.png", 24},
        {"ico_heart.png", 38},   {"ico_coin.png", 42},    {"play.png", 43},    {"ico_jewel.png", 49},
        {"ico_roulette.png", 55}};
    for (const auto& [button, popup] : kButtons) {
        pressPicture(button);
        EXPECT_THAT(openPopups(), ElementsAre(popup)) << button;
        // A running guide holds back presses, so one started by this popup has to end before the
        // next button is tried.
        guide().running = eGUIDE_KIND_NONE;
        closePopups();
    }
}

TEST_F(HudTest, HeartsDecideWhatPlayAndTheHeartBarOpen) {
    enter();
    setHearts(0);
    // Closes what it opened, so that each call starts from a screen without popups.
    const auto opened = [this](std::string_view button) {
        pressPicture(button);
        const int top = popups().fnGetTopPopupKind();
        closePopups();
        return top;
    };
    EXPECT_EQ(opened("play.png"), ePOPUP_NUMBER_HEART_LACK);
    EXPECT_EQ(opened("ico_heart.png"), ePOPUP_NUMBER_HEART_LACK);

    // The hearts were set to zero above, yet 600 seconds of free ones are enough for play to open
    // the stage's popup.
    userData().fnStart_FreeHeart(600);
    rebuildHud();
    EXPECT_EQ(opened("play.png"), ePOPUP_NUMBER_START_INFO);
    EXPECT_EQ(opened("ico_heart_inf.png"), ePOPUP_NUMBER_HEART_INF);
}

TEST_F(HudTest, ButtonsWaitForAPendingPopupAGuideAndTheTutorial) {
    enter();
    // An action with this tag on the root node marks a popup that is due. Its two seconds leave
    // time for the presses below.
    gameRoot().rootNode().run(delay(2.f), kDelayedAttendanceTag);
    pressPicture("play.png");
    pressPicture("ico_heart.png");
    EXPECT_EQ(played("Button"), 1);
    wait(1);

    guide().running = eGUIDE_KIND_18;
    pressPicture("play.png");
    guide().running = eGUIDE_KIND_NONE;

    lesson().step = eTUTORIAL_NUM_STEP_01;
    pressPicture("ui_shop.png");
    // Nothing since enter() closes a popup, so this one check speaks for the presses under the
    // pending popup, the guide and the first tutorial step alike.
    EXPECT_THAT(openPopups(), IsEmpty());
    EXPECT_TRUE(showsPicture("skip.png"));

    // The second step lets the shop button through, although the tutorial and its skip button are
    // still there.
    lesson().step = eTUTORIAL_NUM_STEP_02;
    pressPicture("ui_shop.png");
    EXPECT_THAT(openPopups(), ElementsAre(20));
    EXPECT_TRUE(showsPicture("skip.png"));
}

TEST_F(HudTest, TheHeartBarCountsDownToTheNextHeartOrTheEndOfFreeOnes) {
    enter();
    EXPECT_EQ(counterText("ico_heart.png"), "FULL");

    setHearts(4);
    // A heart takes 1800 seconds. Moving on by 288 leaves 1512, which is 25:12.
    clock().set(clock().seconds() + 1800 - 1512);
    frames(2);
    EXPECT_EQ(counterText("ico_heart.png"), "25:12");

    // This is 26 hours, 5 minutes and 30 seconds. Above an hour the bar shows hours and minutes,
    // and the spare 30 seconds keep the minutes at 05 while frames pass.
    userData().fnStart_FreeHeart((26 * 60 + 5) * 60 + 30);
    rebuildHud();
    EXPECT_EQ(counterText("ico_heart_inf.png"), "26:05");

    // Longer than the free hearts last, so the ordinary icon returns, and long enough for the four
    // hearts set above to have filled up.
    clock().advance(27 * 3600);
    wait(1);
    EXPECT_EQ(counterText("ico_heart.png"), "FULL");
}

TEST_F(HudTest, TheCounterThatAPopupIsAboutTakesTheFirstPlaceAndReturns) {
    enter();
    // Searches again on each call, so a bar that was moved or rebuilt in between is still found.
    const auto barOf = [this](std::string_view icon) {
        return NodeQuery::picture(icon).matches(hud()).at(0)->parent()->position();
    };
    const Vec2 first = barOf("ico_heart.png");
    const Vec2 coinHome = barOf("ico_coin.png");

    pressPicture("ui_shop.png");
    EXPECT_EQ(barOf("ico_coin.png"), first);
    for (const char* other : {"ico_heart.png", "ico_jewel.png", "play.png", "ui_shop.png"})
        EXPECT_FALSE(showsPicture(other)) << other;

    // This popup, opened over the shop, hides the coin bar. Going back to the shop must bring it
    // out again with the same 500 coins.
    popups().fnGamePopupCoin();
    wait(kPopupSeconds);
    EXPECT_EQ(counterText("ico_coin.png"), "hidden");
    pressBack();
    wait(kPopupSeconds);
    EXPECT_EQ(counterText("ico_coin.png"), "500");

    closePopups();
    EXPECT_EQ(barOf("ico_coin.png"), coinHome);

    // The popup about missing hearts gives the first place to the jewels, not to the heart bar.
    setHearts(2);
    popups().fnGamePopupHeartLack();
    frames(2);
    EXPECT_EQ(barOf("ico_jewel.png"), first);
    EXPECT_TRUE(hud().fnTick(0.f));
}

TEST_F(HudTest, ACoinRewardRisesInFifths) {
    store().setInt("CoinCount", 1000);
    enter();
    // Keeps the sum from before the reward, from which the bar counts up, so it has to come before
    // fnCoinUpdate().
    runState().setBeforeCoin(coins());
    userData().fnCoinUpdate(100, true);
    rewardFlights().fnCoinAction({640, 360}, uiMgr().fnCoinUpdateActionPosition());

    std::vector<int> figures;
    // Looks at every frame for four seconds and notes a figure only when it differs from the last.
    // A reward of 100 in fifths makes steps of 20.
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
        frames(1);
        const int figure = std::stoi(counterText("ico_coin.png"));
        if (figures.empty() || figures.back() != figure) figures.push_back(figure);
    }
    // Two coins may land in the same frame.
    EXPECT_THAT(figures, testing::IsSubsetOf({1000, 1020, 1040, 1060, 1080, 1100}));
    // Five landings give at most six figures. Four leaves room for landings that share a frame.
    EXPECT_GE(figures.size(), 4U);
    // The subset check ignores order, so the rise and both ends are checked separately.
    EXPECT_TRUE(std::ranges::is_sorted(figures));
    EXPECT_EQ(figures.front(), 1000);
    EXPECT_EQ(figures.back(), 1100);
}

TEST_F(HudTest, FeedingPaysOnceAndThenWaitsTenMinutes) {
    playtest::storeFish(*this, {.kind = kClownfish});
    enter(4);
    tapPicture("food_bg.png");
    // The 500 coins at the start and 50 for the feeding.
    ASSERT_TRUE(waitUntil([] { return coins() == 550; }, 30));
    // The question marks match whatever seconds are left, since the moment the countdown appears
    // is not fixed.
    ASSERT_TRUE(waitUntil([this] { return showsText("09:??"); }));

    // Clears the record, so that the zero below counts this press alone.
    sounds().forget();
    pressPicture("food_bg.png");
    EXPECT_EQ(played("Button"), 0);
    EXPECT_EQ(userData().getFoodCount(), 1);

    clock().advance(600);
    frames(5);
    EXPECT_FALSE(showsText("0?:??"));
    EXPECT_EQ(picture("food_bg.png").actionCount(), 1);
}

TEST_F(HudTest, TheStarterPackageIsOfferedAtFifteenAndSixtyClearsOnly) {
    enter();
    userData().setFIrstPackageShowCount(0);
    // Destroys the popup once it is noted, so that an offer from one call cannot be taken for a
    // new one in the next.
    const auto offeredAt = [this](int clears) {
        userData().fnSetGameClearCountUpdate(eGAME_NAME_PUZZLE, clears);
        hud().fnFirstPackageTutorial();
        const bool offered = popups().fnPopupCompareCheck(ePOPUP_NUMBER_FIRST_PACKAGE);
        popups().fnPopupDestroy();
        frames(2);
        return offered;
    };
    // Three days outlast an offer, which still has two days left after 21 hours.
    const auto letItRunOut = [this] {
        clock().advance(3 * 86400);
        frames(2);
    };

    EXPECT_FALSE(offeredAt(14));
    EXPECT_TRUE(offeredAt(15));
    clock().advance(21 * 3600);
    // Sixty clears bring no second offer while the first is running, and the days left show that
    // it is.
    EXPECT_FALSE(offeredAt(60));
    EXPECT_TRUE(showsText(textOf(text_id::aquarium::kDaysLeft, 2)));
    letItRunOut();
    EXPECT_FALSE(showsPicture("ico_package.png"));
    EXPECT_FALSE(offeredAt(59));
    EXPECT_TRUE(offeredAt(60));
    letItRunOut();
    // Both offers have been made and have run out, so a far higher count brings no other.
    EXPECT_FALSE(offeredAt(400));
}

TEST_F(HudTest, RoulettePrizesCountOnlyOnceTheyHaveLanded) {
    enter();
    userData().fnAdd_JewelrySaveToFile(10);
    userData().fnStart_FreeHeart(1800);
    runState().setIsGetJew(true);
    runState().setIsGetHeart(true);
    runState().setIsGetItem_2(true);
    // The jewels and free hearts are already in the user data, and the flags tell the HUD which
    // prizes to send flying. Until they land the bars keep their old figures: 27 jewels first, 37
    // afterwards.
    hud().fnResult_Action();
    EXPECT_FALSE(runState().getIsGetItem_2());

    wait(1.1);
    EXPECT_TRUE(showsPicture("eff_ico_heart.png"));
    EXPECT_FALSE(showsPicture("eff_ico_jewel.png"));
    EXPECT_EQ(counterText("ico_jewel.png"), "27");
    EXPECT_EQ(counterText("ico_heart.png"), "FULL");

    wait(4);
    EXPECT_EQ(counterText("ico_jewel.png"), "37");
    // About five of the 1800 seconds are gone, and the prefix accepts anything from 29:50 to
    // 29:59.
    EXPECT_THAT(counterText("ico_heart_inf.png"), testing::StartsWith("29:5"));
    EXPECT_FALSE(showsPicture("eff_ico_*"));
}

TEST_F(HudTest, TheGiftSignSwapsTheStartPopupForItsExplanation) {
    store().setBool("isDonePresentTuto", true);
    enter(36);
    pressPicture("play.png");
    wait(1.5);
    pressPicture("ico_present_info.png");
    // The start popup, 43, stays listed beneath the explanation, 56, and is remembered as the one
    // to restore.
    EXPECT_THAT(openPopups(), ElementsAre(43, 56));
    EXPECT_EQ(popups().Get_RestorationPopup(), popups().find(ePOPUP_NUMBER_START_INFO));
}

TEST_F(HudTest, ADestroyedHudLeavesTheGuidesNothingToPointAt) {
    enter(36);
    hud().Init_PresentUI();
    // Both targets must be set first, or the check for null below would pass without proving
    // anything.
    ASSERT_TRUE(guide().targets[GuideTarget::RouletteBtn] && guide().targets[GuideTarget::PresentBtn]);
    uiMgr().fnGameAquariumUIDestroy();
    for (const auto& [target, node] : guide().targets) EXPECT_EQ(node, nullptr) << static_cast<int>(target);
}

TEST_F(HudTest, AWonStageSendsItsCoinsUpAndThenFillsTheRouletteGauge) {
    store().setBool("RouletteFirstOpen", true);
    store().setInt("RouletteCount", 2);
    enter(5);
    // The gauge starts from this earlier count and moves to the stored one, 2, only after the
    // coins have set off: 1/3 at 0.9 seconds, 2/3 at 1.4.
    userData().setPreRouletteCount(1);
    runState().setIsResultSuccess(true);
    runState().setRouletteSuccess(true);
    uiMgr().fnReOpenUI();
    wait(0.9);
    EXPECT_EQ(played("Coins"), 1);
    EXPECT_TRUE(showsText("1/3"));
    wait(0.5);
    EXPECT_TRUE(showsText("2/3"));
    EXPECT_FALSE(runState().getRouletteSuccess());
}

TEST_F(HudTest, AnEventPutsARibbonOnPlayAndItsCoinsBringOutTheirBarForAWhile) {
    // The period is wide enough to hold the test clock's date, and the row's index is the one
    // stored as CurrentEventIndex below.
    assets().substitute(
        "data/event.csv",
        "index,StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventType\r\n1,2000,1,1,2037,1,1,1\r\n");
    store().setInt("CurrentEventIndex", 1);
    store().setInt("event_coin", 7);
    enter();
    EXPECT_TRUE(showsPicture("event_tag.png"));

    runState().setIsGetEventCoin(true);
    hud().fnResult_Action();
    // The bar is out only for a time: still there at 4 seconds, gone at 4.6.
    wait(4);
    EXPECT_EQ(counterText("roulette_reward_1_2.png"), "7");
    wait(0.6);
    EXPECT_EQ(counterText("roulette_reward_1_2.png"), "hidden");
}

TEST_F(HudTest, AHeartThatComesBackIsCounted) {
    enter();
    setHearts(2);
    // One second past the 1800 that a heart takes, so one heart returns and not two.
    clock().advance(1801);
    wait(2);
    EXPECT_EQ(userData().getHeartCnt(), 3);
    EXPECT_TRUE(showsText("3"));
}

}  // namespace
}  // namespace shoalkin
