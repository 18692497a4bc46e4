#pragma once

// Flies things from the board, or from a popup, to the part of the HUD that counts them. A flight is
// an action on the flying node, so none is kept here. All points are world points, and each flight
// answers the seconds that its caller should allow for it.

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "game/Engine.h"

namespace engine {
class SkeletonData;
}

namespace shoalkin {

struct FlightTarget {
    Vec2 point;
    // Is handed the node that has arrived, and removes it.
    std::function<void(Node&)> arrive;
    bool inPlace = false;  // the node stays where it starts
};

// How the flights look on one layer.
struct FlightLook {
    float scale = 1.f;
    float globalZ = 1000.f;
    Vec2 middle;  // where a butterfly turns
    float butterflyShrinkSeconds = 0.6f;
    // The curve of an icon or a statue; empty for the usual one.
    std::function<Action(float seconds, Vec2 from, Vec2 to)> swing;
};

class HudFlights {
public:
    using Figure = std::shared_ptr<const SkeletonData>;

    enum class Toss {
        Usual,
        Small,    // swells less
        Dropped,  // quicker, and always swings out to the left
        Unseen,   // only takes the time
    };

    // Loads the skeletons, so that no flight has to.
    explicit HudFlights(Node& layer);
    // For a layer that does not share the world's coordinates: all points are then the layer's own.
    HudFlights(Node& layer, FlightLook look);

    // Swells where it is and then swings over. The origin as `from` means the middle of the screen.
    float toss(Toss style, std::string_view image, Vec2 from, const FlightTarget& target, int count = 1);
    // The quicker flight of a matched block. Successive ones take different times, and so arrive apart.
    float collect(std::string_view image, Vec2 from, const FlightTarget& target, int count, float wait, float size);
    float statue(std::string_view image, Vec2 from, const FlightTarget& target, int count, float wait);
    float butterfly(Vec2 from, const FlightTarget& target, float wait);
    // Takes the sprite over from its parent.
    float gift(Sprite& sprite, Vec2 from, Vec2 to, std::function<void()> land);

    // Statues are numbered from 1, by size. Null when the files are missing.
    const Figure& statueFigure(int number) const { return statues_.at(number - 1); }
    const Figure& butterflyFigure() const { return butterfly_; }

private:
    Node& launch(const Ref<Node>& flyer, Vec2 from, float scale);
    Vec2 startOf(Vec2 from) const { return from == Vec2{} ? look_.middle : from; }
    Action swing(float seconds, Vec2 from, Vec2 to) const;
    void addStatueSparkles(Vec2 middle, Size statueSize);

    Node& layer_;
    FlightLook look_;
    std::array<Figure, 3> statues_;
    Figure butterfly_;
    int collectTurn_ = 0;
};

}  // namespace shoalkin
