#pragma once

namespace engine {
class Node;
}

namespace shoalkin {

// Jolts a node about for a moment and puts it back at the origin.
class CameraShake {
public:
    explicit CameraShake(engine::Node& shaken) : shaken_(shaken) {}

    // Starting a shake that is running does not lengthen it.
    void start();

private:
    void Camera_Shaking(float dt);

    engine::Node& shaken_;
    float elapsed_ = 0.f;
};

}  // namespace shoalkin
