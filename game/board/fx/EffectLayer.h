// The layer above the popups on which boards draw their short-lived effects. It lasts for the
// whole run and knows no board, so a callback that reaches into one must be guarded (see
// BoardTimeline::guard). Every place is a world point.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/scene/Layer.h"
#include "game/board/fx/Debris.h"

namespace shoalkin {

struct BalloonBurst {
    std::vector<Vec2> gathered;  // balloons that fly together first
    Vec2 at;
    float delay = 0.f;
    Callback onBurst;
    Callback onEnd;
};

// An icon on its way to the HUD.
struct IconFlight {
    Vec2 from;
    std::optional<Vec2> to;  // none when the stage has no such target
    std::string frame;
    float delay = 0.f;
    float scale = 1.f;
    Callback onArrive;
};

struct PinwheelFlight {
    Vec2 from;
    std::optional<Vec2> to;
    int colourCount = 0;
    float delay = 0.f;
    // Without it the icon spins up in place. With it and nowhere to go, nothing is shown.
    std::function<void(Node& icon)> onArrive;
};

// An object lobbed onto a cell.
struct Lob {
    Vec2 from;
    Vec2 to;
    std::string frame;
    float delay = 0.f;
    float scale = 1.f;
    Callback onArrive;  // just before it touches down
    Callback onEnd;
};

class EffectLayer : public Layer {
public:
    static EffectLayer& getShareEffectLayer() { return singleton<EffectLayer>(); }

    // Called once the layer has its parent.
    void initEffectLayer();

    // The balloon bursts and letters under way. A board does not settle while there are any.
    int getEffectActionCount() const { return EffectActionCount; }
    void setEffectActionCount(int count) { EffectActionCount = count; }

    void Effect_for_BalloonAdds(const BalloonBurst& burst);
    void Effect_for_GetPinWheel(const PinwheelFlight& flight);
    void MakeGetItem_Effect_Mail(const IconFlight& letter);
    void MakeBlock_Effect_Coin(const IconFlight& coin);
    void MakeBlock_Effect_MagicHat(const Lob& ball);
    void MakeBlock_Effect_BirdHouse(const Lob& bird);

    void Make_Break_Effect(Debris debris, float spread);
    void Make_Break_Effect_Big(Debris debris, float spread);
    void Make_Break_Effect_Big_New(Debris debris, const DebrisSpec& shape);

    void MakeEffect(Vec2 at, std::string_view frame, float scale);
    void MakeEffect_Particle(Vec2 at, std::string_view file, float scale);
    void Particle_Pinwheel_small(Vec2 at);

private:
    void tick_for_Effect_Time() { letterStagger_ = 0.f; }
    void Effect_for_BalloonExplore(Vec2 at);
    void Particle_Paper(Vec2 at);
    void Effect_BalloonActionEnd(const Callback& onEnd);
    void Effect_MailBoxActionEnd() { --EffectActionCount; }
    Vec2 destinationOf(const IconFlight& flight) const { return flight.to ? toLocal(*flight.to) : Vec2{}; }

    int EffectActionCount = 0;
    // Spreads out the letters that leave in one frame.
    float letterStagger_ = 0.f;
};

inline EffectLayer& effectLayer() {
    return EffectLayer::getShareEffectLayer();
}

}  // namespace shoalkin
