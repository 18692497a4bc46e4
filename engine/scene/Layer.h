#pragma once

#include "engine/core/View.h"
#include "engine/input/InputNode.h"

namespace engine {

// A node as large as the visible area, which can take touches and keys.
class Layer : public InputNode {
public:
    Layer() { setContentSize(view().visibleSize()); }
};

// The root of the tree, handed to `Engine::runScene`.
class Scene : public Node {
public:
    Scene() { setContentSize(view().designSize()); }
};

}  // namespace engine
