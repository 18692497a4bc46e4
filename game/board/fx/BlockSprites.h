// Which picture shows which block, and the extra parts that some blocks carry.
#pragma once

#include <string>

#include "game/board/fx/BoardSprites.h"
#include "game/board/map/Cell.h"
#include "game/board/rules/BlockType.h"
#include "game/board/rules/Chance.h"

namespace shoalkin {

// For a colour or the balloon; any other kind gets the first colour's.
std::string plainBlockFrame(ENUM_BLOCK_TYPE kind);

// A line, bomb, rainbow or fish at rest. They look the same in every colour.
const char* specialFrame(ENUM_SPECIAL_BLOCK_TYPE special);
Sprite& addSpecialSprite(Node& parent, ENUM_SPECIAL_BLOCK_TYPE special, Vec2 position, Range glintWait);

// Gives a hat its front, and adds the two unseen copies of it that carry its wheels, one before
// it and one behind. Hats face the middle of the board.
void dressMagicHat(Sprite& hat, Cell cell);
constexpr bool hatFacesLeft(Cell cell) {
    return cell.x >= 5;
}
std::vector<Ref<Node>> hatCompanions(const Node& parent, Cell cell);

inline constexpr std::string_view kHatFrontName = "Name_MagicHat_Front";
inline constexpr std::string_view kLeftWheelName = "Name_LeftWheel";
inline constexpr std::string_view kRightWheelName = "Name_RightWheel";

// Puts the sprite back to its size at rest; a bomb that waits for its second blast throbs.
void Make_Block_Action(const BlockType& block);
// The same, after cutting short whatever the sprite was in the middle of.
void resetToRest(const BlockType& block, Vec2 cellCentre);

}  // namespace shoalkin
