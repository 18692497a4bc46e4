// The rules on plain data, with no scene.
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/board/rules/HintFinder.h"
#include "game/board/rules/InstantEnding.h"
#include "game/board/rules/MissionRules.h"
#include "game/board/rules/SpawnPicker.h"
#include "game/board/rules/SwapRules.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

bool hasReadyMatch(const BoardState& state) {
    return std::ranges::any_of(kAllCells, [&](Cell cell) { return Check_Block_MoveAble_Match3(state, cell); });
}

// Sparse, so that about half of such boards have no move.
BoardState randomQuietBoard(Random& random) {
    BoardState state;
    for (Cell cell : kAllCells) {
        BlockType& block = state[cell];
        // Redraws this one cell until the board is quiet again. The cells before it were accepted
        // the same way, so the newest block alone can have caused a match and nothing earlier has
        // to be undone.
        do {
            block.BlockKind = kindOf(random.between(1, BLOCK_TYPE_STONE));
            block.CoverType = static_cast<Cover>(std::max(random.between(-3, 2), 0));
        } while (hasReadyMatch(state));
    }
    return state;
}

// The slow reference that findRunMove is compared with: it carries out each swap on a copy and
// looks for a run anywhere on the result. Trying just the right and upper neighbour is enough,
// because the swap of a pair is the same from either side.
bool anySwapMakesARun(BoardState state) {
    for (Cell from : kAllCells) {
        for (Cell to : {from + kStepRight, from + kStepUp}) {
            if (!holdsMovableBlock(state[from]) || !holdsMovableBlock(state.peek(to))) continue;
            BoardState swapped = state;
            std::swap(swapped[from], swapped[to]);
            // Reduces every cover to one kind, so that findRun cannot tell a block under one cover
            // from a block under another.
            for (BlockType& block : swapped.BlockGrid) block.CoverType = block.covered() ? Cover::Box : Cover::None;
            if (std::ranges::any_of(kAllCells, [&](Cell cell) {
                    return isPossible_NormalBlock(swapped[cell]) && findRun(swapped, cell, JoinRule::Plain);
                })) {
                return true;
            }
        }
    }
    return false;
}

// Few colours, so that runs are common, with covers, specials, locks and cells that a scan has already taken.
TEST(MatchRules, TheQuickRunCheckAgreesWithFindingTheRun) {
    Random random(11);
    const auto special = [&] {
        constexpr ENUM_SPECIAL_BLOCK_TYPE kSome[] = {SPECIAL_BLOCK_TYPE_WIDTH, SPECIAL_BLOCK_TYPE_EQUAL};
        return random.between(0, 7) < 2 ? kSome[random.between(0, 1)] : SPECIAL_BLOCK_TYPE_NONE;
    };
    int runs = 0;
    for (int board = 0; board < 60; ++board) {
        BoardState state;
        for (Cell cell : kAllCells) {
            state[cell] = {.BlockKind = kindOf(random.between(1, 2)),
                           .CoverType = random.between(0, 9) == 0 ? Cover::Box : Cover::None,
                           .SpecialType = special()};
            state.BlockMoveLock[cell] = random.between(0, 9) == 0;
            state.BlockMatchChecked[cell] = random.between(0, 9) == 0;
        }
        for (const JoinRule rule : {JoinRule::PlainUnlocked, JoinRule::Plain, JoinRule::WithSpecials}) {
            for (Cell cell : kAllCells) {
                const bool found = findRun(state, cell, rule).has_value();
                ASSERT_EQ(startsRun(state, cell, rule), found)
                    << "board " << board << " at " << cell.x << ',' << cell.y;
                runs += found;
            }
        }
    }
    // Keeps the test from passing on empty agreement: 60 boards, 3 rules and 81 cells make 14580
    // comparisons, and more than 1000 of them have to be ones where a run exists.
    EXPECT_GT(runs, 1000);
}

TEST(MoveRules, TheMoveSearchAgreesWithTryingEverySwap) {
    Random random(7);
    int dead = 0;
    for (int board = 0; board < 100; ++board) {
        BoardState state = randomQuietBoard(random);
        const auto move = findRunMove(state);
        ASSERT_EQ(move.has_value(), anySwapMakesARun(state)) << "board " << board;
        dead += !move;
        if (move) {
            // Agreement on whether a move exists says nothing about the move itself, so the one
            // that was found is also put to the swap rule.
            EXPECT_TRUE(isSwapAccepted(state, move->third, move->gap));
        }
    }
    EXPECT_GT(dead, 5);
}

