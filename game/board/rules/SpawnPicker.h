// Draws the block-layer value of a block that enters the board: by the spawner's drop weights,
// failing those by the stage's balloon and coin chances, and failing those a random colour.
#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "game/board/rules/FlowRules.h"

namespace shoalkin {

// Only the weights that can be drawn.
DropWeights usableWeights(const MapData& area, int spawnerIndex);

class SpawnPicker {
public:
    SpawnPicker(const BoardState& state, const MapData& area, const MapDataLight* header, Random& random)
        : state_(state), area_(area), header_(header), random_(random) {}

    int pick(const Spawner& spawner);

private:
    int randomColour(const Spawner& spawner);
    std::optional<int> drawByWeight(int spawnerIndex);
    std::optional<int> drawBalloonOrCoin();
    std::optional<int> drawForArrival();
    bool happens(int percent);

    const BoardState& state_;
    const MapData& area_;
    const MapDataLight* header_;
    Random& random_;
};

}  // namespace shoalkin
