/*
 * Uses items on a running board and the start items that are chosen before a stage, and checks
 * where they land, when, and what they leave behind. use picks an item and then taps the cell it
 * is meant for. startWith hands the choice over before the intro ends, since the show of start
 * items begins there. From then on the tests let time pass and look the new specials up on the
 * board.
 */
#include "game/board/fx/GiftBox.h"
#include "game/board/specials/BackGroundPlay.h"
#include "tests/game/board/specials/SpecialsTest.h"

namespace shoalkin {
namespace {

class ItemsTest : public SpecialsTest {
protected:
    void use(int item, Cell cell) {
        board().Use_Item_Mode_Change(item);
        tapCell(cell);
    }

    // Returns as the show begins.
    void startWith(const StartItemChoice& choice, const Drawing& drawing = {}) {
        start(drawing.stageText());
        outside().chosenItems = choice;
        finishIntro();
    }

    std::vector<Cell> specials() const {
        std::vector<Cell> found;
        std::ranges::copy_if(kAllCells, std::back_inserter(found),
                             [&](Cell cell) { return cells()[cell].hasSpecial(); });
        return found;
    }

    // Works only while such a special is on the board, because the result of the search is
    // dereferenced at once.
    int columnOf(ENUM_SPECIAL_BLOCK_TYPE special) const {
        return std::ranges::find_if(kAllCells, [&](Cell cell) { return cells()[cell].SpecialType == special; })->x;
    }
};

TEST_F(ItemsTest, AnItemLandsOnItsCellCostsNoMoveAndLetsNothingSpread) {
    struct Case {
        int item;
        double landing;
        std::vector<Cell> cleared;
    };
    constexpr Cell kAim{6, 2};
    // Item 1 clears the cell it is aimed at, item 2 the four cells around it, and item 3 the other
    // block of the tapped colour as well, here at {7,5}.
    for (const Case& each :
         {Case{1, 1.45, {kAim}}, Case{2, 2, {{5, 2}, {7, 2}, {6, 1}, {6, 3}}}, Case{3, 1.9, {kAim, {7, 5}}}}) {
        SCOPED_TRACE(each.item);
        play({.blocks = "inf . .\n. . 1\n. . .\n. . .\n. 1 .", .at = {5, 2}, .lines = "spawn auto"});
        use(each.item, kAim);
        EXPECT_NEAR(secondsUntil([&] { return !outside().itemsSpent.empty(); }), each.landing, kSlack);
        EXPECT_THAT(outside().itemsSpent, testing::ElementsAre(each.item));
        EXPECT_EQ(counters().UseItemCount[each.item - 1], 1);
        secondsUntil(
            [&] { return std::ranges::all_of(each.cleared, [&](Cell cell) { return cells()[cell].empty(); }); });
        expectTurnEnds();
        EXPECT_EQ(board().getUserMoveCount(), 0);
        EXPECT_LE(blocksOf(BLOCK_TYPE_INFECTION), 1);
    }
}

TEST_F(ItemsTest, ThreeBoostersLandBestFirstFromRightToLeft) {
    startWith({.line = true, .bomb = true, .rainbow = true});
    EXPECT_NEAR(secondsUntil([&] { return specials().size() == 1; }), 0.6, kSlack);
    EXPECT_TRUE(cells()[specials()[0]].isRainbow());
    EXPECT_NEAR(secondsUntil([&] { return specials().size() == 2; }), 0.2, kSlack);
    // The rainbow comes first and the line last, so the columns must not grow from one landing to
    // the next; two may share a column.
    EXPECT_GE(columnOf(SPECIAL_BLOCK_TYPE_EQUAL), columnOf(SPECIAL_BLOCK_TYPE_BOOM));
    EXPECT_FALSE(board().getbIsPlayGame());
    EXPECT_NEAR(secondsUntil([&] { return board().getbIsPlayGame(); }), 0.2, kSlack);
    const std::vector<Cell> made = specials();
    ASSERT_EQ(made.size(), 3u);
    const auto line = std::ranges::find_if(made, [&](Cell cell) { return cells()[cell].isLine(); });
    ASSERT_NE(line, made.end());
    EXPECT_LE(line->x, columnOf(SPECIAL_BLOCK_TYPE_BOOM));
    EXPECT_NEAR(secondsUntil([&] { return !board().getBlockMoving(); }), 1, kSlack);
    EXPECT_FALSE(board().getisBoosterAction());
    expectSoundBoard();
}

TEST_F(ItemsTest, EveryChoiceMakesItsSpecialsOnBlocksThatNoTargetNeeds) {
    struct Case {
        StartItemChoice choice;
        int lines;
        int bombs;
        int rainbows;
    };
    // Two presents bring a line and a bomb, three add a rainbow. In the last case the three
    // boosters, the rainbow from the ad and three presents make 2 lines, 2 bombs and 3 rainbows.
    const Case cases[] = {{{.line = true, .bomb = true}, 1, 1, 0},
                          {{.bomb = true, .rainbow = true}, 0, 1, 1},
                          {{.line = true, .rainbow = true}, 1, 0, 1},
                          {{.fromAd = StartItem::Bomb}, 0, 1, 0},
                          {{.presents = 2}, 1, 1, 0},
                          {{true, true, true, StartItem::Rainbow, 3}, 2, 2, 3}};
    for (const Case& each : cases) {
        startWith(each.choice, {.lines = "target colour4 99\ntarget colour5 99"});
        wait(3.1);
        const auto count = [&](auto special) { return cells().getBlockCount(BLOCK_TYPE_COLOR_6, special); };
        EXPECT_EQ(count(SPECIAL_BLOCK_TYPE_WIDTH) + count(SPECIAL_BLOCK_TYPE_HEIGHT), each.lines);
        EXPECT_EQ(count(SPECIAL_BLOCK_TYPE_BOOM), each.bombs);
        EXPECT_EQ(count(SPECIAL_BLOCK_TYPE_EQUAL), each.rainbows);
        expectTurnEnds();
        EXPECT_THAT(outside().startItemLayer()->children(), testing::IsEmpty());
    }
}

// Only the column is compared, so two cells of one column may change places.
TEST_F(ItemsTest, TheShowSortsItsCellsByColumnAlone) {
    play({});
    std::vector<Cell> cells{{2, 0}, {2, 1}, {1, 5}};
    outside().startItemLayer()->Actor_For_StartItemUse(board().playContext(), cells);
    EXPECT_THAT(cells, testing::ElementsAre(Cell{1, 5}, Cell{2, 1}, Cell{2, 0}));
}

TEST_F(ItemsTest, ItemsForWhichThereIsNoCellAreDropped) {
    const StartItemChoice choice{.line = true, .rainbow = true, .presents = 3};
    // The 2 is the one usable block: the *1 is a special already and the 3 is needed by the
    // target. The best of the five items, a rainbow, takes it and the rest are dropped.
    startWith(choice, {.blocks = "*1 2 3", .lines = "target colour3 9", .alone = true});
    wait(3.1);
    EXPECT_EQ(specials().size(), 2u);
    EXPECT_EQ(cells().getBlockCount(BLOCK_TYPE_COLOR_2, SPECIAL_BLOCK_TYPE_EQUAL), 1);
    EXPECT_FALSE(board().getBlockMoving());

    startWith(choice, {.blocks = "*1 3", .lines = "target colour3 9", .alone = true});
    EXPECT_TRUE(board().getbIsPlayGame());
    EXPECT_EQ(specials().size(), 1u);
}

TEST_F(ItemsTest, AShowThatIsCutShortLeavesTheNextStageAlone) {
    startWith({.line = true, .presents = 3});
    wait(0.3);
    startWith({.bomb = true});
    wait(4);
    EXPECT_EQ(specials().size(), 1u);
    EXPECT_FALSE(showsNamed(kGiftBoxName));

    startWith({.bomb = true});
    wait(0.7);
    board().removeFromParent();
    // Nothing is compared here: the show must simply run out without touching the board that was
    // removed.
    wait(2);
}

TEST_F(ItemsTest, TheWandClearsTheColourThatWasTappedEvenIfThatBlockFallsAway) {
    play({.blocks = "1 . . 1"});
    use(3, kFirst);
    // Makes the tapped block fall to {2,3} before the wand lands, so the colour has to be the one
    // noted at the tap, not the one found at the cell later.
    parts().remover.clearCell({2, 3});
    board().Switch_Tick_Moving(true);
    secondsUntil([&] { return blocksOf(1) == 0; });
}

}  // namespace
}  // namespace shoalkin
