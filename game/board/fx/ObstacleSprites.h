// How the one-cell obstacles look: stones by their hit points, the covers and their parts, the
// tiles of the floor, and a drop object's glow.
#pragma once

#include <optional>

#include "game/board/fx/BoardSprites.h"
#include "game/board/rules/BlockType.h"

namespace shoalkin {

// Local z orders of what lies under the blocks.
namespace floor_z {
inline constexpr int kStatue = 1;
inline constexpr int kTile = 2;
inline constexpr int kCleanedTile = 5;
}  // namespace floor_z

inline constexpr int kMostBoxParts = 4;

// The cell's kind must not be none.
const char* floorTileFrame(ENUM_OBJECT_ICE kind, int hitPoints);
// Springs from a small size to its full one.
void growWithBounce(Node& sprite);

void dressNewButterflyStone(Sprite& stone, int hitPoints);
// Shows a stone of either kind after a hit. Whatever the sprite was doing or waiting to do is dropped.
void showDamagedStone(Sprite& stone, ENUM_BLOCK_TYPE kind, int hitPoints);
void addDropObjectGlow(Sprite& object);

void addWeb(Sprite& block);
// False when the block shows no web.
bool removeWeb(Sprite& block);
void addBox(Sprite& block, int parts);
// Sends the topmost part away and answers its layer, 0 for the bottom.
std::optional<int> removeTopBoxPart(Sprite& block);

void shakeVase(Node& vase, Vec2 cellCentre);

}  // namespace shoalkin
