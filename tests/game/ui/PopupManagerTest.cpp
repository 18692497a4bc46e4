/*
 * Checks the popup manager's bookkeeping: the stack of open popups, their opening and closing
 * animations, and the popups that shrink away and come back. The fixture's probe popups note each
 * call they receive, so a test opens some by number, acts on the manager, and compares the stack
 * and the notes. Closing takes a number off the stack at once but releases the popup about a
 * quarter of a second later, so many checks depend on whether time has passed in between.
 */
#include "game/ui/popup/JewelPayment.h"
#include "tests/game/ui/PopupFixture.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PopupTest, APopupBouncesOpenAndIsReleasedAQuarterSecondAfterItCloses) {
    popups().fnGamePopupExit();
    // A weak reference, so that the last check can tell whether the popup was really destroyed.
    const Weak<Node> frame = probe(12)->PopupBG;
    EXPECT_EQ(sounds().count("sound/Popup_open"), 1);
    EXPECT_EQ(frame->scale(), 0.f);
    frames(12);
    // The frame grows past its full size before it settles at 1, which it has reached after 12 +
    // 19 = 31 frames.
    EXPECT_NEAR(frame->scale(), 1.07f, 0.01f);
    frames(19);
    EXPECT_EQ(frame->scale(), 1.f);

    popups().fnClosePopup(ePOPUP_NUMBER_EXIT);
    // Asking for the popup again while it closes must neither put it back on the stack nor stop
    // its release.
    popups().fnGamePopupExit();
    probe(12)->setVisible(false);
    EXPECT_THAT(stack(), IsEmpty()) << "a closing popup cannot be opened";
    EXPECT_EQ(sounds().count("sound/Popup_close"), 1);
    frames(14);
    // The stack is already empty, but a popup that is still closing counts as open. At 60 frames a
    // second a quarter of a second is 15 frames, so it is there after 14 and gone after 16.
    EXPECT_TRUE(popups().fnPopupOpenCheck());
    frames(2);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    EXPECT_FALSE(frame);
}

TEST_F(PopupTest, ANumberWithoutAClassOpensNothing) {
    // Takes away the probe that the fixture registered under this number.
    singleton<PopupMakers>().byNumber[ePOPUP_NUMBER_EXIT] = nullptr;
    popups().fnGamePopupExit();
    EXPECT_FALSE(popups().fnPopupOpenCheck());
}

TEST_F(PopupTest, APopupWithoutContentIsDroppedUnseen) {
    struct EmptyNews : ProbePopup {
        bool hasContent() const override { return false; }
    };
    registerPopup<EmptyNews>(ePOPUP_NUMBER_NEWS);
    popups().fnGamePopupNews();
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    // Not merely missing from the stack: the popup object is gone as well.
    EXPECT_EQ(probe(34), nullptr);
}

TEST_F(PopupTest, OnlyTheTopPopupScrollsAndActs) {
    openAll({4, 12});
    EXPECT_EQ(probe(4)->localZ(), 0);
    // The higher popup gets a higher z value, so it is drawn above the one it covers.
    EXPECT_EQ(probe(12)->localZ(), 101);
    EXPECT_FALSE(probe(4)->ScrollViews[0]->isTouchEnabled());
    EXPECT_TRUE(probe(12)->ScrollViews[0]->isTouchEnabled());
    // The click on the covered popup is swallowed, so the list below holds a single note, from
    // number 12.
    probe(4)->getOKBtn()->click();
    probe(12)->getOKBtn()->click();
    EXPECT_THAT(takeCalls(), ElementsAre("ok 12"));
}

TEST_F(PopupTest, ReopeningFromBelowStacksANumberTwiceAndClosingRemovesBoth) {
    openAll({4, 24, 4, 4});
    // Opening 4 from below adds a second entry, but the last 4 is already on top and adds nothing.
    // Both entries stand for one popup object, which moves above 24.
    EXPECT_THAT(stack(), ElementsAre(4, 24, 4));
    EXPECT_GT(probe(4)->localZ(), probe(24)->localZ());
    popups().fnClosePopup(ePOPUP_NUMBER_OPTION);
    // The close takes one entry off at once; the other goes when the popup is released a quarter
    // of a second later.
    EXPECT_THAT(stack(), ElementsAre(24, 4));
    wait(0.3);
    EXPECT_THAT(stack(), ElementsAre(24));
}

TEST_F(PopupTest, ShortOfJewelsTheOfferGivesWayToTheShopAndComesBack) {
    runState().seteGameState(eGAME_STATE_PUZZLE);
    uiMgr().CreateForPuzzlePlayUI();
    store().setInt("JewelryCount", 10);
    popups().fnGamePopupBuyInGameItem(0);
    // 10 jewels do not cover a price of 11, so nothing is bought, the shop opens and the offer
    // shrinks to scale 0 while keeping its place on the stack.
    EXPECT_FALSE(spendJewelsOrOpenShop(*probe(51), 11));
    wait(0.6);
    EXPECT_EQ(probe(51)->PopupBG->scale(), 0.f);

    // In a level the shop ignores outside touches, so the back key is needed to return to the
    // offer.
    popups().fnOutSideTocuhClose(kOutside);
    EXPECT_THAT(stack(), ElementsAre(51, 49));
    popups().fnBackKey();
    wait(0.6);
    EXPECT_EQ(probe(51)->PopupBG->scale(), 1.f);

    // A price equal to the balance is accepted and leaves exactly 0.
    EXPECT_TRUE(spendJewelsOrOpenShop(*probe(51), 10));
    EXPECT_EQ(userData().getJewelryCnt(), 0);
    takeCalls();
    popups().fnBackKey();
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_THAT(takeCalls(), ElementsAre("mode 200", "mode 2"));
}

