// Everything outside a board that its shared code may reach: the map it plays, and the HUD that
// shows its progress. A stage, a demonstration and a test each answer in their own way.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "game/Engine.h"
#include "game/board/map/MapData.h"

namespace engine {
class Node;
}

namespace shoalkin {

// The two flags by which the screen knows that the board is busy.
enum class PlayAction {
    Falling,  // drops whenever the blocks come to rest
    Turn,     // stays up until the board is handed back to the player
    Both,
};

// Something that has left the board, on its way to a mission slot.
struct HudFlight {
    enum class Style { Icon, TintedIcon, DropObject, Statue, Butterfly };

    Style style = Style::Icon;
    std::string image;
    Vec2 from;  // in the world
    int slot = 0;
    Color tint;
    float delay = 0.f;
};

class BoardHost {
public:
    virtual ~BoardHost() = default;

    // Both may be null, and neither may be kept.
    virtual const MapDataLight* header() const = 0;
    virtual const MapData* area(int index) const = 0;

    virtual void setBusy(PlayAction action, bool busy) = 0;

    // Shows the flight and answers how many seconds it takes.
    virtual float collect(const HudFlight& flight) = 0;
    // Where the HUD shows that target, if the stage has it.
    virtual std::optional<Vec2> missionIconPosition(int type) const = 0;
    virtual void missionIconReached(int type, Node& flownIcon) = 0;
    // Pulses the icons of that target.
    virtual void missionChanged(int type) = 0;
    // Has the HUD read the board's counters again.
    virtual void recountMissions() = 0;
    // A removed block sends a spark from this world point to the bubble gun.
    virtual void feedGauge(Vec2 from) = 0;
};

}  // namespace shoalkin
