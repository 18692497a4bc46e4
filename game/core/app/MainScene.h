#pragma once

#include "engine/scene/Layer.h"
#include "game/Engine.h"

namespace shoalkin {

// The game's one scene, which is never replaced. Its only child is `GameBase`.
class MainScene : public Scene {
public:
    static Ref<MainScene> createScene() { return make<MainScene>(); }

    MainScene();
};

}  // namespace shoalkin
