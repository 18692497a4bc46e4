// The demonstration board's reading of a map's targets, where it is not a stage's. It knows fewer of
// them and counts no colours, so a map with a colour target is never cleared.
#pragma once

#include <vector>

#include "game/board/map/MapData.h"
#include "game/board/rules/BoardState.h"

namespace shoalkin {

bool isDemoTargetMet(const BoardState& state, int type, int goal);

// Whether a fish should go for the target.
bool drawsDemoFish(const BoardState& state, int type, int goal);

// The cells that serve the target, in scan order, leaving out those that a missile is aimed at.
std::vector<Cell> demoCellsFor(const BoardState& state, int type, const MapData* area);

}  // namespace shoalkin
