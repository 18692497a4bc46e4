// When a target is met, and which cells are worth hitting to get there.
#pragma once

#include <vector>

#include "game/board/rules/BoardState.h"

namespace shoalkin {

// Codes that only FindBlockPos_at_MissionType knows.
inline constexpr int kFindPlainCells = eMISSION_TYPE_SCORE;
inline constexpr int kFindHatLandings = 168;
inline constexpr int kFindDoughnutOvens = 173;
inline constexpr int kFindUntargetedCells = 1000;

// What is still missing, 0 once the target is met. Objects on their way to the HUD count as
// collected. A coin target lasts as long as the moves do.
int missionShortfall(const BoardState& state, int type, int goal, int movesLeft);

bool allMissionsMet(const BoardState& state, const MapDataLight& header, int movesLeft);

// The cells that the type counts, in scan order, leaving out those that a missile is aimed at.
std::vector<Cell> FindBlockPos_at_MissionType(const BoardState& state, int type, const MapData* area,
                                              const MapDataLight* header);

}  // namespace shoalkin
