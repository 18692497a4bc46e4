/*
 * Follows a stage from its opening through its areas to a win or a fail. Time drives nearly
 * everything, so the tests step just before and just after a moment to pin it down. Play is handed
 * to the player when the opening notice closes, moves on to the next area when one is finished,
 * and ends in a result or a fail that must be announced once. Touches, a restart or a teardown in
 * the middle must not upset this order.
 */
#include "game/board/BlockRemover.h"
#include "tests/support/BoardTest.h"

namespace shoalkin {
namespace {

class StageFlowTest : public BoardTest {
protected:
    // Returns with the stage just started, so a test can watch the areas slide past before it
    // calls finishIntro.
    void startAreas(const std::string& header, const std::vector<Drawing>& areas) {
        std::string text = "moves 20\ncolours 6\nstars 1 2 3\n" + header + "\n";
        for (const Drawing& area : areas) text += "area\n" + area.areaText();
        start(text);
    }

    // Meets the targets of an area by sweeping them away.
    void finishArea() {
        // The list is emptied before the cells are cleared, so the board no longer counts these
        // blocks when it next checks its targets. Their sprites have to be taken away by hand.
        for (const auto& big : std::exchange(cells().BigBlocks, {})) {
            for (Cell cell : big->cells) board().context().remover.clearCell(cell);
            big->sprite->removeFromParent();
        }
        const int area = board().getMapSubIndex();
        board().BlockMove_EmptyPos();
        // The last area has no successor, so there the start of the ending is the sign to wait
        // for.
        ASSERT_TRUE(waitUntil([&] { return board().getMapSubIndex() > area || board().getIsMakeEnding(); }));
    }

