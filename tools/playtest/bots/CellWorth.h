// What it is worth to a player to hit each cell, given the targets that are still open. One plain block of a wanted
// colour is worth 10.
#pragma once

#include "game/board/PuzzlePlay.h"

namespace playtest {

using shoalkin::Cell;

class CellWorth {
public:
    explicit CellWorth(const shoalkin::PuzzlePlay& board);

    // For the block that `state` has there, which a swap may have changed: when it is part of a match, when a match of
    // that colour is made beside it, and when a blast reaches it.
    float matched(const shoalkin::BoardState& state, Cell cell) const;
    float beside(const shoalkin::BoardState& state, Cell cell, shoalkin::ENUM_BLOCK_TYPE colour) const;
    float blasted(const shoalkin::BoardState& state, Cell cell) const;

    // On top of those: for turning the cell into a cleaned one, for moving a drop object, and for firing a special.
    float cleaned(const shoalkin::BoardState& state, Cell cell) const;
    float dropMoved(Cell from, Cell to) const;
    float fired(shoalkin::ENUM_SPECIAL_BLOCK_TYPE special) const;

private:
    // 0 for a target that is met or not set.
    float need(int type) const { return need_[type]; }
    void weighTargets(const shoalkin::PuzzlePlay& board);
    void weighFloor(const shoalkin::BoardState& state);
    void weighDropPaths(const shoalkin::BoardState& state, const shoalkin::MapData& area);
    float ofObject(const shoalkin::BlockType& block) const;
    float ofObstacle(const shoalkin::BoardState& state, Cell cell) const;

    std::array<float, shoalkin::eMISSION_TYPE_WEEDS + 1> need_{};
    // For what lies under the cell, or is waiting to fall through it.
    shoalkin::Grid<float> place_;
    shoalkin::Grid<int> stepsToExit_;
    float dropNeed_ = 0.f;
};

}  // namespace playtest
