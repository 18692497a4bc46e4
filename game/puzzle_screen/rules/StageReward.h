#pragma once

// What a cleared stage pays. Working it out changes nothing: the clear is paid and counted only when
// the player takes it.

namespace shoalkin {

struct StageReward {
    int levelBonus = 0;
    int moveBonus = 0;
    int total = 0;

    // For the stage on the board, whose clear is not counted yet.
    static StageReward calculate();

    // The coins, the spent heart, the win streak, the step towards the roulette and the clear itself.
    void fnPuzzleClearAtPayCoin() const;
};

}  // namespace shoalkin
