// Where a fish missile or a shot of the bubble gun does the most for the stage's targets.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/board/rules/BoardState.h"
#include "game/board/rules/MissileInfo.h"

namespace shoalkin {

class MissileTargeting {
public:
    // `area` and `header` may be null.
    MissileTargeting(const BoardState& state, const MapData* area, const MapDataLight* header)
        : state_(state), area_(area), header_(header) {}

    // The best cell for a missile with this blast, given what the missiles that have chosen will hit.
    // Nothing when no target wants a cell.
    std::optional<Cell> forMissile(MissileBlast blast, std::span<const MissileInfo> missiles) const;
    // Any cell of the first target that wants one.
    std::optional<Cell> forBubbleGun() const;
    std::optional<Cell> anyPlainCell() const;

    // The hit points of the big block on the cell, or 0.
    int fnGetBigBoxHp(Cell cell) const;

private:
    enum class Shooter { Missile, BubbleGun };

    int targetCount() const;
    std::vector<Cell> cellsWantedBy(int slot, Shooter shooter) const;
    bool wantsCells(int type, int goal, Shooter shooter) const;
    int hitsWorthTaking(Cell cell) const;
    Grid<int> valuesOf(const std::vector<Cell>& wanted) const;
    void discount(Grid<int>& values, const MissileInfo& other) const;
    int scoreOf(const Grid<int>& values, Cell cell, MissileBlast blast) const;

    const BoardState& state_;
    const MapData* area_;
    const MapDataLight* header_;
};

}  // namespace shoalkin
