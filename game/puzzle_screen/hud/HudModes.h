#pragma once

// What each mode does to the HUD, as data: which parts show, and how they grow or shrink. The parts
// never leave their places.

#include <optional>

#include "engine/actions/Easing.h"
#include "game/ui/ports/PuzzleHud.h"

namespace shoalkin {

// Sizes are shares of a part's full scale.
struct HudMotion {
    enum class Then { Stay, Hide, GrowBack };

    std::optional<float> from{};  // where it is now, unless given
    float wait = 0.f;
    float to = 1.f;
    float seconds = 0.5f;
    Easing easing = ease::kSineOut;
    Then then = Then::Stay;
    float stagger = 0.f;  // how much longer each item waits than the one above it

    // Takes the place of the part's last motion.
    void play(Node& part, float fullScale, int turn = 0) const;
};

struct HudMode {
    enum class Showing { Unchanged, Nothing, NoCornerButtons, AllUnlocked };

    Showing showing = Showing::Unchanged;
    std::optional<HudMotion> stagePanel{};
    std::optional<HudMotion> itemBar{};
    std::optional<HudMotion> items{};
    std::optional<HudMotion> optionButton{};
    std::optional<HudMotion> gauge{};
    bool emptiesGauge = false;
    bool endsItemUse = true;
    // Whether the moves, the missions and the stock follow the board meanwhile.
    bool live = false;
};

HudMode hudModeOf(ePLAY_UI_MODE mode);

}  // namespace shoalkin
