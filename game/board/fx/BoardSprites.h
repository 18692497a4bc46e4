// The small makers that every look of the board is built from, and the numbers they share.
// None of them gives null: a picture or particle file that is missing shows nothing.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Sprite.h"
#include "game/Engine.h"
#include "game/board/map/Cell.h"

namespace shoalkin {

using Callback = std::function<void()>;

inline constexpr float kBlockScale = 0.46f;
// A stage's board on a screen that shows the whole design rectangle.
inline constexpr float kBoardScale = 0.9f;

// Local z orders among the blocks.
namespace block_z {
inline constexpr int kOutline = -2;
inline constexpr int kFloor = 0;
inline constexpr int kBlock = 10;
inline constexpr int kPassingBlock = 11;
inline constexpr int kTallBlock = 20;
inline constexpr int kStone = 2100;
inline constexpr int kDebris = 2100;
}  // namespace block_z

// The local z, on the board, of effects that show over everything else on it.
inline constexpr int kOverBoardZ = 10000;

// Tags of the actions that run on a block's sprite.
namespace sprite_tag {
inline constexpr int kLanding = 120;
inline constexpr int kHint = 666;
inline constexpr int kSwap = 1010;  // and every other short trip that ends on a cell
inline constexpr int kWaitingBomb = 123321;
}  // namespace sprite_tag

// Names of the children of a block's sprite that show its cover.
inline constexpr std::string_view kWebName = "Spider";
inline constexpr std::string_view kBoxBottomName = "BoxBottom";

// A step between cells as a direction on the board.
constexpr Vec2 directionOf(Cell step) {
    return {static_cast<float>(step.x), static_cast<float>(step.y)};
}

// The clockwise turn, up to a half, that lays a picture along a heading that does not point up.
float rotationAlong(Vec2 heading);

Sprite& addSprite(Node& parent, SpriteFrame frame, Vec2 position, int z);
Sprite& addSprite(Node& parent, std::string_view frameName, Vec2 position, int z);
Sprite& addSpriteAtCentre(Node& parent, std::string_view frameName, int z);

// These remove themselves when they have played out.
Particles& addParticles(Node& parent, ParticleDefinition definition, Vec2 position, int z);
Particles& addParticles(Node& parent, std::string_view file, Vec2 position, int z);

// The frames that the format gives for 1 to `count`.
std::vector<SpriteFrame> numberedFrames(const char* format, int count);

// A call that does nothing when the callback is empty.
Action callIfSet(Callback callback);

// A burst of the same sound is heard only once.
void playSound(std::string_view name);

}  // namespace shoalkin
