// The three ways in which the board's shaped debris flies. `hop` is the factor on a piece's rise.
#pragma once

#include "game/board/fx/Debris.h"

namespace shoalkin {

// A lid or another large part that sails off to one side.
constexpr DebrisSpec flungDebris(float hop, Range drift, float leastScale) {
    return {.hopFactor = hop,
            .fadeFactor = 8.f,
            .spinTimeFactor = 0.15f,
            .fadeWait = {0.8f, 1.f},
            .hopTime = {0.08f, 0.1f},
            .fallTime = {0.55f, 0.6f},
            .driftTime = {0.8f, 1.5f},
            .turnTime = {0.9f, 1.1f},
            .drift = drift,
            .scale = {leastScale, 1.f}};
}

// Chunks that tumble all the way down.
constexpr DebrisSpec tumblingDebris(float hop, float mostDrift, float startOffset) {
    return {.hopFactor = hop,
            .fadeFactor = 8.f,
            .spinTimeFactor = 0.2f,
            .fadeWait = {0.2f, 0.4f},
            .hopTime = {0.1f, 0.25f},
            .fallTime = {0.55f, 0.6f},
            .driftTime = {0.7f, 1.1f},
            .turnTime = {1.f, 1.2f},
            .drift = {15.f, mostDrift},
            .startOffset = {startOffset, startOffset}};
}

// A spray of small bits that fade on the way.
constexpr DebrisSpec sprayedDebris(float hop, Range drift, float mostStartOffset, float quickestHop = 0.08f) {
    return {.hopFactor = hop,
            .fadeFactor = 3.f,
            .spinTimeFactor = 0.7f,
            .fadeWait = {0.1f, 0.4f},
            .hopTime = {quickestHop, 0.2f},
            .fallTime = {0.6f, 0.8f},
            .driftTime = {0.9f, 1.f},
            .turnTime = {1.f, 1.2f},
            .drift = drift,
            .startOffset = {0.f, mostStartOffset}};
}

// The flash of a hit on a vase or a big block.
inline constexpr const char* kHitSparkleFrame = "eff_block_special_cookieoven.png";

}  // namespace shoalkin
