#pragma once

// Opens when the moves have run out with missions still open. It offers to play on for jewels and,
// once in an attempt, for watching an ad. Declining leads to the start popup for another try, by way
// of a warning if the win-streak gift is at stake. Takes `FailArgs`.

#include <optional>
#include <vector>

#include "game/puzzle_screen/rules/PlayOnOffer.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class CurrencyBar;

class GamePopupFail final : public GamePopupBase {
public:
    void fnInit() override;
    void fnTick(float dt) override;
    void Action_Restoration(bool show) override;
    void fnCompleteWatchRewardADS() override;

private:
    void addButtons(bool withAd);
    void addJewelOffer(bool withAd);
    void addMovesTile(Vec2 position);
    // One tile for all the specials of a kind.
    void addBonusTile(BonusSpecial::Kind kind, Vec2 position);
    int countOf(BonusSpecial::Kind kind);

    void CBOkBtn();
    void CBCloseBtn();

    std::optional<PlayOnOffer> offer_;
    // In the order of the offer's specials; none if they are not shown.
    std::vector<Sprite*> bonusIcons_;
    CurrencyBar* jewelBar_ = nullptr;
};

}  // namespace shoalkin
