// The pictures of the big blocks at each stage of their damage, with the cookies, lids and birds on them.
#pragma once

#include <optional>

#include "game/board/fx/BoardSprites.h"
#include "game/board/rules/BoardObjects.h"

namespace shoalkin {

// The whole picture of a block that has not been hit yet; the cake's comes without its slices.
Sprite& addBigBlockPicture(Node& parent, const BigBlockInfo& block);

// Where in the world the part lies that the last hit has knocked off: a cookie, the weed or the lid.
// To be asked when the hit points have fallen but the picture has not changed yet.
std::optional<Vec2> knockedOffPart(const BigBlockInfo& block);

// Changes the picture to suit the hit points left. The cake keeps its own.
void showBigBlockDamage(const BigBlockInfo& block);
void shakeBigBlock(const BigBlockInfo& block);

void Make_Cookie_For_Cabinet(Sprite& oven, int cookies);
// Bird 1, 2 or 3 hops onto its perch.
void Make_Bird_For_BirdHouse(int number, Sprite& oven);

}  // namespace shoalkin
