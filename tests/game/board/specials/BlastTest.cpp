/*
 * Sets off single specials, balloons, relays and the boat on a drawn board and checks which cells
 * go, when they go and what is counted. play draws the board, tapCell acts as the player while
 * blast strikes a cell directly, and secondsUntil then runs the scene until something has
 * happened. Times in a chain are measured from the end of the wait before, so moving one check
 * shifts the ones after it. Boards drawn without spawn auto get no new blocks, which is why their
 * empty cells can be counted.
 */
#include "game/board/fx/EffectLayer.h"
#include "game/board/specials/MissileFlight.h"
#include "game/board/specials/SpecialFiring.h"
#include "tests/game/board/specials/SpecialsTest.h"

namespace shoalkin {
namespace {

using BlastTest = SpecialsTest;

TEST_F(BlastTest, ARowSpecialSweepsOutwardAndScoresMoreForEveryCell) {
    play({.blocks = ". . =1", .lines = "spawn auto"});
    tapCell(kMiddle);
    EXPECT_EQ(board().getUserMoveCount(), 1);
    EXPECT_NEAR(secondsUntil([&] { return block(3, 4).empty(); }), 0.3, kSlack);
    EXPECT_TRUE(block(5, 4).empty());
    EXPECT_FALSE(block(6, 4).empty());
    // The row's nine cells give 10 and then 20, 25 and so on up to 55, which is 10 + 300.
    EXPECT_NEAR(secondsUntil([&] { return board().getScore() == 310; }), 0.15, kSlack);
    EXPECT_EQ(cells().BlockScore, 55);
    EXPECT_EQ(counters().BreakSpecialLineWidth, 1);
    expectTurnEnds();
    EXPECT_EQ(emptyCells(), 0);
}

TEST_F(BlastTest, ASweepBreaksCoversPassesDropObjectsAndCostsAStoneTwo) {
    play({.blocks = "=1 d1 1 2 s4 !3", .top = ". . web x3", .at = {1, 8}});
    tapCell({1, 8});
    wait(0.5);
    EXPECT_EQ(block(2, 8).BlockKind, BLOCK_TYPE_MISSION_A);
    EXPECT_TRUE(isPossible_NormalBlock(block(3, 8)));
    EXPECT_TRUE(block(4, 8).BlockSprite->childByName("BoxTop"));
    EXPECT_FALSE(block(4, 8).BlockSprite->childByName("BoxLine"));
    settle();
    EXPECT_EQ(block(5, 8).BlockHp, 2);
    EXPECT_EQ(counters().BreakSpecialLineHeight, 1);
}

TEST_F(BlastTest, ABombClearsFiveByFiveAndThenLetsTheBlocksFall) {
    play({.blocks = ". . *1"});
    tapCell(kMiddle);
    EXPECT_NEAR(secondsUntil([&] { return emptyCells() > 0; }), 0.3, kSlack);
    EXPECT_EQ(emptyCells(), 25);
    EXPECT_EQ(board().getScore(), 250);
    EXPECT_EQ(cells().BlockScore, 15);

    wait(0.15);
    // {1,4} lies just outside the cleared square, which spans x from 2 to 6; its sprite is pushed
    // 15 to the left, away from the bomb, before the fall begins.
    EXPECT_NEAR(block(1, 4).BlockSprite->position().x, cells().CellPos[(Cell{1, 4})].x - 15, 2);
    EXPECT_NEAR(secondsUntil([&] { return board().getMoving(); }), 0.35, kSlack);
}

TEST_F(BlastTest, ABombSparesDropObjectsAndWhatIsCoveredAndCostsAStoneOne) {
    play({.blocks = "d1 1 *1 2 s4", .top = ". web . x2"});
    tapCell(kMiddle);
    wait(0.4);
    // Of the 25 cells, four keep their block: the drop object, the block under the web, the one in
    // the box and the stone, which goes from 4 to 3.
    EXPECT_EQ(emptyCells(), 21);
    EXPECT_FALSE(block(3, 4).covered());
    settle();
    EXPECT_EQ(block(5, 4).CoverType, Cover::Box);
    EXPECT_FALSE(block(5, 4).BlockSprite->childByName("BoxTop"));
    EXPECT_EQ(block(6, 4).BlockHp, 3);
}

TEST_F(BlastTest, AWaitingBombOfEitherSizeBlastsWhenTheBoardSettles) {
    for (const auto& [special, cleared] :
         {std::pair(SPECIAL_BLOCK_TYPE_BOOM_WAIT, 25), {SPECIAL_BLOCK_TYPE_BOOM_BIG_WAIT, 81}}) {
        play({.blocks = ". . *1"});
        cells()[kMiddle].SpecialType = special;
        board().Switch_Tick_Moving(true);
        wait(0.1);
        EXPECT_EQ(emptyCells(), cleared);
    }
}

TEST_F(BlastTest, ARainbowClearsOneWholeColourBlockByBlock) {
    play({.blocks = ". . @"});
    const BoardState before = cells();
    tapCell(kMiddle);
    wait(0.1);
    const int targets = cells().BlockMoveLock.count(true);
    const Cell first = *std::ranges::find_if(kAllCells, [&](Cell cell) { return cells().BlockMoveLock[cell]; });
    const ENUM_BLOCK_TYPE colour = cells()[first].BlockKind;
    EXPECT_EQ(targets, before.getBlockCount(colour));
    // The blocks go one after another, 0.08 seconds apart: 10 targets take 0.8 + 0.72 = 1.52
    // seconds.
    EXPECT_NEAR(secondsUntil([&] { return blocksOf(colour) == 0; }), 0.8 + 0.08 * (targets - 1), kSlack);
    EXPECT_NEAR(secondsUntil([&] { return board().getMoving(); }), 0.18, kSlack);
}

// The beams go clockwise from the right, and the exchanges that order them may turn the blocks of one ray about.
TEST_F(BlastTest, ARainbowsBeamsGoRoundByExchangesThatMayTurnARayAbout) {
    play({.blocks = ". 1\n1\n1", .at = {4, 2}});
    board().FiveMatchBlock_Action(BLOCK_TYPE_COLOR_1, cells().CellPos[kMiddle]);
    // The right-hand beam comes first, so {5,4} is gone by then; of the two blocks below the
    // middle, the nearer one goes before {4,2}.
    secondsUntil([&] { return block(4, 3).empty(); });
    EXPECT_TRUE(block(5, 4).empty());
    EXPECT_FALSE(block(4, 2).empty());
}

TEST_F(BlastTest, ARainbowWithNoColourToClearStaysAndTheTurnEnds) {
    play({.blocks = "@ s1", .lines = "moves 1", .alone = true});
    tapCell(kFirst);
    settle();
    EXPECT_TRUE(cells()[kFirst].isRainbow());
    EXPECT_EQ(outside().fails, 1);

    play({.blocks = "@\n_", .alone = true});
    // The rainbow was drawn above the free cell at kFirst. Finding no colour, it is not used up
    // but falls into that cell, where the last check looks for it.
    parts().firing.Delay_SpecialBlock_Crash(kFirst + kStepUp);
    wait(0.5);
    EXPECT_TRUE(cells()[kFirst].isRainbow());
}

TEST_F(BlastTest, ARelayGivesACoveredSpecialsHitToItsCover) {
    play({.blocks = "f1 f1 . f1", .top = "x1 web", .lines = "spawn auto"});
    parts().firing.Relay_Fish_Crash(BLOCK_TYPE_COLOR_1);
    wait(0.3);
    EXPECT_EQ(counters().BreakSpecialFish, 1);
    // Only the open fish at {5,4} fires. The other two spend the hit on their box and web and stay
    // on the board as specials.
    EXPECT_EQ(cells().getBlockCount(BLOCK_TYPE_COLOR_1, SPECIAL_BLOCK_TYPE_SQUARE), 2);
    EXPECT_FALSE(block(2, 4).covered() || block(3, 4).covered());
    expectTurnEnds();
}

TEST_F(BlastTest, TheEndingBreaksTheWebsOverItsSpecialsUnheard) {
    for (bool ending : {false, true}) {
        play({.blocks = "=1", .top = "web"});
        cells().IsEnddingCrash = ending;
        sounds().forget();
        parts().firing.Delay_SpecialBlock_Crash(kFirst);
        EXPECT_FALSE(cells()[kFirst].covered());
        EXPECT_TRUE(cells()[kFirst].hasSpecial());
        EXPECT_EQ(sounds().count("sound/EFF_map_bl_remove"), ending ? 0 : 1);
    }
}

TEST_F(BlastTest, AFreshSpecialSurvivesOneBlastButNotThePlayersTap) {
    play({.blocks = "*1 . . . . *2"});
    block(2, 4).IsSkipCrash = block(7, 4).IsSkipCrash = true;
    blast({7, 4});
    EXPECT_TRUE(block(7, 4).hasSpecial());
    tapCell({2, 4});
    settle();
    // A bomb at {2,4} reaches as far as x = 4, so the one at {7,4} is not set off by it and the
    // count stays 1.
    EXPECT_EQ(counters().BreakSpecialBoom, 1);
}

TEST_F(BlastTest, AFishSplashesItsNeighboursAndFliesToWhatATargetWants) {
    play({.blocks = "s1 . . . . . . f1", .at = {0, 0}, .lines = "target stone\ntarget colour1 9"});
    tapCell({7, 0});
    frames(2);
    EXPECT_EQ(emptyCells(), 4);
    EXPECT_LT(secondsUntil([&] { return blocksOf(BLOCK_TYPE_STONE) == 0; }), 2.4);
    EXPECT_FALSE(board().playContext().missiles.anyInFlight());
}

TEST_F(BlastTest, AMissileWithNothingToHitIsDroppedAndTheTurnEnds) {
    play({.blocks = "f1", .lines = "moves 1", .alone = true});
    tapCell(kFirst);
    settle();
    EXPECT_EQ(outside().fails, 1);
    EXPECT_FALSE(showsPicture("block_rocket0000.png"));
}

TEST_F(BlastTest, ABalloonBlastsItsNeighboursAndSetsOffTheNext) {
    play({.blocks = "o o", .bottom = "i3 . i3", .at = {3, 4}});
    blast({3, 4});
    wait(0.85);
    EXPECT_EQ(emptyCells(), 9);
    EXPECT_EQ(cells().IceGrid[(Cell{3, 4})].hitPoints, 1);
    wait(0.8);
    EXPECT_GE(emptyCells(), 11);
    settle();
    EXPECT_FALSE(cells().Check_SpecialLock_AllBlock());
}

TEST_F(BlastTest, TheBoatSailsToTheFirstTargetThatWantsACell) {
    play({.blocks = "s1 vas", .lines = "target ice\ntarget vase 1\ntarget stone"});
    // The board has no ice, so the first target offers no cell; the vase of the second is chosen
    // ahead of the stone.
    board().Serch_CrashBlock_for_BubbleGun();
    EXPECT_TRUE(cells().TargetReserved[(Cell{3, 4})]);
    EXPECT_NEAR(secondsUntil([&] { return block(3, 4).BlockHp == 1; }), 1.4, kSlack);
    expectTurnEnds();
}

TEST_F(BlastTest, WhatIsStillUnderWayDiesWithItsBoard) {
    play({.blocks = "=1 key b1 vas pin hat\n!1 o f1 dnt . .", .top = ". x1\n.", .lines = "target colour6 90"});
    for (int hit = 0; hit < 4; ++hit) {
        for (Cell cell : {Cell{5, 4}, Cell{6, 5}, Cell{7, 5}}) blast(cell);
        wait(0.6);
    }
    board().Serch_CrashBlock_for_BubbleGun();
    for (Cell cell : kAllCells) blast(cell);
    board().removeFromParent();
    // The effect layer outlives the board, so the wait gives leftover actions time to run before
    // the layer is checked for being empty.
    wait(4);
    EXPECT_EQ(effectLayer().getEffectActionCount(), 0);
    EXPECT_THAT(effectLayer().children(), testing::IsEmpty());
}

TEST_F(BlastTest, AShockWaveLeavesNoSpecialHiddenOrTilted) {
    play({.blocks = "*1 . . =2"});
    Sprite& shoved = *block(5, 4).BlockSprite;
    shoved.setVisible(false);
    // This sequence would restore the angle and the visibility itself after a second. The bomb's 5
    // by 5 ends at x = 4, so the special at {5,4} is shoved by the wave while the sequence runs,
    // and must still end upright and visible.
    shoved.run(sequence(rotateTo(0.f, 10.f), delay(1.f), rotateTo(0.f, 0.f), show()));
    frames(2);
    blast(kFirst);
    wait(2);
    EXPECT_TRUE(shoved.isVisible());
    EXPECT_EQ(shoved.rotation(), 0.f);
}

}  // namespace
}  // namespace shoalkin
