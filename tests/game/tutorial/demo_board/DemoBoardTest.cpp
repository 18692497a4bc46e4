// The rules in which the demonstration board is not a stage's. The shared ones are tested with the stage's board.
#include "game/board/BlockRemover.h"
#include "game/board/BoardContext.h"
#include "game/board/fx/EffectLayer.h"
#include "game/board/rules/MissionRules.h"
#include "game/board/specials/DynamiteBlock.h"
#include "game/tutorial/demo_board/DemoTargets.h"
#include "game/tutorial/demo_board/PuzzlePlaytuto.h"
#include "tests/support/BoardTest.h"
#include "tests/support/ReturningPlayerTest.h"
#include "tools/bake/stages/MapFiles.h"

namespace shoalkin {
namespace {

// The drawn map's files are made for this number and the board then selects it, so both uses must
// agree.
constexpr int kDrawnMap = 999;
constexpr double kPopInSeconds = 1.4;

// Draws a small map as text, lets the demonstration board load it like a map file, and then acts
// on single cells. In a drawing the last line lies on the row of its position and earlier lines
// lie above it: by default the first block of the last line is on 2,4, so in ". s1\n=1 ." the
// stone is on 3,5.
class DemoBoardTest : public ReturningPlayerTest {
protected:
    DemoBoardTest() { launchToAquarium(); }

    // Without a target of its own the drawing is never cleared.
    void show(Drawing drawing) {
        if (drawing.lines.find("target") == std::string::npos) drawing.lines += "\ntarget colour1 1";
        showSource(drawing.stageText());
    }

    void showSource(const std::string& source) {
        const bake::StageSource map = bake::readStage({"drawn.stage", "drawn.stage", source});
        // The files have to be in place before Start_SelectStage below asks for the map.
        for (const bake::Asset& file : bake::mapFiles(map, {kDrawnMap, true}))
            assets().substitute(file.path, file.bytes);
        // A test may show several drawings in turn, so the previous board leaves the scene before
        // the next is added.
        removeAndReset(board_);
        board_ = scene().add<PuzzlePlaytuto>();
        board().setPosition(640.f, 360.f);
        board().initPuzzle();
        board().Start_SelectStage(kDrawnMap);
        board().Remake_Game();
        // Blocks are still popping in until then; touching or measuring them earlier would catch
        // them half grown.
        wait(kPopInSeconds);
    }

    PuzzlePlaytuto& board() const { return *board_; }
    BoardState& cells() const { return board().state(); }
    BlockType& block(int x, int y) const { return cells()[{x, y}]; }

    int emptyCells() const { return static_cast<int>(std::ranges::count_if(cells().BlockGrid, &BlockType::empty)); }
    int specials(ENUM_SPECIAL_BLOCK_TYPE special) const { return cells().getBlockCount(BLOCK_TYPE_NONE, special); }

