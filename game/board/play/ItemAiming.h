// Decides whether the armed in-level item can be used on the cell that the player has tapped, and
// if so locks the board and starts the item on its way.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

inline constexpr int kHammerItem = 1;
inline constexpr int kCrossItem = 2;
inline constexpr int kWandItem = 3;

constexpr bool isInLevelItem(int item) {
    return item >= kHammerItem && item <= kWandItem;
}

class ItemAiming : public PlayPart {
public:
    using PlayPart::PlayPart;

    void aimAt(Cell cell);
    // A touch that ends off the blocks puts the item away, unless a guide is waiting for it.
    void missedTheBoard();

private:
    void refuse(bool repeatGuide);
    void use(int item, Cell cell);
};

}  // namespace shoalkin
