/*
 * Checks the jewel shop and the starter offer, from the timing of the flying goods to the popups
 * left behind. Goods are stored at the tap and the icons fly afterwards, so tests look a few
 * frames after a purchase for the balance and later for the flights. What closes depends on the
 * popup that was registered before the shop opened. Both fixtures prepare tables, counters and
 * clears before the player arrives.
 */
#include "game/meta/goods/Goods.h"
#include "tests/game/meta/MetaTest.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;

TEST(GoodsTest, AFullBundleSetsOutInOrderAndEverFaster) {
    constexpr Goods kOrder[] = {Goods::Item1,    Goods::Item2,    Goods::Item3,  Goods::Booster1,
                                Goods::Booster2, Goods::Booster3, Goods::Jewels, Goods::FreeHeartSeconds};
    // Delay and hold together grow by an even 0.05: 0.1 + 0.95 = 1.05 for the first, 0.2 + 0.9 =
    // 1.1 for the second, up to 0.6 + 0.8 = 1.4 for the last.
    constexpr float kDelays[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f};
    constexpr float kHolds[] = {0.95f, 0.9f, 0.85f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
    const std::vector<GoodsFlight> flights = planFlights({1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_EQ(flights.size(), 8u);
    for (const GoodsFlight& flight : flights) {
        // Each flight is looked up by its own index, so the order of the vector does not matter.
        EXPECT_EQ(flight.kind, kOrder[flight.index]);
        EXPECT_NEAR(flight.delay, kDelays[flight.index], 1e-5f);
        EXPECT_NEAR(flight.hold, kHolds[flight.index], 1e-5f);
    }
}

class ShopTest : public MetaTest {
protected:
    ShopTest() {
        // The goods column holds jewels, then items and boosters with the third of each before the
        // first, then free heart seconds. Row 1 has a different amount for each, so a mix-up would
        // show. Row 2 has no goods, row 0 has jewels but no usable index, and row 4 is left out of
        // the preview.
        table("InAppShop", {"Index,SortIndex,TitleName,TitleColor,TexturePath,BackPath,IsPreView,IsBig,Items",
                            "1,1,2021,1@2@3,shop_pack_01.png,shop_pack_back_01.png,1,1,100@3@2@1@6@5@4@7200",
                            "2,2,0,1@2@3,shop_jewel_01.png,-1,1,0,0@0@0@0@0@0@0@0",
                            "0,3,0,1@2@3,shop_jewel_02.png,-1,1,0,9@0@0@0@0@0@0@0",
                            "4,4,0,1@2@3,shop_jewel_03.png,-1,0,0,30@0@0@0@0@0@0@0"});
        setClears(30);
    }

    void enterLevel() {
        arrive();
        changeToPuzzle();
        wait(10);
        // Clears whatever opened with the level, so that a test begins with no popup.
        popups().fnPopupDestroy();
    }

    // As a popup does when the jewels fall short.
    void takeBundleFromTopPopup() {
        wait(1);
        // The sender has to be registered before the shop opens, as afterwards the top popup would
        // be the shop itself.
        popups().Insert_RestorationPopup(popups().find(top()));
        open(ePOPUP_NUMBER_IN_APP_SHOP);
        tapNamed("product-1");
        // Two frames are enough for the purchase to be stored, while the icons are still to come.
        frames(2);
    }
};

TEST_F(ShopTest, ABundleIsStoredAtOnceThenFliesAndEveryPopupCloses) {
    arrive();
    open(ePOPUP_NUMBER_HEART_LACK);
    takeBundleFromTopPopup();
    EXPECT_THAT(supplies(), ElementsAre(1, 2, 3, 4, 5, 6));
    // 27 jewels to start with and 100 from the bundle.
    EXPECT_EQ(store().getInt("JewelryCount"), 127);
    EXPECT_NEAR(userData().fnGet_FreeHeartTimer(), 7200, 1);
    EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);

    wait(1.2);
    // One icon for each kind of goods in the bundle, whatever its amount. The HUD buttons stay
    // hidden while they fly.
    EXPECT_EQ(countOf(Query::picture("eff_ico_*")), 8);
    EXPECT_TRUE(hudButtonsHidden());
    wait(3);
    EXPECT_FALSE(showsPicture("eff_ico_*"));
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    EXPECT_TRUE(showsText("127"));
}

TEST_F(ShopTest, ARowWithoutAnIndexIsInertAndOneWithoutGoodsGivesTheHudBack) {
    arrive();
    open(ePOPUP_NUMBER_IN_APP_SHOP);
    tapNamed("product-0");
    tap({20, 20});
    frames(2);
    EXPECT_EQ(top(), ePOPUP_NUMBER_IN_APP_SHOP);
    // The row offers 9 jewels, but the balance must not move.
    EXPECT_EQ(store().getInt("JewelryCount"), 27);

    tapNamed("product-2");
    frames(2);
    EXPECT_TRUE(hudButtonsHidden());
    // With nothing to fly, the HUD buttons must still come back by themselves.
    wait(2);
    EXPECT_FALSE(hudButtonsHidden());
}

TEST_F(ShopTest, MoreShowsEveryRowWithSmallCardsTwoToAColumn) {
    arrive();
    open(ePOPUP_NUMBER_IN_APP_SHOP);
    EXPECT_FALSE(showsNamed("product-4"));
    tapPicture("shop_hide.png");
    wait(1);
    EXPECT_FALSE(showsPicture("shop_hide.png"));
    const auto placeOf = [this](const char* name) { return find(Query::name(name)).worldPosition(); };
    // Cards follow the sort column, not the index: 1, 2, 0, 4. The small cards 2 and 0 share a
    // column 285 apart, and 4 starts the next one 225 further on.
    EXPECT_EQ(placeOf("product-2") - placeOf("product-0"), Vec2(0, 285));
    EXPECT_EQ(placeOf("product-4") - placeOf("product-2"), Vec2(225, 0));
}

TEST_F(ShopTest, CannotBeReopenedIntoItsOwnClosing) {
    arrive();
    open(ePOPUP_NUMBER_IN_APP_SHOP);
    tapPicture("bt_exit.png");
    // The shop is still closing, so this request is dropped and not kept for later.
    open(ePOPUP_NUMBER_IN_APP_SHOP);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
}

TEST_F(ShopTest, InALevelWhatFliesAndWhatClosesDependsOnWhoSentThePlayer) {
    struct Case {
        // A plain function pointer, so the lambdas below can capture nothing and reach the game
        // through the global accessors.
        void (*openSender)();
        ePOPUP_NUMBER leftOnTop;
        int iconsFlying;
    };
    const Case cases[] = {
        {[] { popups().fnGamePopupBuyInGameItem(0); }, ePOPUP_NUMBER_NONE, 8},
        {[] { popups().fnGamePopupBuyBoosterItem(0); }, ePOPUP_NUMBER_NONE, 8},
        {[] { popups().fnGamePopupHeartLack(); }, ePOPUP_NUMBER_NONE, 8},
        {[] { popups().fnGamePopupFail(1); }, ePOPUP_NUMBER_FAIL, 0},
        {[] { popups().fnGamePopupPresentFail(1); }, ePOPUP_NUMBER_PRESENT_FAIL, 0},
        {[] {}, ePOPUP_NUMBER_IN_APP_SHOP, 8},
    };
    enterLevel();
    for (const Case& each : cases) {
        // The balance grows from case to case, so each is compared with its own start.
        const int jewels = userData().getJewelryCnt();
        each.openSender();
        SCOPED_TRACE(top());
        takeBundleFromTopPopup();
        EXPECT_EQ(top(), each.leftOnTop);
        EXPECT_EQ(userData().getJewelryCnt(), jewels + 100);
        const auto isGoods = [](const Ref<Node>& node) { return playtest::pictureOf(*node).starts_with("eff_ico_"); };
        // Only direct children of the root count, which is where the goods fly in a level. Over
        // the two fail popups none fly, yet the jewels are paid all the same.
        EXPECT_EQ(std::ranges::count_if(gameRoot().rootNode().children(), isGoods), each.iconsFlying);
        wait(3);
        // Removes a fail popup or the shop that stayed open, so the next sender opens on a clear
        // screen.
        popups().fnPopupDestroy();
    }
}

TEST_F(ShopTest, OverTheStartPopupBoostersBurstOnTheirSlotsIfItIsStillThere) {
    enterLevel();
    popups().fnGamePopupStartInfo();
    takeBundleFromTopPopup();
    EXPECT_EQ(top(), ePOPUP_NUMBER_START_INFO);
    // Counted before the boosters land, since just the three bursts they add are of interest.
    const int emitters = countOf(Query::name("GamePopupStartInfo/Particles"));
    wait(0.8);
    EXPECT_EQ(countOf(Query::name("GamePopupStartInfo/Particles")), emitters + 3);
    EXPECT_TRUE(showsText("6"));

    // The popup goes away at two different moments after the purchase. The flights have to cope
    // without their slots, and no booster may be lost.
    for (const double closeAfter : {0.2, 0.6}) {
        popups().fnGamePopupStartInfo();
        takeBundleFromTopPopup();
        wait(closeAfter);
        popups().fnPopupDestroy();
        wait(1);
    }
    // Three bundles with six of the third booster each.
    EXPECT_EQ(store().getInt("StartItemCount3"), 18);
}

class StarterPackageTest : public MetaTest {
protected:
    StarterPackageTest() {
        // A count of zero and 15 clears make the offer open by itself on arrival.
        store().setInt("FIrstPackageShowCount", 0);
        setClears(15);
    }
};

TEST_F(StarterPackageTest, IsGivenOnceWithoutTheHost) {
    arrive();
    ASSERT_TRUE(waitUntil([] { return top() == ePOPUP_NUMBER_FIRST_PACKAGE; }));
    wait(1.5);
    // The offer runs for 72 hours from its first showing. The last digit is left open because a
    // few seconds have gone by.
    EXPECT_TRUE(showsText("71:59:5?"));
    EXPECT_TRUE(showsPicture("*Platypus_ad_m/normal/eye.png"));
    tapNamed("take");
    EXPECT_THAT(supplies(), ElementsAre(2, 2, 2, 2, 2, 2));
    // 27 jewels and the package's 40.
    EXPECT_EQ(store().getInt("JewelryCount"), 67);
    EXPECT_NEAR(userData().fnGet_FreeHeartTimer(), 7200, 1);

    wait(4);
    // The package is handed over without a single call to the host.
    EXPECT_THAT(host().calls, testing::IsEmpty());
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    EXPECT_FALSE(showsPicture("ico_package.png"));
    // Neither the same number of clears nor a much higher one brings the offer or its icon back.
    for (const int clears : {15, 60}) {
        setClears(clears);
        arrive();
        wait(2);
        EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);
        EXPECT_FALSE(showsPicture("ico_package.png"));
    }
}

TEST_F(StarterPackageTest, ClosesOnATouchBesideItAndWhenTimeIsUp) {
    arrive();
    wait(2);
    // This point is still on the popup, while the one 60 further along is beside it and closes it.
    tap({640, 560});
    EXPECT_EQ(top(), ePOPUP_NUMBER_FIRST_PACKAGE);
    tap({640, 620});
    EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);

    wait(1);
    tapPicture("ico_package.png");
    clock().advance(71 * 3600);
    wait(1);
    // Under an hour is left, so the hours drop out of the text.
    EXPECT_TRUE(showsText("59:??"));
    clock().advance(3600);
    wait(0.5);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    // Running out of time closes the popup without giving anything.
    EXPECT_EQ(store().getInt("JewelryCount"), 27);
}

}  // namespace
}  // namespace shoalkin