    void TearDown() override {
        // Checked after each test, so a picture or file that a board asked for and did not find
        // fails the test even if its rules held.
        EXPECT_THAT(missingAssets(), testing::IsEmpty());
        removeAndReset(board_);
    }

private:
    Weak<PuzzlePlaytuto> board_;
};

TEST_F(DemoBoardTest, ABlastDiffersFromAStagesInWhatItReaches) {
    struct Case {
        const char* rule;
        Drawing drawing;  // with the special on 2,4
        std::function<bool()> holds;
    };
    // The cell's coordinates are copied, but the board is read only when the check is called,
    // since each case builds a new board after these checks are made.
    const auto gone = [this](int x, int y) { return [=, this] { return block(x, y).empty(); }; };
    const auto stays = [this](int x, int y) { return [=, this] { return !block(x, y).empty(); }; };
    const Case cases[] = {
        {"a bomb hits stones a cell beyond its square", {.blocks = "*1 . . s1"}, gone(5, 4)},
        {"but no further", {.blocks = "*1 . . . s1"}, stays(6, 4)},
        {"a web does not shield from a bomb", {.blocks = "*1 2", .top = ". web"}, gone(3, 4)},
        {"a bomb locks a balloon and leaves it",
         {.blocks = "*1 o"},
         [this] {
             return block(3, 4).BlockKind == BLOCK_TYPE_BALLOON && cells().BlockMoveLock[{3, 4}];
         }},
        {"a sweep hits the stones beside it", {.blocks = ". s1\n=1 ."}, gone(3, 5)},
        {"a sweep takes two parts of a box",
         {.blocks = "=1 2", .top = ". x2"},
         [this] { return !block(3, 4).empty() && !block(3, 4).covered(); }},
        {"a sweep along a row spares a webbed block", {.blocks = "=1 2", .top = ". web"}, stays(3, 4)},
        {"a sweep upward takes it a step later", {.blocks = "2\n!1", .top = "web\n."}, gone(2, 5)},
        {"a sweep pops no balloon",
         {.blocks = "=1 o"},
         [this] { return block(3, 4).empty() && effectLayer().getEffectActionCount() == 0; }},
        {"a sweep simply removes a pinwheel", {.blocks = "=1 pin"}, gone(3, 4)},
        {"a mailbox sends a letter that no target wants",
         {.blocks = "=1 mbx"},
         [this] { return !block(3, 4).empty() && showsPicture("eff_special_postbox.png"); }},
        {"a fish spares its neighbours", {.blocks = "f1 2"}, [this] { return emptyCells() == 1; }},
    };
    for (const Case& each : cases) {
        show(each.drawing);
        board().Tutorial_Touched(2, 4);
        // Long enough for the blast to reach its cells and short enough that emptied cells have
        // not been filled again.
        wait(0.35);
        EXPECT_TRUE(each.holds()) << each.rule;
    }
}

TEST_F(DemoBoardTest, EachPairOfSpecialsHasItsOwnCombination) {
    struct Case {
        const char* pair;  // on 4,4 and 5,4
        double seconds;
        int emptied;
    };
    constexpr Case kCases[] = {
        {"=1 !2", 0.8, 17}, {"*1 *2", 0.3, 25}, {"=1 *2", 2.4, 45}, {"f1 f2", 0.3, 2},
        {"@ @", 2.2, 81},   {"@ 4", 1.25, 0},   {"@ 4", 1.35, 29},  {"f1 *2", 0.3, 1},
    };
    for (const Case& each : kCases) {
        show({.blocks = each.pair, .at = {4, 4}});
        // Fixes the colour of the first block, so that the result of a pair does not depend on the
        // colour it was dealt.
        block(4, 4).BlockKind = BLOCK_TYPE_COLOR_1;
        board().Tutorial_MoveBlock(4, 4, 5, 4);
        wait(each.seconds);
        EXPECT_EQ(emptyCells(), each.emptied) << each.pair;
        EXPECT_EQ(board().getUserMoveCount(), std::string(each.pair) == "f1 f2" ? 1 : 0) << each.pair;
        wait(4);
        // A cell left reserved or a board still marked as moving would show that the combination
        // never finished.
        EXPECT_FALSE(cells().Moving || cells().TargetReserved.contains(true)) << each.pair;
    }
}

TEST_F(DemoBoardTest, ARainbowCopiesItsPartnerOntoThePartnersColourAtOnceAndFiresThemTogether) {
    for (const std::string partner : {"=1", "*1"}) {
        show({.blocks = "1 . . . 1\n@ " + partner});
        // The partner has colour 1. Giving the rainbow colour 2 shows that the copies on 2,5 and
        // 6,5 follow the partner's colour and not its own.
        block(2, 4).BlockKind = BLOCK_TYPE_COLOR_2;
        board().Tutorial_MoveBlock(2, 4, 3, 4);
        wait(1.3);
        EXPECT_TRUE(block(2, 5).hasSpecial() && block(6, 5).hasSpecial()) << partner;
        EXPECT_EQ(block(2, 5).isLine(), partner == "=1");
        wait(1.6);
        // Every cell is without a special at once, so the copies have all fired and none was left
        // behind.
        EXPECT_EQ(specials(SPECIAL_BLOCK_TYPE_NONE), kCellCount) << partner;
    }
}

TEST_F(DemoBoardTest, AKeyFliesALoopOnlyWhenARainbowCombinationHasFreedIt) {
    for (const std::string pair : {"@ @", "=1 !2"}) {
        show({.blocks = pair + " . key", .top = ". . . x1"});
        board().Tutorial_MoveBlock(2, 4, 3, 4);
        const auto icon = playtest::NodeQuery::picture("icon_object_mission_b.png");
        ASSERT_TRUE(waitUntil([&] { return !icon.matches(board()).empty(); })) << pair;
        wait(1.1);
        // The key lies on 5,4 under a box. After 1.1 seconds its icon must be away from that cell
        // for "@ @" and still on it for "=1 !2".
        EXPECT_EQ(find(icon).position().distanceTo(cells().CellPos[{5, 4}]) > 1.f, pair == "@ @") << pair;
    }
}

TEST_F(DemoBoardTest, ARainbowThatFiresAloneClearsItsOwnColour) {
    show({.blocks = "@ 2 . 3 . *2"});
    block(2, 4).BlockKind = BLOCK_TYPE_COLOR_2;
    board().Tutorial_Touched(2, 4);
    // There is no wait, so the clearing has to happen within the call itself. Just two cells are
    // empty by then, one of them the plain block on 3,4.
    EXPECT_TRUE(block(3, 4).empty());
    EXPECT_EQ(emptyCells(), 2);
}

TEST_F(DemoBoardTest, ASwapThatMatchesNothingGoesBackAndTheMoveCountFallsBelowZero) {
    show({.blocks = "1 2"});
    board().Tutorial_MoveBlock(2, 4, 3, 4);
    wait(0.6);
    EXPECT_EQ(block(2, 4).BlockKind, BLOCK_TYPE_COLOR_1);
    // Cell 4,4 is at the board's origin and cells are 76 apart, so 2,4 is at -152. The sprite must
    // be back there, not only the block's kind.
    EXPECT_EQ(block(2, 4).BlockSprite->position(), (Vec2{-152.f, 0.f}));
    EXPECT_EQ(board().getUserMoveCount(), -1);
}

// The swap brings a 1 up to 4,5 and completes the run 2,5 to 5,5, which leaves a special on 4,5.
// The square of 2,5, 3,5, 2,6 and 3,6 shares two cells with that run and must still make its own
// special.
TEST_F(DemoBoardTest, ASquareMayUseTheCellsOfARunThatMakesASpecial) {
    show({.blocks = "1 1 . .\n1 1 2 1\n. . 1 ."});
    board().Tutorial_MoveBlock(4, 4, 4, 5);
    wait(0.3);
    EXPECT_EQ(block(4, 5).SpecialType, SPECIAL_BLOCK_TYPE_HEIGHT);
    EXPECT_EQ(specials(SPECIAL_BLOCK_TYPE_SQUARE), 1);
}

// The ice leaves the cell first and the counter follows: after 0.35 seconds there is no ice but
// the count is 0, and 0.1 later it is 1.
TEST_F(DemoBoardTest, BrokenIceIsCountedAMomentAfterItBreaks) {
    show({.blocks = "1", .bottom = "i1"});
    board().context().remover.Delete_Block_Action({2, 4});
    wait(0.35);
    EXPECT_EQ(board().getIceBlockCount(OBJECT_ICE_ICE), 0);
    EXPECT_EQ(board().getBreakIceObject(), 0);
    wait(0.1);
    EXPECT_EQ(board().getBreakIceObject(), 1);
}

TEST_F(DemoBoardTest, AnEatenCakeLeavesWithoutABlast) {
    show({.blocks = "_ _\ncak _"});
    // The cast to a reference throws if the first big block is of another type, so the test cannot
    // go on with the wrong one.
    auto& cake = dynamic_cast<DynamiteBlockTuto&>(*cells().BigBlocks.front());
    while (cake.Crash(BLOCK_TYPE_NONE)) frames();
    wait(2);
    // The cake covers two by two cells. Four empty cells mean that nothing around it was hit.
    EXPECT_EQ(emptyCells(), 4);
}

TEST_F(DemoBoardTest, TargetsAreReadInItsOwnWay) {
    show({.blocks = "d1 5 *2 s1"});
    // Nine arrivals do not meet a DROP_1 target of 1, while DROP_2 is met with none set here.
    // Likewise the stone target is met below after the score is set, without a stone being broken.
    cells().counters.BreakDropObject[0].arrived = 9;
    EXPECT_FALSE(isDemoTargetMet(cells(), eMISSION_TYPE_DROP_1, 1));
    EXPECT_TRUE(isDemoTargetMet(cells(), eMISSION_TYPE_DROP_2, 1));
    EXPECT_FALSE(isDemoTargetMet(cells(), eMISSION_TYPE_PINWHEEL, 0));
    board().setScore(10000);
    EXPECT_TRUE(isDemoTargetMet(cells(), eMISSION_TYPE_STONE, 1));

    using testing::ElementsAre;
    // The drawing puts d1 on 2,4, a bomb on 4,4 and a stone on 5,4. The score search returns the
    // bomb, the DROP_3 search the cell under d1, and the stone search nothing although a stone is
    // there.
    EXPECT_THAT(board().FindBlockPos_at_MissionType(eMISSION_TYPE_SCORE), ElementsAre(Cell{4, 4}));
    EXPECT_THAT(board().FindBlockPos_at_MissionType(eMISSION_TYPE_DROP_3), ElementsAre(Cell{2, 3}));
    EXPECT_THAT(board().FindBlockPos_at_MissionType(eMISSION_TYPE_STONE), testing::IsEmpty());
    const std::vector<Cell> landings = board().FindBlockPos_at_MissionType(kFindHatLandings);
    EXPECT_EQ(std::ssize(landings),
              board().getBlockCount(BLOCK_TYPE_COLOR_4) + board().getBlockCount(BLOCK_TYPE_COLOR_6));

    // The fish is drawn only once the count has reached the target of 1, not while it is still
    // short of it.
    EXPECT_FALSE(drawsDemoFish(cells(), eMISSION_TYPE_SPECIAL_BOOM, 1));
    board().setBreakSpecialBoom(1);
    EXPECT_TRUE(drawsDemoFish(cells(), eMISSION_TYPE_SPECIAL_BOOM, 1));
}

TEST_F(DemoBoardTest, GapsAndCoinsAreDealtAsColoursAndNoWeedsAreLaid) {
    show({.blocks = "_ . $", .bottom = "w1"});
    EXPECT_TRUE(kColours.has(block(2, 4).BlockKind) && kColours.has(block(4, 4).BlockKind));
    EXPECT_EQ(board().getIceBlockCount(OBJECT_ICE_WEED), 0);
}

TEST_F(DemoBoardTest, ARebuildDealsColoursInEvenSharesAndKeepsOneRecordOfEachBigBlock) {
    std::string blocks = "_ _ 0 0 0 0 0 0 0\nsaf _ mbx vas hat 0 0 0 0\n";
    for (int row = 0; row < 7; ++row) blocks += "0 0 0 0 0 0 0 0 0\n";
    show({.blocks = blocks, .at = {0, 0}, .lines = "colours 4"});
    board().context().builder.rebuildBlocks();
    EXPECT_EQ(cells().BigBlocks.size(), 1u);
    EXPECT_EQ(block(4, 7).BlockKind, BLOCK_TYPE_MAGIC_HAT);
    // Of the 81 cells the big block takes four and the hat one, which leaves 76, or 19 for each of
    // four colours. The cells drawn as mbx and vas are among the 76, so they are dealt colours
    // too.
    for (int colour = 1; colour <= 4; ++colour) EXPECT_NEAR(board().getBlockCount(kindOf(colour)), 76 / 4, 2);
}

TEST_F(DemoBoardTest, ABigBlockThatDoesNotFitLeavesNoUnseenCellsBehind) {
    // The big block needs two by two cells from 2,4, and the mark on 3,5 takes one of them away.
    // No record of it may remain, nor a cell of a big block's kind.
    show({.blocks = ". -\nsaf ."});
    EXPECT_THAT(cells().BigBlocks, testing::IsEmpty());
    for (const BlockType& each : cells().BlockGrid) EXPECT_FALSE(kBigBlockCells.has(each.BlockKind));
}

// Both areas are drawn alike, so only the sub index can tell them apart: it must be 0 again after
// the clear. The sprites are checked for visibility, opacity and scale because the change must not
// leave them hidden, faded or shrunk.
TEST_F(DemoBoardTest, AnAreaChangePlaysTheFirstAreaAgainInFullView) {
    const Drawing area{.blocks = "=1"};
    showSource("moves 20\ncolours 6\nstars 1 2 3\ntarget score 10\narea\n" + area.areaText() + "area\n" +
               area.areaText());
    board().Tutorial_Touched(2, 4);
    ASSERT_TRUE(waitUntil([this] { return board().getScore() == 0; }));
    wait(kPopInSeconds);
    EXPECT_EQ(board().getMapSubIndex(), 0);
    for (const BlockType& each : cells().BlockGrid) {
        ASSERT_TRUE(each.BlockSprite);
        EXPECT_TRUE(each.BlockSprite->isVisible() && each.BlockSprite->opacity() == 255);
        EXPECT_FLOAT_EQ(each.BlockSprite->scale(), kBlockScale);
    }
}

TEST_F(DemoBoardTest, AClearTurnsTheMovesLeftIntoLinesFiresEverySpecialAndLeavesNothingBehind) {
    show({.blocks = "*2 . f3 . @\n. . . . .\n=1", .lines = "moves 3\ntarget score 10\nspawn auto"});
    board().Tutorial_Touched(2, 4);
    ASSERT_TRUE(waitUntil([this] { return board().getIsMakeEnding(); }));
    wait(1);
    EXPECT_TRUE(showsPicture("eff_logo_24.png"));
    wait(2.1);
    // The three moves left are first marked on three blocks. By the next check the marks are gone
    // and the moves are used up.
    EXPECT_EQ(specials(SPECIAL_BLOCK_TYPE_RESERVED), 3);
    wait(1.2);
    EXPECT_EQ(specials(SPECIAL_BLOCK_TYPE_RESERVED), 0);
    EXPECT_EQ(board().getMoveCount(), 0);

    ASSERT_TRUE(waitUntil([this] { return board().getUseBlockCount() == 0; }, 60));
    wait(1);
    EXPECT_TRUE(showsPicture("result_complete.png"));
    wait(6);
    // Effects, logos and the result picture must have removed themselves by now, since anything
    // left would stay on the board as a further child.
    EXPECT_EQ(board().children().size(), 1u) << "only the timeline's clock stays";
}

}  // namespace
}  // namespace shoalkin
