#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

class FishBase;

// The thought balloon over a fish, with the picture of what it wants. A fish has at most one, and the
// mood that raised it ends with it.
class FishBalloon {
public:
    explicit FishBalloon(FishBase& fish) : fish_(fish) {}

    // Has the tank keep the balloon's textures loaded.
    static void preload(Node& tank);

    bool exists() const { return static_cast<bool>(balloon_); }
    // Replaces any earlier balloon. It pops up, and fades after a few seconds.
    void fnCreateBallon(std::string_view icon);
    // Undoes the fish's tilt, and its scale once the balloon is at rest.
    void holdSteady();
    // Fades the balloon out. Without one the mood ends at once, unless it is a chest visit.
    void fnBallonDestroyAction();
    // Ends balloon and mood at once.
    void fnBollonDestroy();

private:
    void addPieces(std::string_view icon);
    void fnBallonUpDownAction();

    FishBase& fish_;
    Ref<Node> balloon_;
};

enum class Mark { Curious, Startled };

// Bounces a mark up from a point of the fish after `wait` seconds. Returns the time until it is gone,
// which is the same when its picture is missing.
float showMark(Node& fish, Mark mark, Vec2 foot, float wait = 0.f);

}  // namespace shoalkin
