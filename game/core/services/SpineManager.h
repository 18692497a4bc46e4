#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "game/Engine.h"

namespace engine {
class Node;
class Skeleton;
class SkeletonData;
}  // namespace engine

namespace shoalkin {

// Where and how `SpineManager::MakeSpine_Delay` plays an animation.
struct SpinePlay {
    int z = 0;
    Vec2 position{};
    float startScale = 1.f;
    float endScale = 1.f;
    float timeScale = 1.f;
    std::string animation = "animation";
    float delay = 0.f;
    // Only read when there is no delay.
    bool loop = false;
};

// Loads each skeletal animation's files once and builds nodes that share what was loaded. An
// animation is known by its name alone; its folder, which ends in "/", matters only the first time.
// One whose files cannot be read gives nodes that show nothing.
class SpineManager {
public:
    static SpineManager& getShareSpineManager();

    void Read_SpineData(std::string_view folder, std::string_view name);
    // Never null. The node has no parent yet and plays nothing.
    Ref<Skeleton> MakeSpine(std::string_view folder, std::string_view name);
    // Adds the animation to `parent`, grows it to its end scale, and removes it when it has played once.
    // The delay is an action of the parent, so stopping the parent's actions leaves the node hidden.
    Skeleton& MakeSpine_Delay(std::string_view folder, std::string_view name, Node& parent, const SpinePlay& play);

private:
    const std::shared_ptr<const SkeletonData>& dataFor(std::string_view folder, std::string_view name);

    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons_;
};

}  // namespace shoalkin
