/*
 * Gathers a stage's targets and limits while its areas are being furnished, then turns the whole
 * into the source that the bake tools work on. Targets are added to the header one at a time, up
 * to the slots of the HUD, and a count may stay open until everything is placed. finish() works on
 * a copy, in which it derives the spawners from the finished areas, settles the open counts and
 * fills in the rest of the header.
 */
#include "tools/campaign/generator/StageDraft.h"

#include <algorithm>

#include "tools/bake/stages/AreaSurvey.h"

namespace campaign {
namespace {

using namespace shoalkin;

// Measured with the greedy bot on open boards of four, five and six colours.
constexpr int kBlocksPerCellAndGame[] = {11, 5, 3};
constexpr int kFewestColours = 4;
// The first guesses, which tuning replaces.
constexpr int kUsualMoves = 26;
constexpr int kUsualStarStep = 3000;

// Every other spawner that lies away from the board's edges, so that what it gives lands where it can be reached.
bool givesExtras(Cell cell, Cell flow) {
    // Where the flow has no sideways part the spawners are told apart by column, otherwise by row.
    const int lane = flow.x == 0 ? cell.x : cell.y;
    return lane == 2 || lane == 4 || lane == 6;
}

}  // namespace

void StageDraft::addTarget(int type, int count) {
    if (spareTargets() == 0) throw Misfit{};
    header.TargetType.push_back(type);
    header.TargetCount.push_back(count);
}

int StageDraft::spareTargets() const {
    return kMissionSlots - static_cast<int>(header.TargetType.size());
}

// The smallest of the three wins: depth 2 with a hardening of 1 gives 3, but a kind that can take
// only 2 hits stays at 2.
int StageDraft::hitsAt(const Mark& mark, int most) const {
    return std::min({mark.depth + hardening, toughness, most});
}

// Counts the first area alone. With five colours, 60 free cells make 60 * 5 = 300 blocks. The
// table has entries for four to six colours only.
int StageDraft::blocksPerGame() const {
    return areas.front().freeCells() * kBlocksPerCellAndGame[colours - kFewestColours];
}

bake::StageSource StageDraft::finish() const {
    bake::StageSource source{.map = {header}, .preset = preset};
    StageMap& stage = source.map;
    for (const AreaDraft& area : areas) stage.areas.push_back(area.map);
    // All areas are copied before this loop, because headwaters() is handed the whole stage and
    // not one area.
    for (std::size_t index = 0; index < areas.size(); ++index) {
        MapData& area = stage.areas[index];
        area.CreatePointList = bake::headwaters(stage, index);
        for (const Cell cell : area.CreatePointList) {
            // One entry for each spawner, in the order of CreatePointList, so that the two lists
            // match by index.
            area.CreatePercentList.push_back(index == 0 && givesExtras(cell, area.flowAt(cell)) ? extras
                                                                                                : DropWeights{});
        }
    }

    MapDataLight& made = stage.header;
    // Must come before the resize below, which pads both lists with zeros: a padded slot would
    // look like a target that asks for all that are placed.
    for (std::size_t slot = 0; slot < made.TargetType.size(); ++slot) {
        if (made.TargetCount[slot] == 0) made.TargetCount[slot] = *bake::placedFor(stage, made.TargetType[slot]);
    }
    made.TargetType.resize(kMissionSlots);
    made.TargetCount.resize(kMissionSlots);
    made.Area_Total = static_cast<int>(areas.size());
    made.Block_Kind_Count = colours;
    made.Move_Count = kUsualMoves;
    made.Rank_Score_1 = kUsualStarStep;
    made.Rank_Score_2 = kUsualStarStep * 2;
    made.Rank_Score_3 = kUsualStarStep * 3;
    return source;
}

}  // namespace campaign
