#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

// The shafts of sunlight that slant in from the upper right. Each swells, drifts and fades, and then
// comes again in a new place, width and colour.
class LightRays {
public:
    static constexpr int kZ = 10000;
    static constexpr float kSlant = 25.f;

    void addTo(Node& tank);
    void remove();
    // Restarts the rays that have faded.
    void fnBackGroundLightEffectAction();

private:
    struct Family;
    struct Ray {
        Ref<Node> sprite;
        const Family* family;
        int index;
    };

    static void shine(const Ray& ray, float sway, float tempo);

    std::vector<Ray> rays_;
};

}  // namespace shoalkin