    // Returns as the clear begins.
    void winWithMovesLeft(int moves) {
        // The winning swap costs one move itself, hence one more than asked for.
        play({.blocks = "1 1 2 1", .lines = "target colour1 3\nspawn auto\nmoves " + std::to_string(moves + 1)});
        swap({5, 4}, {4, 4});
        ASSERT_TRUE(waitUntil([&] { return board().getIsMakeEnding(); }));
    }
};

TEST_F(StageFlowTest, TheBoardComesAfterASecondAndTakesNoTouchUntilTheNoticeCloses) {
    start(Drawing{.blocks = "1 1 2 1"}.stageText());
    wait(0.95);
    EXPECT_TRUE(block(2, 4).empty());
    wait(0.1);
    EXPECT_FALSE(block(2, 4).empty());
    EXPECT_FALSE(outside().noticeOpened);
    wait(0.5);
    EXPECT_TRUE(outside().noticeOpened);

    // The blocks are there, but the notice is still open and the swap must be ignored until the
    // call below hands the board over.
    swap({5, 4}, {4, 4});
    EXPECT_FALSE(board().getBlockMoving());
    EXPECT_TRUE(outside().isBusy());
    board().CreateAction2_End();
    EXPECT_FALSE(outside().isBusy());
    EXPECT_TRUE(board().getbIsPlayGame());
}

TEST_F(StageFlowTest, ThreeAreasSlidePastAndEachCountsOnlyItsOwnObjects) {
    const Drawing safe{.blocks = "_ _\nsaf _", .at = {3, 7}};
    const Drawing safeAndHat{.blocks = "_ _ .\nsaf _ hat", .bottom = "cln", .top = "1x2", .at = {5, 7}};
    startAreas("target strongbox", {safe, safeAndHat, safe});
    wait(1.95);
    // Areas lie 1400 units apart. At this point the third, at 2 * 1400, is centred on 640; the
    // board then slides back until the first one is there.
    EXPECT_NEAR(board().toWorld({2 * 1400.f, 0.f}).x, 640.f, 0.01f);
    wait(3.4);
    EXPECT_LT(board().position().x, 640.f);
    wait(0.2);
    EXPECT_EQ(board().position().x, 640.f);

    finishIntro();
    // All three areas hold a strongbox, and the second also has a statue, a cleaned cell and a
    // hat. Only what lies in the first may count now.
    EXPECT_EQ(board().getBigBoxCount_at_BoxType(BLOCK_TYPE_STRONGBOX), 1);
    EXPECT_THAT(cells().Statues, testing::IsEmpty());
    EXPECT_FALSE(cells().GoodInfectionMark.contains(true));
    EXPECT_FALSE(board().getIsCanBreakMagicHat());
    // Half the distance between areas, so a sprite beyond it would belong to a neighbour.
    for (const Ref<Node>& sprite : board().blockParent().children()) EXPECT_LT(sprite->position().x, 700.f);

    for (int area : {1, 2}) {
        finishArea();
        wait(1.5);
        EXPECT_EQ(board().getMapSubIndex(), area);
        ASSERT_EQ(board().getBigBoxCount_at_BoxType(BLOCK_TYPE_STRONGBOX), 1);
        EXPECT_TRUE(cells().BigBlocks.front()->sprite->isInScene());
        // The hat stands in the middle area alone.
        EXPECT_EQ(board().getIsCanBreakMagicHat(), area == 1);
        EXPECT_FALSE(outside().isBusy());
    }
    finishArea();
    EXPECT_TRUE(board().getIsMakeEnding());
}

TEST_F(StageFlowTest, AnAreaThatIsReachedWithNoMoveLeftFailsAtOnce) {
    const Drawing safe{.blocks = "_ _\nsaf _", .at = {3, 7}};
    startAreas("target strongbox", {safe, safe});
    finishIntro();
    // Uses up all 20 moves that the stage text grants, so the next area opens with none.
    board().setUserMoveCount(20);
    finishArea();
    EXPECT_EQ(outside().fails, 1);
}

TEST_F(StageFlowTest, TouchesDuringTheWaveDoNotHoldTheNextAreaBack) {
    startAreas("target colour1 3", {{.blocks = "1 1 2 1", .at = {2, 8}}, {}});
    finishIntro();
    swap({5, 8}, {4, 8});
    ASSERT_TRUE(waitUntil([&] { return board().hasAction(board_tag::kAreaChange); }));
    // The taps come every 0.45 seconds during the change; if a touch could start its waiting time
    // again, the area would still be 0 after the loop.
    for (int touch = 0; touch < 4; ++touch) {
        tapCell({0, 0});
        wait(0.45);
    }
    EXPECT_EQ(board().getMapSubIndex(), 1);
}

TEST_F(StageFlowTest, TheMovesLeftBecomeSpecialsThatGoOffBeforeTheResult) {
    winWithMovesLeft(3);
    const int score = board().getScore();
    wait(3.7);
    EXPECT_EQ(board().getMoveCount(), 3);
    // From about 3.7 seconds on, the remaining moves are spent one every 0.2 seconds.
    for (int left : {2, 1, 0}) {
        wait(0.2);
        EXPECT_EQ(board().getMoveCount(), left);
    }
    ASSERT_TRUE(waitUntil([&] { return outside().result.has_value(); }, 60));
    // The result keeps the 3 moves that were left at the win, although the counter has run down to
    // 0 by now.
    EXPECT_EQ(outside().result->movesLeft, 3);
    EXPECT_EQ(outside().result->stars, 3);
    EXPECT_GE(board().getBreakSpecialLineWidth() + board().getBreakSpecialLineHeight() + board().getBreakSpecialBoom(),
              3);
    EXPECT_GT(board().getScore(), score + 300);
    EXPECT_EQ(sounds().count("sound/BGM_result"), 1);

    // The result window follows the result by about a second.
    wait(0.95);
    EXPECT_FALSE(outside().resultOpened);
    wait(0.1);
    EXPECT_TRUE(outside().resultOpened);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(StageFlowTest, ATouchOrTheBackKeyCutsTheEndingShortOnceItsSplashHasShown) {
    for (bool backKey : {false, true}) {
        const auto interrupt = [&] { backKey ? pressBack() : tapCell({4, 4}); };
        winWithMovesLeft(5);
        const int score = board().getScore();
        // Too early: the splash has not been shown for long enough, so this interruption must do
        // nothing.
        wait(1.4);
        interrupt();
        EXPECT_FALSE(outside().result);

        // The touch comes 1.7 seconds after the win and the back key 3.5, both before the first
        // move is spent. The skipped ending must still pay for all five moves, more than 50 points
        // each.
        wait(backKey ? 2.1 : 0.3);
        interrupt();
        ASSERT_TRUE(outside().result);
        EXPECT_TRUE(outside().result->skipped);
        EXPECT_EQ(outside().result->movesLeft, 5);
        EXPECT_GT(board().getScore(), score + 5 * 50);
        wait(0.52);
        EXPECT_TRUE(outside().resultOpened);
        EXPECT_FALSE(outside().isBusy());
    }
}

TEST_F(StageFlowTest, ALastMoveThatBreaksTheLastIceWinsThoughNothingFalls) {
    // The top row is matched and nothing is spawned, so no fall follows. The win must still be
    // noticed, and before the used up moves are taken for a fail.
    play({.blocks = "1 1 2 1", .bottom = "i1", .at = {2, 8}, .lines = "moves 1\ntarget ice"});
    swap({5, 8}, {4, 8});
    ASSERT_TRUE(waitUntil([&] { return outside().resultOpened || outside().fails > 0; }));
    EXPECT_EQ(outside().fails, 0);
}

TEST_F(StageFlowTest, AFailIsAnnouncedOnceAndAContinueResumesPlay) {
    play({.blocks = "1 1 2 1", .at = {2, 8}, .lines = "moves 1"});
    swap({5, 8}, {4, 8});
    settle();
    // A touch after the fail must not announce it again.
    tapCell({0, 0});
    EXPECT_EQ(outside().fails, 1);
    EXPECT_EQ(outside().fewMovesWarnings, 1);
    EXPECT_EQ(sounds().count("sound/Fail Bubbles"), 1);

    // With one move in the stage, -4 used leaves 1 + 4 = 5. The tap on a special below takes one
    // of them, which gives the 4 checked there.
    board().setUserMoveCount(-4);
    const std::vector<ReservedCell> reserved = board().Get_ToChangeBlockInfo(3);
    ASSERT_EQ(reserved.size(), 3u);
    for (int kind = 1; kind <= 3; ++kind) board().Change_BlockToSpecial(4, kind, reserved[kind - 1].cell);
    board().CheckMatch_Once();
    EXPECT_EQ(board().getBlockCount(BLOCK_TYPE_COLOR_1, SPECIAL_BLOCK_TYPE_BOOM), 2);
    EXPECT_EQ(board().getBlockCount(BLOCK_TYPE_COLOR_4, SPECIAL_BLOCK_TYPE_EQUAL), 1);
    EXPECT_FALSE(outside().isBusy());

    tapCell(reserved[0].cell);
    settle();
    EXPECT_EQ(board().getMoveCount(), 4);
    // The warning had already been given before the continue and must come again in the new run of
    // moves.
    EXPECT_EQ(outside().fewMovesWarnings, 2);
    // Asking for far more cells than the 81 of the grid returns just those that can be changed.
    EXPECT_LT(board().Get_ToChangeBlockInfo(1000).size(), 81u);
}

TEST_F(StageFlowTest, ABoardThatIsTornDownInMidTurnDecidesNothing) {
    play({.blocks = "1 1 2 1 . s4", .lines = "moves 1\ntarget stone"});
    swap({5, 4}, {4, 4});
    // The match is made and the last move spent, but the turn is not over. Were it to run on after
    // the teardown, the standing stone would make it a fail.
    wait(0.2);
    board().ClearMap();
    wait(3);
    EXPECT_FALSE(outside().isBusy());
    EXPECT_EQ(outside().fails, 0);
    EXPECT_FALSE(outside().result);
}

TEST_F(StageFlowTest, AFullGaugeFiresWhenTheBoardIsHandedBack) {
    play({.blocks = "1 1 2 1", .at = {2, 8}});
    board().setDeleteBlockCount(kFullGauge);
    cells().ComboCount = 3;
    swap({5, 8}, {4, 8});
    // The full gauge does not fire on the swap itself but waits until the turn has ended, and then
    // fires once.
    EXPECT_EQ(outside().gunShots, 0);
    settle();
    EXPECT_EQ(outside().gunShots, 1);
    EXPECT_EQ(sounds().count("sound/Text_Sound"), 1);
}

}  // namespace
}  // namespace shoalkin