TEST_F(PopupTest, ACloseRestoresOnePopupButDuringTheTutorialAllOfThem) {
    for (const bool inTutorial : {false, true}) {
        lesson().step = inTutorial ? eTUTORIAL_NUM_STEP_05 : eTUTORIAL_NUM_FINISH;
        openAll({43, 52, 49});
        // The order matters: the last popup put in is the first to be restored. After one close
        // number 43 is still waiting, while in the tutorial nothing is.
        popups().Insert_RestorationPopup(probe(43));
        popups().Insert_RestorationPopup(probe(52));
        popups().fnClosePopup(ePOPUP_NUMBER_IN_APP_SHOP);
        EXPECT_EQ(popups().Get_RestorationPopup(), inTutorial ? nullptr : probe(43));
        // Destroying the popups must also empty the waiting list, or it would keep pointing at
        // popups that no longer exist.
        popups().fnPopupDestroy();
        EXPECT_EQ(popups().Get_RestorationPopup(), nullptr);
    }
}

TEST_F(PopupTest, APopupThatGoesWhileShrunkIsNeverRestored) {
    openAll({39, 43, 49});
    popups().Insert_RestorationPopup(probe(39));
    // A direct release drops the popup from the waiting list immediately, without going through a
    // close.
    popups().fnReleasePopup(ePOPUP_NUMBER_HEART_LACK);
    EXPECT_EQ(popups().Get_RestorationPopup(), nullptr);

    popups().Insert_RestorationPopup(probe(43));
    popups().fnClosePopup(ePOPUP_NUMBER_START_INFO);
    // Long enough for the release to finish; the waiting popup must not be brought back in that
    // time.
    wait(0.3);
    EXPECT_EQ(probe(43), nullptr);
}

TEST_F(PopupTest, ClosingTheLanguagesOrTheSignInReturnsToTheOptions) {
    openAll({9});
    popups().fnClosePopup(ePOPUP_NUMBER_LANGUAGE_CHANGE);
    EXPECT_THAT(stack(), ElementsAre(4));
    EXPECT_FALSE(probe(9)->isVisible());
    // The change to the options is silent, because the language popup is hidden and not closed.
    EXPECT_EQ(sounds().count("sound/Popup_close"), 0);

    popups().fnPopupDestroy();
    openAll({10});
    popups().fnClosePopup(ePOPUP_NUMBER_GOOGLE_PLAY);
    EXPECT_THAT(stack(), ElementsAre(4));
}

