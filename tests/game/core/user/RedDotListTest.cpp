/*
 * Checks the red dots that mark new fish, decorations and themes. Each list is kept in the store
 * as kind@state entries joined by !, where 0 is not yet seen, 1 shows a dot and 2 has been
 * touched. Opening an item moves it to 1 and touching it to 2, and both outlast a relaunch.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

class RedDotListTest : public DataTest {
protected:
    RedDotListTest() {
        table("aquarium_fish", "kind,sortindex,event\n201,1,1\n7,2,0\n4,1,0\n");
        table("aquarium_deco", "Kind,sortindex\n1,1\n2,2\n");
        table("aquarium_theme", "index,limitlevel\n1,0\n2,9999\n");
    }

    Ref<Node> dot = make<Node>();
};

TEST_F(RedDotListTest, ADotStaysFromFirstSightUntilTouched) {
    userData().fnNewOpenRedDotAtFishOpen(&fish(7), dot.get());
    EXPECT_EQ(store.getString("RedDotAtFish"), "4@0!7@1");

    relaunch();
    // The dot is put in the opposite state before each call, here and again below, so the expected
    // visibility can only come from the call.
    dot->setVisible(false);
    userData().fnNewOpenRedDotAtFishOpen(&fish(7), dot.get());
    EXPECT_TRUE(dot->isVisible());
    EXPECT_TRUE(userData().fnNewOpenRedDotAtFishMoreThenOneOpen());
    userData().fnNewOpenRedDotAtFishTouch(&fish(7), true);
    EXPECT_FALSE(dot->isVisible());

    relaunch();
    dot->setVisible(true);
    userData().fnNewOpenRedDotAtFishOpen(&fish(7), dot.get());
    EXPECT_FALSE(dot->isVisible());
    EXPECT_FALSE(userData().fnNewOpenRedDotAtFishMoreThenOneOpen());
}

TEST_F(RedDotListTest, EventFishAndThemesThatNeverOpenGetNone) {
    // Without a node there is nothing to show, but the lists are still kept, as the theme below
    // proves after its relaunch.
    userData().fnNewOpenRedDotAtFishOpen(&fish(201), nullptr);
    userData().fnNewOpenRedDotAtThemeOpen(gameData().fnFindAquariumBGDataAtIndex(kForest), nullptr);
    EXPECT_FALSE(userData().fnNewOpenRedDotAtFishMoreThenOneOpen());
    EXPECT_FALSE(userData().fnNewOpenRedDotAtThemeMoreThenOneOpen());

    userData().fnNewOpenRedDotAtThemeOpen(gameData().fnFindAquariumBGDataAtIndex(kReef), nullptr);
    relaunch();
    EXPECT_TRUE(userData().fnNewOpenRedDotAtThemeMoreThenOneOpen());
}

TEST_F(RedDotListTest, OnlyTheDamagedEntriesAreLostAndAVanishedDotIsLeftAlone) {
    // The 1 has no state, 9 is no decoration in the table and one entry is empty, so only 2@2 is
    // kept. Decoration 1 then counts as new and gets state 1.
    store.setString("RedDotAtDeco", "1!9@1!!2@2");
    userData().fnNewOpenRedDotAtDecoSave();
    userData().fnNewOpenRedDotAtDecoOpen(&deco(1), dot.get());
    EXPECT_EQ(store.getString("RedDotAtDeco"), "1@1!2@2");

    dot.reset();
    // The node is really destroyed here, though it was handed to the list earlier. The touch must
    // still record state 2 without reaching for it.
    Object::collectReleased();
    userData().fnNewOpenRedDotAtDecoTouch(&deco(1), true);
    EXPECT_EQ(store.getString("RedDotAtDeco"), "1@2!2@2");
}

}  // namespace
}  // namespace shoalkin
