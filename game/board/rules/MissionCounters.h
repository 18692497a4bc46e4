// What a stage has collected, fired and broken so far.
#pragma once

#include <array>

#include "game/board/rules/BlockType.h"

namespace shoalkin {

// Counts in two steps: an object leaves the board, and later its icon reaches the HUD.
// A target is met by the total; the HUD shows only what has arrived.
struct Tally {
    int arrived = 0;
    int flying = 0;

    void depart() { ++flying; }
    void arrive() {
        ++arrived;
        if (flying > 0) --flying;
    }
    int total() const { return arrived + flying; }
};

struct MissionCounters {
    // For kinds 1 to 7.
    Tally& colour(int kind) { return BreakBlockCount.at(kind - 1); }
    const Tally& colour(int kind) const { return BreakBlockCount.at(kind - 1); }

    std::array<Tally, BLOCK_TYPE_BALLOON> BreakBlockCount;
    std::array<Tally, 3> BreakDropObject;
    Tally BreakBoxObject;
    Tally BreakPetSnackCount;
    Tally BreakPinWheelCount;
    Tally BreakMailBoxCount;
    Tally BreakBirdCount;
    Tally BreakCoinCount;
    Tally BreakVaseCount;
    Tally BreakButterFly;

    int BreakBalloonCount = 0;
    int BreakCabinetCount = 0;
    int BreakSpecialPigCount = 0;
    int BreakDynamiteCount = 0;
    int BreakIceObject = 0;
    int BreakIceInfectionObject = 0;
    int BreakStoneInfectionObject = 0;
    int InfectionFillMap = 0;

    int BreakSpecialLineHeight = 0;
    int BreakSpecialLineWidth = 0;
    int BreakSpecialBoom = 0;
    int BreakSpecialFiveCrash = 0;
    int BreakSpecialFish = 0;

    std::array<int, 4> UseItemCount{};  // the three in-level items, then continues
    int DeleteBlockCount = 0;           // fills the bubble gun's gauge
    int BubbleShotPoint = 0;
};

inline constexpr int kFullGauge = 85;

}  // namespace shoalkin
