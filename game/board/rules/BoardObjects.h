// The objects that spread over several cells: hidden statues and big blocks.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/board/map/Cell.h"
#include "game/board/rules/BlockType.h"

namespace shoalkin {

struct Object_Statue {
    Ref<Sprite> sprite;
    int kind = 0;  // 0: 1x2, 1: 2x2, 2: 2x3
    int width = 1;
    int height = 2;
    Cell anchor;  // the lowest, leftmost cell
    bool collected = false;

    bool covers(Cell cell) const;
    void Delete_Statue();
    void initObjectStatue();
};

// Whoever takes the record out of the board's list also removes its picture.
struct BigBlockInfo {
    virtual ~BigBlockInfo() = default;

    bool covers(Cell cell) const;
    bool outlastsPendingMissiles() const { return hitPoints > pendingMissiles; }

    Ref<Sprite> sprite;
    std::vector<Cell> cells;  // row by row, the anchor first
    Vec2 centre;
    int hitPoints = 0;
    int pendingMissiles = 0;
    bool skipDebounce = false;
    std::int64_t lastHitMilliseconds = 0;
    ENUM_BLOCK_TYPE type = BLOCK_TYPE_STRONGBOX;
};

}  // namespace shoalkin
