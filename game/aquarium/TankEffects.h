#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace engine {
class Particles;
}

// The small sounds and sights that fish, decorations and the tank all make.
namespace shoalkin {

// The tin that feeds the fish, which is also what a hungry one dreams of.
inline constexpr std::string_view kFoodTinPicture = "ui/aquarium/food.png";
inline constexpr std::string_view kCreatureBubblePicture = "aquarium/fish/bubble_ani_1.png";

void playTankSound(std::string_view name);

// Particles that remove themselves when they are over; null when the file is missing.
Particles* addPassingParticles(Node& parent, std::string_view file, Vec2 position, int localZ = 0);
void addHeartBurst(Node& fish);
// One bubble that sways upward for 3 to 5 seconds. A height of 0 takes it off the screen.
void releaseBubble(Node* parent, Vec2 start, float height = 0.f);

// A new creature has the player's attention, so no fish takes up a mood for a while.
void holdBackMoods();
bool moodsAreHeldBack();

}  // namespace shoalkin
