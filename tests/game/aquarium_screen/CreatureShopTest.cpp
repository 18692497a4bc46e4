/*
 * Drives the creature shop from the list of cards through the purchase popup to the tank, and
 * checks coins, stock, saved data and analytics on the way. Most tests press what a player would
 * press; some call acquireFish() or acquireDeco() directly to see the outcome without the popups.
 * Changes to loaded data, such as prices and limits, come after enter(), while stored values and
 * creatures are set before it. The player starts with 500 coins unless a test stores another
 * amount.
 */
#include "engine/widgets/ListView.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/aquarium_screen/shop/CreatureTrade.h"
#include "tests/game/aquarium_screen/AquariumScreenTest.h"

namespace shoalkin {
namespace {

using namespace text_id::aquarium;
using playtest::NodeQuery;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kTang = 1;
constexpr int kPlatypus = 13;
constexpr int kNautilus = 201;

class CreatureShopTest : public AquariumScreenTest {
protected:
    // The picture on a fish's card in the list is the large one, or the medium one for a fish
    // marked only.
    static std::string iconOf(const tagAQUARIUMFISHDATA& fish) {
        return fishIconPath(fish, kSold, fish.only ? kMedium : eAQUARIUM_FISH_SIZE_KIND_L);
    }
    static std::string iconOf(const tagAQUARIUMDECODATA& deco) { return decoIconPath(deco, eAQUARIUM_COLOR_KIND_02); }

    // The list opens on the fish, so the decoration page takes a second press.
    void openList(eCREATURE_SHOP_OPEN page = eCREATURE_SHOP_OPEN_FISH) {
        pressPicture("ui_shop.png");
        if (page == eCREATURE_SHOP_OPEN_DECO) pressPicture("creature_shop_deco.png");
    }
    void openPurchase(const tagAQUARIUMFISHDATA& fish) {
        openList();
        pressPicture(iconOf(fish));
    }
    void pressBuy() { press(find(NodeQuery::name("buy"))); }
    // From the left.
    void pressCard(int card) { press(find(NodeQuery::name("Tag_Slot"), 2 - card)); }

    std::size_t cardsShown() { return NodeQuery::name("Tag_Fish").matches(scene()).size(); }

