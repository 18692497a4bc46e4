#pragma once

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

// The pause that follows the bursting of a new fish's bubble, after which the HUD comes back and the
// tutorial goes on. It has four steps and moves no camera. Only a darting fish runs through them by
// itself; for any other, each burst is one step.
class ZoomSteps {
public:
    explicit ZoomSteps(Node& tank) : tank_(tank) {}

    void expectDartingFish() { automatic_ = true; }
    void fnZoomInCameraNextStep();

    int step() const { return step_; }

private:
    void fnZoomInCamera();
    void finish();

    Node& tank_;
    int step_ = 0;
    bool automatic_ = false;
};

}  // namespace shoalkin
