/*
 * Checks how owned fish and decorations are written to the save texts, read back, and moved
 * between tanks and inventory. Two small tables define the kinds, the tests change holdings
 * through the rows, save() writes both texts to the store, and relaunch() makes the next run start
 * from them. Holdings that were not saved before a relaunch are therefore lost to the checks after
 * it.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

using Placed = tagAQUARIUMDECOOBJECTINFO;

class TankSaveTest : public DataTest {
protected:
    TankSaveTest() {
        table("aquarium_fish", "kind\n3\n4\n");
        table("aquarium_deco", "Kind\n1\n2\n");
        userData();
    }

    static void save() {
        userData().fnAquariumFishSave();
        userData().fnAquariumDecoSave();
    }
};

TEST_F(TankSaveTest, HoldingsAreStoredInTheirFixedFormAndComeBack) {
    fish(4).fnAddFish(kAd, kMedium, kReef, 1);
    fish(4).fnAddFish(kAd, kMedium, kForest, 1);
    fish(4).addToInventory(kPlain, kLarge, 5);
    deco(2).fnAddDeco(kAd, kReef, {10.9f, -20.9f});
    deco(2).fnAddDeco(kAd, kForest, {1, 2});
    deco(2).addToInventory(kPlain, 3);
    save();
    // In the fish text ^ separates kinds, % colours, $ sizes and & tanks, and a size reads
    // number#inventory#tanks. The numbers follow the stored form: kAd is part 2 and kPlain part 3,
    // kLarge is size 1 and kMedium size 3. So 3@1#5# means five large plain fish in the inventory.
    EXPECT_EQ(store.getString("AquariumFIsh"),
              "3!1@1#0#$2#0#$3#0#%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#^"
              "4!1@1#0#$2#0#$3#0#%2@1#0#$2#0#$3#0#1&2%3@1#5#$2#0#$3#0#");
    // Here kPlain is part 1 and kAd part 3, unlike in the fish text. A placed decoration reads
    // x#y#tank, with fractions cut toward zero: 10.9 becomes 10 and -20.9 becomes -20.
    EXPECT_EQ(store.getString("AquariumDeco"), "1!1@0@%2@0@%3@0@^2!1@3@%2@0@%3@0@10#-20#1$1#2#2");

    relaunch();
    EXPECT_THAT(fish(4).cell(kAd, kMedium)->placed, ElementsAre(kReef, kForest));
    EXPECT_EQ(fish(4).cell(kPlain, kLarge)->inventory, 5);
    EXPECT_EQ(deco(2).cell(kPlain)->inventory, 3);

    gameData().fnAquariumInFish();
    gameData().fnAquariumDeco();
    // The holdings in kForest stay out, so one fish and one decoration appear although two of each
    // are placed.
    EXPECT_THAT(neighbours().tank, ElementsAre("fish 4 colour 3 size 2", "deco 2 colour 3 at 10 -20"));
}

TEST_F(TankSaveTest, DamagedPartsAreSkippedAndTheRestIsKept) {
    // Kind 3 has no parts, 99 is not in the table, and colour 9, the bare 2 and size 9 are
    // dropped. What remains is 3#2#1: two in the inventory and one in tank 1, three in all.
    gameData().fnLoadFishSaveData("^3^99!1@1#7#^4!9@1#7#%2%1@9#7#$$3#2#1");
    EXPECT_FALSE(fish(3).isOwned());
    EXPECT_EQ(fish(4).ownedCount(), 3);

    // The third part holds one in the inventory and one placed at 5 without a y or a tank, which
    // become 0 and eAQUARIUM_THEME_NONE.
    gameData().fnLoadDecoSaveData("1!2@7@%1@7@%3@1@5%4@7@");
    EXPECT_EQ(deco(1).ownedCount(), 2) << "only the third part stands where its colour belongs";
    EXPECT_THAT(deco(1).cell(kAd)->placed, ElementsAre(Placed{eAQUARIUM_THEME_NONE, {5, 0}}));
}

TEST_F(TankSaveTest, ADamagedTableCostsThePlayerNoCreatures) {
    fish(4).fnAddFish(kAd, kMedium, kReef, 2);
    deco(2).addToInventory(kAd, 1);
    save();

    const auto soundTables = assets.texts;
    table("aquarium_fish", "kind\n3\n");
    table("aquarium_deco", "");
    relaunch();
    fish(3).addToInventory(kAd, kSmall, 1);
    // This save overwrites the store while fish 4 and both decorations are absent from the tables.
    // Their saved parts must be carried over, or the final relaunch would find nothing to restore.
    save();

    assets.texts = soundTables;
    relaunch();
    EXPECT_EQ(fish(3).ownedCount(), 1);
    EXPECT_EQ(fish(4).ownedCount(), 2);
    EXPECT_EQ(deco(2).ownedCount(), 1);
}

TEST_F(TankSaveTest, FishLeaveOnlyTheTankThatIsNamed) {
    tagAQUARIUMFISHDATA& clown = fish(4);
    const auto& held = *clown.cell(kAd, kSmall);
    clown.fnAddFish(kAd, kSmall, kForest, 1);
    clown.fnAddFish(kAd, kSmall, kReef, 3);

    clown.fnFishToSellFromAqua(kAd, kSmall, kReef, 1);
    EXPECT_THAT(held.placed, ElementsAre(kForest, kReef, kReef));

    // Asks for three although two are left in kReef: the two move, and the fish in kForest is not
    // taken to make up the number.
    clown.fnFishToGoInven(kAd, kSmall, kReef, 3);
    EXPECT_THAT(held.placed, ElementsAre(kForest));
    clown.fnFishToSellFromInv(kAd, kSmall, 1);
    EXPECT_EQ(clown.fnFishToGoAquarium(kAd, kSmall, 1), 1);

    // A colour of none adds nothing, so the count stays at one fish in kForest plus the one just
    // put back into a tank.
    clown.fnAddFish(eAQUARIUM_COLOR_KIND_NONE, kSmall, kReef, 1);
    EXPECT_EQ(clown.ownedCount(), 2);
}

TEST_F(TankSaveTest, LikeDecorationsAreToldApartByTheirOrderInATank) {
    tagAQUARIUMDECODATA& kelp = deco(1);
    const auto& held = *kelp.cell(kAd);
    for (const auto theme : {kReef, kForest, kReef, kReef}) kelp.fnAddDeco(kAd, theme, {9, 9});
    // Two positions for three decorations in kReef: the first two take them in order, and the
    // third keeps {9, 9}.
    kelp.fnDecoPositionUpdate(kAd, kReef, {{1, 0}, {2, 0}});

    // The index counts from 0 within the named tank, so 1 removes the decoration at {2, 0} and not
    // the one in kForest, which is second in the whole list.
    kelp.fnDecoToSellFromAqua(kAd, kReef, 1, 1);
    EXPECT_THAT(held.placed, ElementsAre(Placed{kReef, {1, 0}}, Placed{kForest, {9, 9}}, Placed{kReef, {9, 9}}));

    kelp.fnGoToInve(kAd, kReef, {9, 9});
    // Nothing stands at {5, 5}, so this call neither removes a decoration nor raises the
    // inventory.
    kelp.fnGoToInve(kAd, kReef, {5, 5});
    EXPECT_THAT(held.placed, ElementsAre(Placed{kReef, {1, 0}}, Placed{kForest, {9, 9}}));
    EXPECT_EQ(held.inventory, 1);
}

}  // namespace
}  // namespace shoalkin
