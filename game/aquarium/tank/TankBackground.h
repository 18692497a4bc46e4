#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/aquarium/tank/FrameRateMonitor.h"
#include "game/aquarium/tank/LightRays.h"
#include "game/core/data/Kinds.h"

namespace shoalkin {

struct tagAQUARIUMBGDATA;

// Everything in the tank that is not alive: the far water, the floor and its scenery, and the effects
// of light, which are left out on a slow device and under the low-specification option.
class TankBackground {
public:
    explicit TankBackground(Node& tank) : tank_(tank) {}

    // Builds nothing for a theme that the table lacks.
    void fnLoadingBackGroundInfo(eAQUARIUM_THEME theme);
    // Builds or drops the effects, as the option now says.
    void fnBackGroundEffect(eAQUARIUM_THEME theme);
    void tick(float dt);
    // Gives back what the theme's record and the frame cache hold for this tank.
    void release();

    // Null when there is no background.
    tagAQUARIUMBGDATA* theme() const { return theme_; }

private:
    void addFarWater(eAQUARIUM_THEME theme);
    void addRisingBubbles();
    void addWaterParticles(std::string_view file);
    void addWaveShadow(eAQUARIUM_THEME theme);
    void fnBackGroundLightEffectInit();
    void removeEffects();

    Node& tank_;
    tagAQUARIUMBGDATA* theme_ = nullptr;
    Ref<Node> farWater_;
    std::vector<Ref<Node>> effects_;
    LightRays rays_;
    FrameRateMonitor frameRate_;
};

}  // namespace shoalkin
