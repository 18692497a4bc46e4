// What the map files say about a stage: its header and one record for each of its areas.
// Every cell named in these records is on the grid; the reader drops those that are not.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/board/map/Cell.h"
#include "game/board/map/MapValue.h"
#include "game/board/map/MissionType.h"

namespace shoalkin {

// The HUD shows this many targets.
inline constexpr int kMissionSlots = 3;

struct MapDataLight {
    std::vector<int> TargetType;
    std::vector<int> TargetCount;  // always as long as TargetType
    int Block_Kind_Count = 0;
    int Move_Count = 0;
    int Rank_Score_1 = 0;
    int Rank_Score_2 = 0;
    int Rank_Score_3 = 0;
    int Area_Total = 1;
    int Use_BalloonPercent = 0;
    int Use_CoinPercent = 0;

    // A slot that the file does not fill reads as an empty target.
    int typeAt(int slot) const;
    int countAt(int slot) const;
    std::optional<int> firstSlotOf(int type) const;
    std::optional<int> lastSlotOf(int type) const;
    bool hasTarget(int type) const { return firstSlotOf(type).has_value(); }
    int starsFor(int score) const;
};

// A block that falls out of the start cell goes on at the end cell.
struct LinkData {
    int StartSubIndex = 0;
    int StartX = 0;
    int StartY = 0;
    int EndSubIndex = 0;
    int EndX = 0;
    int EndY = 0;

    Cell entry() const { return {StartX, StartY}; }
    Cell exit() const { return {EndX, EndY}; }
    bool withinArea() const { return StartSubIndex == EndSubIndex; }
    bool operator==(const LinkData&) const = default;
};

using MapLayer = Grid<std::uint8_t>;

// Block-layer value to its chance in percent.
using DropWeights = std::map<int, int>;

struct MapData {
    MapLayer BlockLayer;
    MapLayer TopLayer;
    MapLayer BottomLayer;
    MapLayer DirectionLayer;
    MapLayer BoardMask;
    std::vector<Cell> CreatePointList;
    std::vector<Cell> BoxPointList;  // where drop objects leave the board
    std::vector<LinkData> ConnectPointList;
    std::vector<DropWeights> CreatePercentList;  // one for each create point

    // The step a block takes when it falls out of the cell. Unknown values mean down.
    Cell flowAt(Cell cell) const;
};

struct StageMap {
    MapDataLight header;
    std::vector<MapData> areas;

    const MapData* area(int index) const;
};

}  // namespace shoalkin
