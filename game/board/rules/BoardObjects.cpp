/*
 * Tests which cells statues and big blocks cover, and takes a statue's picture off the scene
 * before its record is reset.
 */
#include "game/board/rules/BoardObjects.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace shoalkin {

// A 1x2 statue anchored at (3, 4) covers (3, 4) and (3, 5).
bool Object_Statue::covers(Cell cell) const {
    const Cell inside = cell - anchor;
    return inside.x >= 0 && inside.x < width && inside.y >= 0 && inside.y < height;
}

void Object_Statue::Delete_Statue() {
    if (sprite) sprite->removeFromParent();
    sprite.reset();
}

void Object_Statue::initObjectStatue() {
    Delete_Statue();
    *this = {};
}

bool BigBlockInfo::covers(Cell cell) const {
    return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace shoalkin
