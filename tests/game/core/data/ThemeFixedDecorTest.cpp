/*
 * Checks the decorations that belong to a theme's own picture. Rows of a small table are attached
 * as children to a node by the name of its parent picture, removed again together, and revealed by
 * index in a way that outlasts a relaunch. A node has to get its size before the decorations are
 * created, because their positions are fractions of it.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

class ThemeFixedDecorTest : public DataTest {
protected:
    ThemeFixedDecorTest() {
        table("aquarium_theme_deco",
              "index,parent_FileName,FileName,anchor_x,anchor_y,pos_x,pos_y,DPI\n"
              "1,floor.png,vent.png,0.5,0,0.25,0.5,0\n"
              "2,floor.png,missing.png,0,0,0,0,0\n"
              "3,floor.png,shell.png,0,0,0.25,0.5,1\n"
              "5,other.png,arch.png,0,0,0,0,0\n");
    }

    static Ref<Node> makeFloor() {
        const Ref<Node> floor = make<Node>();
        floor->setContentSize({400, 200});
        gameData().fnThemeFixingDecoCreate("floor.png", floor.get());
        return floor;
    }
};

TEST_F(ThemeFixedDecorTest, DecorationsAttachToTheirOwnPictureUntilTheTankGoes) {
    const Ref<Node> floor = makeFloor();
    // Three rows name floor.png, but missing.png yields no child. The row after it must still be
    // read, so the gap does not end the search.
    ASSERT_EQ(floor->children().size(), 2u);
    // The position is a fraction of the parent: 0.25 of 400 and 0.5 of 200 give {100, 100}. A row
    // with DPI set to 1 is lowered by the density offset as well.
    EXPECT_EQ(floor->childByName("vent.png")->position(), (Vec2{100, 100}));
    EXPECT_EQ(floor->childByName("shell.png")->position(), (Vec2{100, 100 - DataNeighbours::kDensityOffset}));
    EXPECT_EQ(neighbours().risingBubbles, 6);

    gameData().fnThemeFixingDecoImgDestroy();
    EXPECT_THAT(floor->children(), IsEmpty());
}

TEST_F(ThemeFixedDecorTest, ARevealedDecorationStaysVisibleInLaterRuns) {
    const Ref<Node> floor = makeFloor();
    EXPECT_FALSE(floor->childByName("shell.png")->isVisible());
    // The argument is the value of the index column, not a position among the children: shell.png
    // is the second child but has index 3.
    gameData().fnThemeFixingDecoShow(3);
    EXPECT_TRUE(floor->childByName("shell.png")->isVisible());

    relaunch();
    const Ref<Node> later = makeFloor();
    EXPECT_TRUE(later->childByName("shell.png")->isVisible());
    EXPECT_FALSE(later->childByName("vent.png")->isVisible());
}

}  // namespace
}  // namespace shoalkin
