#pragma once

// The wing that slides out from behind the result with the fish and decorations that the stage has
// unlocked. It has room for two. Add it to the result popup at the origin, behind the frame.

#include <vector>

#include "engine/scene/NineSlice.h"
#include "game/Engine.h"

namespace shoalkin {

class NewOpenItemACtionBG : public Node {
public:
    // Fish first. Each is scaled to fit; one whose picture is missing is left out.
    static std::vector<Ref<Sprite>> iconsUnlockedBy(int stage);

    NewOpenItemACtionBG(const Node& resultFrame, const std::vector<Ref<Sprite>>& icons);

    void fadeAway();

private:
    void fnCreateBG();
    void arrange(const std::vector<Ref<Sprite>>& icons);

    NineSlice* frame_ = nullptr;
    NineSlice* panel_ = nullptr;
};

}  // namespace shoalkin
