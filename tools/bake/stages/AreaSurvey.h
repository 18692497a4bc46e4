#pragma once

#include <optional>
#include <vector>

#include "game/board/map/MapData.h"

// What can be told about a stage's areas from the map alone, without playing them.
namespace bake {

using shoalkin::Cell;
using shoalkin::Grid;
using shoalkin::MapData;
using shoalkin::StageMap;

constexpr bool inFamily(int value, int first, int count) {
    return value >= first && value < first + count;
}
bool isSpecial(int blockValue);
// 1 to 6, or 7 for the balloon; 0 for what never matches or has a random colour.
int matchingKind(int blockValue);
bool isTwoByTwo(int blockValue);

bool onBoard(const MapData& area, Cell cell);
// Whether no block on the board is dealt at random. Only such a board stands as drawn: the start check may shuffle
// the colours of any other, though never its floor.
bool fixesEveryBlock(const MapData& area);
// How many things the area holds for a target that asks for all of them; nothing for the other targets.
std::optional<int> placedFor(const MapData& area, int targetType);
std::optional<int> placedFor(const StageMap& stage, int targetType);

// Where blocks come in from the area before.
std::vector<Cell> arrivalCells(const StageMap& stage, size_t areaIndex);
// The cells into which nothing falls, from the left: where spawners belong.
std::vector<Cell> headwaters(const StageMap& stage, size_t areaIndex);

// Where a block may go next by falling straight or through a link, once all that can be broken is gone.
std::vector<Cell> straightMoves(const MapData& area, Cell from);
std::vector<Cell> slidingMoves(const MapData& area, Cell from);
// Mailboxes and hats stand for good.
bool isOpen(const MapData& area, Cell cell);

// A run of three or a square among the blocks whose colour the map fixes.
std::optional<Cell> findReadyMatch(const MapData& area);
// Whether a special can be tapped, or a swap of fixed blocks makes a run of three.
bool hasFixedMove(const MapData& area);

}  // namespace bake