    // Each as "event value".
    std::vector<std::string> analytics() {
        std::vector<std::string> events;
        for (const auto& call : host().callsTo("fnFirebaseLogJNI"))
            events.push_back(call.texts()[0] + ' ' + call.texts()[2]);
        return events;
    }
};

TEST_F(CreatureShopTest, TheTutorialsPurchaseOffersOneFishAndNoWayOut) {
    enter();
    setPrice(fishKind(), 100);
    userData().setAttenceGift(0);
    lesson().step = eTUTORIAL_NUM_STEP_02;
    popups().fnCreatureListRelease();
    // Forgets the calls made while the game started, so that analytics() holds the purchase alone.
    host().calls.clear();

    openList();
    EXPECT_FALSE(showsPicture("close.png"));
    EXPECT_EQ(cardsShown(), 1U);

    lesson().step = eTUTORIAL_NUM_STEP_03;
    pressPicture(iconOf(fishKind()));
    EXPECT_EQ(lesson().step, eTUTORIAL_NUM_STEP_05);
    // Neither another size nor Cancel may work in this step. Both popups stay open, and the fish
    // bought below is still the medium one.
    pressCard(0);
    pressCaption(text_id::kCancel);
    EXPECT_THAT(openPopups(), ElementsAre(20, 36));

    pressBuy();
    EXPECT_EQ(coins(), 400);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
    EXPECT_THAT(fishKind().cell(kSold, kMedium)->placed, ElementsAre(eAQUARIUM_THEME_01));
    // The middle number follows the stock: 0 here, where the fish went into the tank, and 1 in the
    // test where the tank refuses a paid fish.
    EXPECT_THAT(store().getString("AquariumFIsh"), HasSubstr("3#0#1"));
    EXPECT_THAT(analytics(), ElementsAre("fish 4_3_2_0", "Pure_fish 4"));
}

TEST_F(CreatureShopTest, TooFewCoinsChargeNothing) {
    // One coin short of the price, and stored before the launch so that the game starts with it.
    store().setInt("CoinCount", 99);
    enter();
    setPrice(fishKind(), 100);
    openPurchase(fishKind());
    pressBuy();
    EXPECT_THAT(openPopups(), ElementsAre(20, 36, 42));
    EXPECT_EQ(coins(), 99);
    EXPECT_FALSE(fishKind().isOwned());
}

TEST_F(CreatureShopTest, TheSelectedSizeIsPlacedFromStockOrBoughtAtItsOwnPrice) {
    enter();
    fishKind().addToInventory(kSold, eAQUARIUM_FISH_SIZE_KIND_S, 1);
    fishKind().cell(kSold, eAQUARIUM_FISH_SIZE_KIND_L)->price = 70;

    openList();
    EXPECT_TRUE(showsText(textOf(kInStock, 1)));
    pressPicture(iconOf(fishKind()));
    // The popup opens on a size that is not in stock and so offers to buy. Choosing the small one,
    // the last card, turns the button into Place.
    EXPECT_TRUE(showsText(textOf(text_id::kBuy)));
    pressCard(2);
    pressCaption(kPlace);
    // Placing from stock is free: the coins stay at 500 while the stock falls from 1 to 0.
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(fishKind().cell(kSold, eAQUARIUM_FISH_SIZE_KIND_S)->inventory, 0);

    openPurchase(fishKind());
    pressCard(0);
    pressBuy();
    // The first card is the large size, so its own price of 70 is charged: 500 - 70 = 430.
    EXPECT_EQ(coins(), 430);
    EXPECT_EQ(tank().getFishs().back()->getSizeKind(), eAQUARIUM_FISH_SIZE_KIND_L);
}

TEST_F(CreatureShopTest, AFullTankChargesNothingAndLeadsToTheThemes) {
    playtest::storeFish(*this, {.kind = kClownfish});
    playtest::storeDeco(*this, {.kind = kSeagrass, .position = {500, 100}});
    enter();
    // The tank already holds one of each from the stored data, so a limit of 1 makes it full for
    // both.
    tank().getThemeInfo()->fishLimit = tank().getThemeInfo()->decoLimit = 1;
    EXPECT_EQ(acquireDeco(decoKind(), eAQUARIUM_COLOR_KIND_02), TradeOutcome::TankFull);

    openPurchase(fishKind());
    pressBuy();
    // The notice replaces the list and the purchase popup, and nothing was charged.
    EXPECT_THAT(openPopups(), ElementsAre(6));
    EXPECT_EQ(coins(), 500);
    pressCaption(text_id::kOk);
    EXPECT_THAT(openPopups(), ElementsAre(3));
}

TEST_F(CreatureShopTest, APaidFishThatTheTankRefusesStaysInStock) {
    enter();
    setPrice(fishKind(), 100);
    tank().getThemeInfo()->fishLimit = 1;
    ASSERT_EQ(acquireFish(fishKind(), kMedium), TradeOutcome::InTank);
    // Called directly, acquireFish() takes the money before the tank turns the fish away. Two
    // payments leave 500 - 200 = 300, and the second fish goes into stock so that the payment is
    // not lost.
    EXPECT_EQ(acquireFish(fishKind(), kMedium), TradeOutcome::NotPlaced);
    EXPECT_EQ(coins(), 300);
    EXPECT_THAT(store().getString("AquariumFIsh"), HasSubstr("3#1#1"));
}

TEST_F(CreatureShopTest, EventFishCostEventCoinsAndDailyFishCannotBeBought) {
    enter();
    setPrice(fishKind(kNautilus), 30);
    // Opened directly, not from a card, so popup 36 stands at the bottom without the list's 20.
    popups().fnGamePopupBuyFish(&fishKind(kNautilus), false);
    wait(kPopupSeconds);
    pressBuy();
    EXPECT_THAT(openPopups(), ElementsAre(36, 33));

    userData().fnEventCoinUpdate(35, true);
    EXPECT_EQ(acquireFish(fishKind(kNautilus), kMedium), TradeOutcome::InTank);
    // 35 - 30 = 5 event coins. The ordinary coins, checked last, stay at 500 through both
    // attempts.
    EXPECT_EQ(userData().getEventCoin(), 5);
    EXPECT_EQ(acquireFish(fishKind(kPlatypus), kMedium), TradeOutcome::NotPlaced);
    EXPECT_EQ(coins(), 500);
}

TEST_F(CreatureShopTest, TheFishOfTheWeekCostsHalfButSellsAsEver) {
    // The fish of the week depends on the clock, so the time is fixed first and the returning
    // player is made again to match it.
    clock().setLocal(2026, 1, 6, 12);
    playtest::makeReturningPlayer(*this);
    enter();
    ASSERT_TRUE(gameData().fnCurrentEventCheck(&fishKind(kTang)));
    setPrice(fishKind(kTang), 75);
    EXPECT_EQ(listedPrice(fishKind(kTang)), 37);
    // Half of 75 is 37 in whole coins. The sale value is also 37 because it is taken from the full
    // price; half of the reduced price would be 18.
    EXPECT_EQ(sellValue(fishKind(kTang)), 37);
    acquireFish(fishKind(kTang), kMedium);
    EXPECT_EQ(coins(), 500 - 37);
}

TEST_F(CreatureShopTest, ADecorationIsBoughtInTheSelectedColour) {
    enter();
    host().calls.clear();
    openList(eCREATURE_SHOP_OPEN_DECO);
    pressPicture(iconOf(decoKind()));
    pressCard(2);
    pressBuy();
    EXPECT_EQ(coins(), 500 - listedPrice(decoKind()));
    EXPECT_THAT(openPopups(), IsEmpty());
    EXPECT_EQ(decoKind().cell(eAQUARIUM_COLOR_KIND_AD)->placed.size(), 1U);
    // One owned in total, and it is the chosen colour, so the colour on the list's card was not
    // bought as well.
    EXPECT_EQ(decoKind().ownedCount(), 1);
    EXPECT_THAT(analytics(), ElementsAre("deco 1_3_1", "Pure_deco 1"));
}

TEST_F(CreatureShopTest, TheThirdColourCompletesTheCollectionWithAButtonToMoveOn) {
    enter();
    decoKind().addToInventory(eAQUARIUM_COLOR_KIND_01, 1);
    // Two of the three colours are owned, which leaves the second to complete the set. No card is
    // pressed below, so the popup must open on that missing colour.
    decoKind().addToInventory(eAQUARIUM_COLOR_KIND_AD, 1);
    openList(eCREATURE_SHOP_OPEN_DECO);
    pressPicture(iconOf(decoKind()));
    pressBuy();
    // The popup comes some time after the purchase, so the test waits for it before it lets it
    // settle.
    ASSERT_TRUE(waitUntil([] { return popups().fnPopupCompareCheck(ePOPUP_NUMBER_CREATURE_COMPLETE); }));
    wait(kPopupSeconds);
    EXPECT_TRUE(showsText(textOf(decoKind().nameIndex) + "*"));
    pressCaption(text_id::kGetIt);
    EXPECT_THAT(openPopups(), IsEmpty());
}

TEST_F(CreatureShopTest, LockedCardsCountDownAndOpenNothing) {
    enter();
    openList();
    // With no stages cleared, the countdown equals the whole unlock stage.
    EXPECT_TRUE(showsText(textOf(kStagesToGo, fishKind(kTang).unlockStage)));
    sounds().forget();
    pressPicture(iconOf(fishKind(kTang)));
    const Node& lock = *find(NodeQuery::picture(iconOf(fishKind(kTang)))).parent()->childByName("Tag_LockImg");
    press(lock);
    // The lock reacts to a press by growing, so it must be back at its normal scale even though
    // the press opens nothing.
    EXPECT_EQ(lock.scale(), 1.f) << "it stays swollen from the press";
    EXPECT_EQ(played("Button"), 0);

    pressPicture("creature_shop_deco.png");
    pressPicture(iconOf(*gameData().fnFindAquariumDecoDataAtSortIndex(2)));
    EXPECT_THAT(openPopups(), ElementsAre(20));
}

TEST_F(CreatureShopTest, ADecorationOpenedByTotalClearsLooksOpen) {
    enter(2);
    tagAQUARIUMDECODATA& deco = *gameData().fnFindAquariumDecoDataAtSortIndex(2);
    // Set before the list is opened, so that the card is drawn with the changed rule. With no
    // clears the same decoration is locked, as the previous test shows.
    deco.unlockByTotalClears = true;
    openList(eCREATURE_SHOP_OPEN_DECO);
    const Node& card = *find(NodeQuery::picture(iconOf(deco))).parent();
    EXPECT_EQ(card.opacity(), 255);
    EXPECT_FALSE(card.childByName("Tag_LockImg")->isVisible());
    EXPECT_TRUE(showsText(std::to_string(listedPrice(deco))));
}

TEST_F(CreatureShopTest, ADailyFishIsListedOnlyOnceItIsOwned) {
    enter();
    // Builds the list anew, counts its cards over the whole tree and destroys it, so a second call
    // sees changed ownership. Comparing two counts keeps the test independent of how many fish
    // there are.
    const auto listed = [] {
        popups().fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
        int count = 0;
        popups().forEachInTree([&count](Node& node) { count += node.name() == "Tag_Fish"; });
        popups().fnPopupDestroy();
        return count;
    };
    const int before = listed();
    fishKind(kPlatypus).addToInventory(kSold, kMedium, 1);
    EXPECT_EQ(listed(), before + 1);
}

TEST_F(CreatureShopTest, ARequestedCardStandsInTheThirdColumn) {
    enter();
    // Positions count from 1 with two cards to a column, and the list scrolls two columns less so
    // that the card stands third. Position 9 is in column (9 - 1) / 2 = 4, so column 2 comes
    // first; 6 gives 2 - 2 = 0. Smaller ones stop at 0.
    for (const auto& [position, column] : {std::pair{0, 0U}, {6, 0U}, {7, 1U}, {9, 2U}, {20, 7U}}) {
        popups().setOpenInfo({position, eCREATURE_SHOP_OPEN_DECO});
        openList();
        const auto& list = dynamic_cast<ListView&>(find(NodeQuery::name("ListView")));
        EXPECT_FLOAT_EQ(list.offset(), list.offsetOfItem(column)) << position;
        EXPECT_EQ(popups().get_Current_CreatureListType(), 1);
        closePopups();
    }
}

TEST_F(CreatureShopTest, TheListsButtonsReachPastAPurchasePopup) {
    enter();
    openPurchase(fishKind());
    // Pressed while the purchase popup lies on top: it closes that popup and changes the page
    // beneath. Cancel closes the purchase alone, and the close button takes the list with it.
    pressPicture("creature_shop_deco.png");
    EXPECT_THAT(openPopups(), ElementsAre(20));
    pressPicture(iconOf(decoKind()));
    pressCaption(text_id::kCancel);
    EXPECT_THAT(openPopups(), ElementsAre(20));
    pressPicture(iconOf(decoKind()));
    pressPicture("close.png");
    EXPECT_THAT(openPopups(), IsEmpty());
}

TEST_F(CreatureShopTest, RedDotsLastUntilEveryNewCardWasTapped) {
    enter();
    // False means that the new cards have not been tapped yet, so the dot shows. With no stages
    // cleared, one fish and one decoration are enough to remove it.
    userData().setCreatureShopEventTapRedDot(false);
    EXPECT_TRUE(showsPicture("red_dot.png"));
    openPurchase(fishKind());
    pressPicture("creature_shop_deco.png");
    pressPicture(iconOf(decoKind()));
    closePopups();
    EXPECT_FALSE(showsPicture("red_dot.png"));
}

}  // namespace
}  // namespace shoalkin
