/*
 * Works out from the clears and the spins used whether a spin is due and how full the gauge is.
 * Until the first reward is taken only the first goal counts; after that the steps are short, then
 * long.
 */
#include "game/core/user/RouletteGauge.h"

#include "game/core/data/Saturate.h"

namespace shoalkin {
namespace {

constexpr int kFirstSpinClears = 3;
constexpr int kShortStep = 5;
constexpr int kShortStepCount = 5;
constexpr int kLongStep = 10;
// 3 + 5 * 5 = 28 clears.
constexpr int kLongStepsStart = kFirstSpinClears + kShortStep * kShortStepCount;
// Where the long steps would begin if they were counted backward.
constexpr int kLongStepsOrigin = kLongStepsStart % kLongStep;

bool isInShortSteps(int clears) {
    return clears >= kFirstSpinClears && clears < kLongStepsStart;
}

}  // namespace

bool RouletteGauge::hasEarnedSpin() const {
    if (!firstRewardTaken) return clears >= kFirstSpinClears;
    // Checking the spins as well keeps unused short-step spins claimable after 28 clears: 40
    // clears and 3 spins give 37 / 5 = 7, which is enough.
    if (isInShortSteps(clears) || spinsUsed <= kShortStepCount) {
        return saturatedDifference(clears, kFirstSpinClears) / kShortStep >= spinsUsed;
    }
    return saturatedDifference(clears, kLongStepsStart) / kLongStep >= spinsUsed - kShortStepCount;
}

int RouletteGauge::clearsPerSpin() const {
    if (!firstRewardTaken) return kFirstSpinClears;
    return isInShortSteps(clears) ? kShortStep : kLongStep;
}

int RouletteGauge::clearsTowardSpin() const {
    if (!firstRewardTaken) return clears;
    // At 33 clears this is (33 - 8) % 10 = 5.
    return saturatedDifference(clears, isInShortSteps(clears) ? kFirstSpinClears : kLongStepsOrigin) % clearsPerSpin();
}

float RouletteGauge::percent() const {
    return static_cast<float>(clearsTowardSpin()) / static_cast<float>(clearsPerSpin()) * 100.f;
}

}  // namespace shoalkin
