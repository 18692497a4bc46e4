#pragma once

namespace shoalkin {

// The coins that clearing a stage pays, in the three parts that the result popup shows.
struct ClearCoins {
    int special = 0;  // Tallied by the board as it makes specials.
    int level = 0;
    int move = 0;

    // Sets `level` and `move`. Later stages pay more, and a stage won in under five moves pays only part of `move`.
    void award(int stagesCleared, int movesUsed, int coinsCollected);
    int total() const;
};

}  // namespace shoalkin
