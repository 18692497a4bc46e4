/*
 * Sells or stores what is in the tank and checks the coins, the ownership and the tank on the way.
 * SetUp() puts one fish and one decoration into the save before the screen opens. A sale starts
 * from its popup, through askToSell(), or directly through Action_Sell(), and pays only when its
 * action has run its course, so the tests look both before and after that moment.
 */
#include "engine/assets/FrameCache.h"
#include "game/aquarium_screen/parting/CreatureSale.h"
#include "game/core/services/GameRoot.h"
#include "tests/game/aquarium_screen/AquariumScreenTest.h"

namespace shoalkin {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class PartingTest : public AquariumScreenTest {
protected:
    void SetUp() override {
        playtest::storeFish(*this, {.kind = kClownfish});
        playtest::storeDeco(*this, {.kind = kSeagrass, .position = {400, 100}});
        enter(30);
        // An odd price shows the rounding: half of 75 is paid as 37.
        setPrice(fishKind(), 75);
    }

    // Looked up on each call, and usable only while the tank holds a fish.
    static FishBase& fish() { return *tank().getFishs().at(0); }
    static DecoBase& deco() { return *tank().getDecos().at(0); }

    // One of the two is null, and the other is what is for sale.
    void askToSell(Node* fish, Node* deco) {
        popups().fnGamePopupSellCreature(fish, deco, eWHERE_SELL_CREATURE_AQUARIUM);
        wait(kPopupSeconds);
    }
};

TEST_F(PartingTest, ASalePaysHalfOnceAfterTheNetHasSwung) {
    askToSell(&fish(), nullptr);
    EXPECT_TRUE(showsText("37"));
    pressCaption(text_id::kYes);
    EXPECT_TRUE(showsPicture("eff_fish_inven.png"));
    EXPECT_EQ(coins(), 500);

    // The fish is still in the tank until the net is done. Neither a tap nor a second sale may
    // take hold of it now, or 37 would be paid twice and make 574.
    tap(fish());
    EXPECT_EQ(tank().getTouchFish(), nullptr);
    Action_Sell(fish(), eWHERE_SELL_CREATURE_AQUARIUM);
    wait(kSaleSeconds - kPopupSeconds);
    EXPECT_EQ(coins(), 537);
    // Time enough for a second payment to show itself.
    wait(3);
    EXPECT_EQ(coins(), 537);

    // Starting again proves that the sale reached the save and not just the screen.
    restart();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_THAT(tank().getFishs(), IsEmpty());
    EXPECT_EQ(coins(), 537);
}

TEST_F(PartingTest, ASoldDecorationCannotBePickedAgain) {
    askToSell(nullptr, &deco());
    pressCaption(text_id::kYes);
    tap(deco());
    EXPECT_FALSE(deco().fnGetUIVisible());
    wait(1);
    // The price belongs to the colour as well as the kind, and half of it is added to the 500.
    EXPECT_EQ(coins(), 500 + decoKind().cell(eAQUARIUM_COLOR_KIND_02)->price / 2);
    EXPECT_FALSE(decoKind().isOwned());
}

TEST_F(PartingTest, ASaleLapsesWhenTheThemeChangesUnderIt) {
    Action_Sell(fish(), eWHERE_SELL_CREATURE_AQUARIUM);
    wait(1);
    userData().fnAuariumThemeChange(eAQUARIUM_THEME_02);
    // The screen is made anew one second into the sale. The player must then keep the fish and get
    // no coins, never one without the other.
    gameRoot().fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_CHANGE);
    wait(3);
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(fishKind().ownedCount(), 1);
}

TEST_F(PartingTest, ASaleGoesThroughWithoutTheNetsPicture) {
    // Without this sheet the net has no picture, but the payment must not depend on it.
    frameCache().unloadSheet("img/popup/plist/popup_02.plist");
    Action_Sell(fish(), eWHERE_SELL_CREATURE_AQUARIUM);
    EXPECT_FALSE(showsPicture("eff_fish_inven.png"));
    wait(kSaleSeconds + 0.1);
    EXPECT_EQ(coins(), 537);
    EXPECT_FALSE(fishKind().isOwned());
    quit();
}

TEST_F(PartingTest, AHeldFishSwimsOnHoweverTheSaleIsRefused) {
    const std::function<void()> kRefusals[] = {[this] { tapText(textOf(text_id::kNo)); }, [this] { pressBack(); },
                                               [this] {
                                                   tap(Vec2{100, 400});
                                               }};
    for (const auto& refuse : kRefusals) {
        askToSell(&fish(), nullptr);
        wait(4);
        // The popup holds the fish within 30 of the screen's centre. Asking for more than 60
        // afterwards keeps mere drifting from passing as swimming on.
        EXPECT_LT(fish().worldPosition().distanceTo({640, 360}), 30.f);
        refuse();
        EXPECT_TRUE(waitUntil([] { return fish().worldPosition().distanceTo({640, 360}) > 60.f; }, 30));
        EXPECT_THAT(openPopups(), IsEmpty());
    }
}

TEST_F(PartingTest, StoringNeedsTheRightButton) {
    popups().fnGoToInvenPopupView(&fish(), nullptr);
    wait(kPopupSeconds);
    EXPECT_TRUE(showsText(textOf(fishKind().nameIndex)));
    pressCaption(text_id::kNo);
    EXPECT_EQ(tank().fnFishCount(), 1);

    popups().fnGoToInvenPopupView(&fish(), nullptr);
    wait(kPopupSeconds);
    pressCaption(text_id::aquarium::kStore);
    EXPECT_EQ(tank().fnFishCount(), 0);
    EXPECT_THAT(store().getString("AquariumFIsh"), HasSubstr("3#1#"));
}

}  // namespace
}  // namespace shoalkin
