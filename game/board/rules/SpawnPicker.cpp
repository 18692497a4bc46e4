/*
 * Chooses one value for each entering block, with every source able to decline. pick draws a
 * fallback colour, then asks the spawner's weights, and then the balloon and coin chances that
 * suit the kind of spawner. An empty optional means "not this source" and passes the choice on.
 */
#include "game/board/rules/SpawnPicker.h"

#include <cstdint>

namespace shoalkin {

DropWeights usableWeights(const MapData& area, int spawnerIndex) {
    // Only the upper end is tested, so the index must not be negative.
    if (spawnerIndex >= static_cast<int>(area.CreatePercentList.size())) return {};
    DropWeights weights = area.CreatePercentList[spawnerIndex];
    std::erase_if(weights, [](const auto& pair) { return pair.first < 1 || pair.second < 1; });
    return weights;
}

int SpawnPicker::pick(const Spawner& spawner) {
    // Drawn first even when another source replaces it, so moving this line changes the sequence
    // of random numbers.
    const int colour = randomColour(spawner);
    // Without a header the weights are skipped too, and the draws below, which dereference it, are
    // not reached.
    if (!header_ || state_.IsEnddingAction) return colour;
    if (const auto weighted = drawByWeight(spawner.index)) return *weighted;
    return (spawner.fromPreviousArea ? drawForArrival() : drawBalloonOrCoin()).value_or(colour);
}

// An arrival draws one lower, so the last colour comes only by way of the value for "any colour".
int SpawnPicker::randomColour(const Spawner& spawner) {
    if (!spawner.fromPreviousArea) return random_.between(1, state_.BlockColorCount);
    const bool guided = state_.MapIndex == 3 && state_.TutoIndex == 1;
    return random_.between(guided ? 1 : map_value::kRandomColour, state_.BlockColorCount - 1);
}

std::optional<int> SpawnPicker::drawByWeight(int spawnerIndex) {
    const DropWeights weights = usableWeights(area_, spawnerIndex);
    if (weights.empty()) return std::nullopt;
    // With weights 30 and 50, a roll of 45 fails the first, becomes 15 and takes the second. A
    // roll of 85 ends at 5 and picks nothing, which leaves the choice to the stage's chances.
    // Entries past a sum of 100 cannot be reached.
    int roll = random_.between(0, 99);
    for (const auto& [value, percent] : weights) {
        if (roll < percent) return value;
        roll -= percent;
    }
    return std::nullopt;
}

std::optional<int> SpawnPicker::drawBalloonOrCoin() {
    const int balloon = header_->Use_BalloonPercent;
    const std::int64_t either = std::int64_t{balloon} + header_->Use_CoinPercent;
    // A sum outside 1 to 100 turns both off. With balloon 10 and coin 5, rolls 1 to 10 give a
    // balloon, 11 to 15 a coin and the rest nothing.
    if (either < 1 || either > 100) return std::nullopt;
    const int roll = random_.between(1, 100);
    if (roll <= balloon) return map_value::kBalloon;
    return roll <= either ? std::optional(map_value::kCoin) : std::nullopt;
}

// At an arrival cell the balloon chance gives colour 6, and the coin is drawn on its own.
std::optional<int> SpawnPicker::drawForArrival() {
    std::optional<int> value;
    if (happens(header_->Use_BalloonPercent)) value = BLOCK_TYPE_COLOR_6;
    // Drawn second, so the coin wins when both happen.
    if (happens(header_->Use_CoinPercent)) value = map_value::kCoin;
    return value;
}

bool SpawnPicker::happens(int percent) {
    // At 30 percent, the rolls 71 to 100 succeed. A percentage out of range fails without drawing
    // a number.
    return percent >= 1 && percent <= 100 && random_.between(1, 100) > 100 - percent;
}

}  // namespace shoalkin
