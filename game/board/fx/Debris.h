// The pieces that fly from something that breaks. Places are in the space of the node that the
// pieces are added to; a piece whose picture is missing is skipped.
#pragma once

#include <string>

#include "game/board/fx/BoardSprites.h"
#include "game/board/rules/Chance.h"

namespace shoalkin {

struct Debris {
    Vec2 at;
    std::string format;  // gives the pictures for 1 to `pieces`
    int pieces = 1;
    int repeats = 1;  // how many times the whole set is thrown
    float delay = 0.f;
    float scale = 1.f;
    Callback onStart;  // called when the delay has passed
};

// How shaped debris flies. Each range is drawn from afresh for every piece.
struct DebrisSpec {
    float driftFactor = 1.f;
    float hopFactor = 1.f;
    float fadeFactor = 1.f;
    float driftTimeFactor = 1.f;
    float hopTimeFactor = 1.f;
    float spinTimeFactor = 1.f;
    Range fadeWait;
    Range hopTime;
    Range fallTime;
    Range driftTime;
    Range turnTime;
    Range drift;
    Range startOffset;
    Range scale{1.f, 1.f};
};

// The parts that every flight of debris is made of. The piece removes itself when it has fallen.
Action hopAndFall(float hop, float hopSeconds, float depth, float fallSeconds);
Action driftBy(float seconds, float distance);
float wholeBetween(int low, int high);

enum class DebrisWeight { Light, Heavy };

// Each repeat hops higher than the one before, and `spread` raises them all.
void throwDebris(Node& parent, const Debris& debris, DebrisWeight weight, float spread);
void throwDebris(Node& parent, const Debris& debris, const DebrisSpec& shape);

// Scraps that drift apart without falling. They cycle through the pictures `prefix` + 01 to `images`.
void Make_fragment_Effect_NoGravity(Node& parent, std::string_view prefix, int images, int count, float wait, Vec2 at);

}  // namespace shoalkin