TEST_F(PopupTest, ClosingTheRouletteShowsARunningEventThatIsNew) {
    constexpr int kSecondsPerDay = 86400;
    // Moves the test clock on a day at a time until some event is running, for at most 1000 days;
    // the check after it stops the test if none was found.
    for (int day = 0; day < 1000 && gameData().fnGetCurrentEventInfo().empty(); ++day) clock().advance(kSecondsPerDay);
    ASSERT_FALSE(gameData().fnGetCurrentEventInfo().empty());
    openAll({32});
    popups().fnClosePopup(ePOPUP_NUMBER_ROULETTE);
    ASSERT_THAT(stack(), ElementsAre(35));

    // Records the event as already seen, so closing the roulette the second time opens nothing.
    userData().setCurrentEventIndex(probe(35)->args<EventArgs>().event->index);
    popups().fnPopupDestroy();
    openAll({32});
    popups().fnClosePopup(ePOPUP_NUMBER_ROULETTE);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(PopupTest, ClosingEverythingOverTheAttendanceExcitesTheTankOnce) {
    uiMgr().fnGameAquariumUIVIew(true);
    popups().fnGamePopupAttendance();
    EXPECT_EQ(userData().getAttenceGift(), 1);
    openAll({4});
    popups().fnAllClosePopup();
    wait(0.6);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    // The wait lets the whole sequence finish. In the second round, without the attendance popup,
    // the calls are read at once and hold just the first step.
    EXPECT_THAT(takeCalls(), ElementsAre("hide feed", "mood 5", "show feed"));

    openAll({11});
    popups().fnAllClosePopup();
    EXPECT_THAT(takeCalls(), ElementsAre("hide feed"));
}

TEST_F(PopupTest, AWatchedAdRewardsAndClosesByKind) {
    openAll({32, 46, 53});
    // Asked from the top of the stack down: 53 closes without a reward call, 46 is rewarded and
    // closes, and 32 is rewarded and stays open.
    for (const int asker : {53, 46, 32}) popups().fnCompleteWatchRewardADS(ePOPUP_NUMBER(asker));
    EXPECT_THAT(takeCalls(), ElementsAre("reward 46", "reward 32"));
    EXPECT_THAT(stack(), ElementsAre(32));
}

TEST_F(PopupTest, TheCurtainAndAdSwitchesPassSomeKindsBy) {
    // The two numbers are opposite exceptions: 22 keeps its curtain but loses its advert button,
    // while 43 loses the curtain and keeps the button.
    openAll({22, 43});
    popups().fnCurtainUse(false);
    popups().fnADSBtnEnable(false);
    EXPECT_TRUE(probe(22)->Curtain->isVisible());
    EXPECT_FALSE(probe(22)->ADSBtn->isVisible());
    EXPECT_FALSE(probe(43)->Curtain->isVisible());
    EXPECT_TRUE(probe(43)->ADSBtn->isVisible());
}

TEST_F(PopupTest, VisiblePopupsAreTickedInTheirOwnOrder) {
    // Builds popups that stay hidden; they must not show up among the ticks below.
    popups().fnAquariumRedDotUpdate();
    openAll({14, 43, 4, 24});
    popups().fnTick(0.f);
    // The order is neither that of opening nor that of the numbers. Number 4 is open too, yet
    // notes no tick.
    EXPECT_THAT(takeCalls(), ElementsAre("tick 24", "tick 43", "tick 14"));
}

TEST_F(PopupTest, TheOptionsShowASignInOnTheSixthTickButNotInALevel) {
    openAll({4});
    popups().fnGamePopupGooglePlayUpdateCount();
    for (int tick = 1; tick <= 8; ++tick) {
        popups().fnTick(0.f);
        // Opening fills the popup once. The sixth tick after the request fills it a second time,
        // and later ticks do not repeat it.
        EXPECT_EQ(probe(4)->fills, tick < 6 ? 1 : 2) << tick;
    }
    runState().seteGameState(eGAME_STATE_PUZZLE);
    popups().fnGamePopupGooglePlayUpdateCount();
    for (int tick = 1; tick <= 8; ++tick) popups().fnTick(0.f);
    EXPECT_EQ(probe(4)->fills, 2);
}

TEST_F(PopupTest, TheRedDotRefreshBuildsBothListsUnseen) {
    popups().fnAquariumRedDotUpdate();
    popups().fnAquariumRedDotUpdate();
    // Two fills on one object: the second refresh reuses the hidden list and does not build
    // another.
    EXPECT_EQ(probe(20)->fills, 2);
    EXPECT_TRUE(probe(3)->getNotGuidePlay());
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    EXPECT_EQ(sounds().count("sound/Popup_close"), 0);
}

TEST_F(PopupTest, TheCreatureListIsRebuiltAndUsesAnOpenRequestOnce) {
    popups().fnAquariumRedDotUpdate();
    popups().setOpenInfo({7, eCREATURE_SHOP_OPEN_DECO});
    popups().fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
    // A count of 1 after an earlier refresh means that the hidden list was thrown away and a new
    // one was filled.
    EXPECT_EQ(probe(20)->fills, 1);
    EXPECT_EQ(probe(20)->args<CreatureListArgs>().scrollTo->index, 7);
    // The request is used up on opening, so the tab is back to the fish and a later opening will
    // not jump to entry 7 again.
    EXPECT_EQ(popups().getOpenInfo().tab, eCREATURE_SHOP_OPEN_FISH);

    popups().fnCreatureListRelease();
    EXPECT_FALSE(popups().fnPopupOpenCheck());
}

TEST_F(PopupTest, DuringTheTutorialTheCreatureListIsKeptAndCannotScroll) {
    lesson().step = eTUTORIAL_NUM_STEP_03;
    // The step is set both in the test's lesson and in the store, so code reading either one sees
    // the tutorial running.
    store().setInt(kTutorialStepKey, eTUTORIAL_NUM_STEP_03);
    popups().fnAquariumRedDotUpdate();
    popups().fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
    // One fill from the refresh and one from the opening, on the same object: the list is kept
    // here, unlike in the test above.
    EXPECT_EQ(probe(20)->fills, 2);
    EXPECT_FALSE(probe(20)->ScrollViews[0]->isTouchEnabled());
}

TEST_F(PopupTest, CreaturePopupsNeedExactlyOneCreature) {
    const Ref<Node> creature = make<Node>();
    // The three calls pass no creature, two, and none again, and each is turned down without
    // opening anything. Passing exactly one, as below, opens number 5.
    popups().fnGoToInvenPopupView(nullptr, nullptr);
    popups().fnGamePopupSellCreature(creature.get(), creature.get(), eWHERE_SELL_CREATURE_AQUARIUM);
    popups().fnGamePopupCreatureComplete(nullptr, nullptr);
    EXPECT_THAT(stack(), IsEmpty());
    popups().fnGoToInvenPopupView(nullptr, creature.get());
    EXPECT_THAT(stack(), ElementsAre(5));
}

}  // namespace
}  // namespace shoalkin
