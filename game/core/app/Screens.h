#pragma once

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

// Builds and removes the nodes that make up the screens, as children of the root layer, and keeps
// `RunState`'s pointers to them true.
class Screens {
public:
    explicit Screens(Node& root) : root_(root) {}

    // The two layers that serve every board and stay for the whole run.
    void initForPuzzlePlay_BackReal();
    void InitForPuzzlePlay_EffectLayer();

    // Does nothing when there is a tank already.
    void showTank();
    void showTitle();
    void showBoard();

    // Each does nothing when its screen is not there.
    void removeTank();
    void removeTitle();
    void removeBoard();
    void removeAll();

private:
    Node& root_;
    // Lent to each board in turn, for its blocks and for its effects.
    Ref<Node> blockBatchNode_ = make<Node>();
    Ref<Node> effectBatchNode_ = make<Node>();
};

}  // namespace shoalkin