// Every way in which one block can step into a place where it completes three, four, five, a corner or a square.
TEST(MoveRules, TheHintFindsEveryShapeInEveryDirection) {
    // Offsets from the gap to the blocks that are waiting there, in the mover's own frame: x
    // counts cells straight ahead and y counts cells to the side. The mover itself is not listed.
    const std::vector<std::vector<Cell>> shapes = {
        {{1, 0}, {2, 0}},
        {{0, 1}, {0, 2}},
        {{0, 1}, {0, -1}},
        {{0, 1}, {1, 1}, {1, 0}},
        {{0, 1}, {0, 2}, {0, -1}},
        {{0, 1}, {0, 2}, {1, 0}, {2, 0}},
        {{0, 1}, {0, -1}, {1, 0}, {2, 0}},
        {{0, 1}, {0, 2}, {0, -1}, {0, -2}},
    };
    constexpr Cell kGap{4, 4};
    for (const auto& shape : shapes) {
        for (Cell ahead : kNeighbourSteps) {
            for (int mirror : {1, -1}) {
                BoardState state;
                state[kGap].BlockKind = BLOCK_TYPE_COLOR_2;
                std::vector<Cell> expected{kGap - ahead};
                // Turns the offset into board cells. For ahead {0,1} the sideways step is {-1,0},
                // so offset {0,1} becomes {3,4} when mirror is 1 and {5,4} when it is -1.
                for (Cell offset : shape)
                    expected.push_back(kGap + ahead * offset.x + Cell{-ahead.y, ahead.x} * (offset.y * mirror));
                for (Cell cell : expected) state[cell].BlockKind = BLOCK_TYPE_COLOR_1;
                EXPECT_THAT(findHint(state, nullptr, std::nullopt), testing::UnorderedElementsAreArray(expected));
            }
        }
    }
}

TEST(SwapRules, ARainbowCannotTakeAColourThatAnotherIsClearing) {
    BoardState state;
    const BlockType rainbow{.BlockKind = BLOCK_TYPE_COLOR_1, .SpecialType = SPECIAL_BLOCK_TYPE_EQUAL};
    const BlockType green{.BlockKind = BLOCK_TYPE_COLOR_3};
    EXPECT_TRUE(Check_Block_MoveAble_for_FiveMatch(state, rainbow, green));
    EXPECT_FALSE(Check_Block_MoveAble_for_FiveMatch(state, green, rainbow));
    EXPECT_TRUE(Check_Block_MoveAble_for_FiveMatch(state, rainbow, rainbow));
    EXPECT_EQ(combinationOf(green, rainbow), Combination::RainbowPlain);
    EXPECT_EQ(combinationOf({.BlockKind = BLOCK_TYPE_PIG}, rainbow), Combination::None);
}

TEST(SpawnPicker, WhatTheWeightsLeaveOverGoesToBalloonsCoinsAndColours) {
    BoardState state;
    state.BlockColorCount = 2;
    const MapData area{.CreatePercentList = {{{map_value::kPig, 50}, {map_value::kVase, 0}}}};
    const MapDataLight header{.Use_BalloonPercent = 20, .Use_CoinPercent = 40};
    Random random(3);
    const auto percentages = [&](const Spawner& spawner) {
        std::map<int, int> counts;
        for (int i = 0; i < 20000; ++i) ++counts[SpawnPicker(state, area, &header, random).pick(spawner)];
        // With 20000 draws, 200 draws are one percent, and adding 100 first rounds to the nearest
        // one: 9930 draws become 10030 / 200 = 50. A value that is not drawn has no entry, so the
        // vase with weight 0 must be missing from the expected map.
        for (auto& [value, count] : counts) count = (count + 100) / 200;
        return counts;
    };
    using Counts = std::map<int, int>;
    // The pig takes 50. Of the other 50, balloons get 20 percent, which is 10, coins get 40
    // percent, which is 20, and the two colours share the last 20.
    EXPECT_EQ(percentages({}),
              (Counts{{1, 10}, {2, 10}, {map_value::kBalloon, 10}, {map_value::kPig, 50}, {map_value::kCoin, 20}}));
    EXPECT_EQ(percentages({.index = 1, .fromPreviousArea = true}),
              (Counts{{0, 24}, {1, 24}, {6, 12}, {map_value::kCoin, 40}}));
    state.IsEnddingAction = true;
    EXPECT_EQ(percentages({}), (Counts{{1, 50}, {2, 50}}));
}

