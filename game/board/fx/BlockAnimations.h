// The motions of a block's own sprite. None of them knows a rule or touches a cell.
#pragma once

#include "game/board/fx/BoardSprites.h"
#include "game/board/map/Cell.h"
#include "game/board/rules/BlockType.h"

namespace shoalkin {

// A new area appears in a wave from its top right corner.
constexpr float popInDelay(Cell cell) {
    return 0.84f - 0.01f * static_cast<float>(cell.x * cell.y);
}
void popIn(Node& sprite, Cell cell, float startScale, float restScale);

// Waits, fades and shrinks away, and removes itself: how everything leaves when a board is torn down.
void dissolve(Node& node, float wait);

// Shrinks to nothing after a small swell. The caller removes the sprite.
inline constexpr float kShrinkSeconds = 0.3f;
Action shrinkAway();

// Moves on one sprite add up, so two trips at once would end beside the cell. A new trip takes
// the place of the one under way, and a fall calls it off.
void startTrip(Node& sprite, Action trip);
void cancelTrip(Node& sprite);

// One leg of a swap: travels to `target` while swelling or shrinking to `midScale` and back.
Action passTo(Vec2 target, float seconds, float midScale);
// Draws `upper` over `lower` unless it already is.
void drawOver(Node& upper, Node& lower);
// A nudge toward a neighbour that cannot be swapped with.
Action bumpToward(Vec2 direction, Vec2 cellCentre);
void bounceOnLanding(Node& sprite, Vec2 flow, Vec2 cellCentre);
Action hintPulse();
// How a special draws the eye while the board is at rest.
Action idleFlourish(ENUM_SPECIAL_BLOCK_TYPE special);
void bounceMailbox(Node& sprite, Vec2 cellCentre);

// The glow of a special that has just been made.
void flashUnion(Node& sprite);
// Shivers and glows until the sprite is gone: the block is about to blast.
void BlockAction_Before_Explore(Node* sprite);

}  // namespace shoalkin
