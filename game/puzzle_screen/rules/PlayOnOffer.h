#pragma once

// Playing on after the moves have run out: five more moves and, when paid for in jewels, the bonus
// specials of a row of the replay table. The out-of-moves popup and its gift warning share it. What it
// sets going runs on the board and holds nothing of the popup, which is gone long before.

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/core/data/Records.h"

namespace shoalkin {

class GamePopupBase;

struct BonusSpecial {
    // As the board numbers them. A rocket becomes a bomb that blinks.
    enum Kind { Rocket = 1, Bomb = 2, Rainbow = 3 };

    Kind kind;
    int colour = 0;
    Vec2 from{};  // in the world
};

class PlayOnOffer {
public:
    static constexpr int kExtraMoves = 5;

    // The row for the attempt's `loseCount`th offer. The third row serves all later ones, and the last
    // row of a shorter table. Null for an empty table.
    static const tagReplayData* rowFor(std::span<const tagReplayData> table, int loseCount);

    // Nothing when the table is empty. The specials start in the middle of the screen.
    static std::optional<PlayOnOffer> make(int loseCount);

    int getPassJewelry() const { return price_; }
    // Rockets first, then bombs, then rainbows.
    std::vector<BonusSpecial>& bonus() { return bonus_; }

    // Takes the price. False when the shop was opened over `buyer` instead.
    bool pay(GamePopupBase& buyer) const;
    void fnRePlayGame() const;
    // The moves alone, for a watched ad.
    static void fnRePlayGameAds();

private:
    int loseCount_ = 0;
    int price_ = 0;
    std::vector<BonusSpecial> bonus_;
};

}  // namespace shoalkin