TEST(MissionRules, TargetsThatAreNotPlainCountsAreMetInTheirOwnWay) {
    BoardState state;
    EXPECT_GT(missionShortfall(state, eMISSION_TYPE_COIN, 0, 1), 0);
    EXPECT_EQ(missionShortfall(state, eMISSION_TYPE_COIN, 50, 0), 0);

    state.IsExistBush = true;
    EXPECT_GT(missionShortfall(state, eMISSION_TYPE_WEEDS, 0, 1), 0);
    EXPECT_EQ(missionShortfall(state, eMISSION_TYPE_FILL_INFECTION, 0, 1), 81);

    state.counters.colour(BLOCK_TYPE_BALLOON) = {.arrived = 2, .flying = 1};
    EXPECT_EQ(missionShortfall(state, eMISSION_TYPE_BALLOON, 5, 1), 2);
    state.Score = 9999;
    EXPECT_EQ(missionShortfall(state, 165, 0, 1), 1);
}

TEST(MissionRules, TheFinderAnswersTheCellsWorthHitting) {
    BoardState state;
    const MapData area{.BoxPointList = {{7, 0}}};
    const auto find = [&](int type) { return FindBlockPos_at_MissionType(state, type, &area, nullptr); };
    state[{0, 0}].BlockKind = BLOCK_TYPE_COIN;
    state[{1, 0}].BlockKind = BLOCK_TYPE_STONE;
    state[{2, 0}].BlockKind = state[{3, 4}].BlockKind = state[{3, 5}].BlockKind = BLOCK_TYPE_MISSION_A2;
    EXPECT_THAT(find(eMISSION_TYPE_COIN), ElementsAre(Cell{1, 0}));
    // The first answer is the listed point. The second is the cell under the lower of the two
    // stacked objects; the upper one stands on another of its kind, and the one at {2,0} has no
    // cell below it.
    EXPECT_THAT(find(eMISSION_TYPE_DROP_1), ElementsAre(Cell{7, 0}, Cell{3, 3}));
    EXPECT_THAT(find(165), IsEmpty());

    // A reserved cell is already the aim of something else, so the finder leaves it out although
    // the stone still stands there.
    state.TargetReserved[{1, 0}] = true;
    EXPECT_THAT(find(eMISSION_TYPE_STONE), IsEmpty());
}

TEST(InstantEnding, ARowScoresMoreWithEveryCellAndAColumnDoesNot) {
    // The row gives 10, then 20, 25 and 30, rising by 5 for each further cell. The column gives 10
    // and then a flat 15 three times, 55 in all.
    for (const auto& [special, score] :
         {std::pair(SPECIAL_BLOCK_TYPE_WIDTH, 10 + 20 + 25 + 30), std::pair(SPECIAL_BLOCK_TYPE_HEIGHT, 10 + 3 * 15)}) {
        BoardState state;
        for (Cell cell : kAllCells)
            state[cell].BlockKind = cell.x < 4 && cell.y < 4 ? BLOCK_TYPE_COLOR_1 : BLOCK_TYPE_MISSION_A;
        state[{1, 1}].SpecialType = special;
        Random random;
        InstantEnding(state, random).Skip_SpecialCrash({1, 1});
        EXPECT_EQ(state.Score, score);
    }
}

TEST(InstantEnding, ABoardFullOfSpecialsPlaysOutToAQuietOne) {
    Random random(5);
    BoardState state;
    // With this flag set, the spawn test above draws plain colours alone, which is what a board
    // that must end with nothing but normal blocks needs for its refills.
    state.IsEnddingAction = true;
    for (Cell cell : kAllCells) {
        state[cell] = {.BlockKind = kindOf(random.between(1, 6)),
                       .SpecialType = specialOf(static_cast<MakeCode>(random.between(0, 5)))};
    }
    InstantEnding(state, random).playOut();
    for (Cell cell : kAllCells) {
        EXPECT_TRUE(isPossible_NormalBlock(state[cell]));
        EXPECT_FALSE(findRun(state, cell, JoinRule::Plain));
    }
}

}  // namespace
}  // namespace shoalkin
