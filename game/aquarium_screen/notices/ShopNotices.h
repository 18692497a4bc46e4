#pragma once

// The four small notices of the creature shop. The last two are opened by no screen.

#include "game/aquarium_screen/notices/TallNotice.h"

namespace shoalkin {

// The base of the two that show a crowded bowl over a headline and a line of advice.
class LimitReachedNotice : public TallNotice {
protected:
    void explainLimit(int headline, int advice);
};

// The tank holds as many fish, or decorations, as its theme allows. OK leads to the other themes.
class GamePopupAquariumOverLimit final : public LimitReachedNotice {
public:
    void fnInit() override;
};

// The player now owns every variant of a kind.
class GamePopupCreatureComplete final : public TallNotice {
public:
    void fnInit() override;
    void fnFill() override;

private:
    // One of the two is null.
    void fnCreatureNameSetting(const tagAQUARIUMFISHDATA* fish, const tagAQUARIUMDECODATA* deco);
};

// Too few coins, with a way straight to the next stage.
class GamePopupLackOfCoin final : public TallNotice {
public:
    void fnInit() override;

private:
    void CBPuzzleGameBtn();
    // Coins are not for sale, so it only closes.
    void CBCoinShopBtn() { close(); }
};

// The player owns as many of a kind as can be had.
class GamePopupCreatureOverLimit final : public LimitReachedNotice {
public:
    void fnInit() override;
};

}  // namespace shoalkin
