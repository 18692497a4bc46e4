#pragma once

// The result of a cleared stage: the level bonus, the move bonus and their total, revealed one after
// another. Its one button pays the clear, and on the next frame the game goes back to the aquarium.

#include <array>

#include "game/puzzle_screen/rules/StageReward.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class NewOpenItemACtionBG;

class GamePopupResult final : public GamePopupBase {
public:
    void fnInit() override;
    void setVisible(bool visible) override;
    void fnTick(float dt) override;
    void pressOwnButton() override;

    bool IsOkBtnEnable() const { return OKBtn && OKBtn->isEnabled(); }

private:
    // Either picture is null when it is missing.
    struct Row {
        Sprite* emblem = nullptr;
        Label* caption = nullptr;
        Sprite* coin = nullptr;
        Label* amount = nullptr;
    };
    enum class Phase { Waiting, Paid, Left };

    void addRows();
    Row addBonusRow(std::string_view iconName, int captionId, int coins, float up);
    Row addTotalRow();
    void addAmount(Row& row, int coins, float up);

    void playReveal();
    void revealRow(const Row& row, float wait);
    void Init_NewObjectInfo();
    void playClose();
    void countUp();

    void CBOkBtn();
    void leave();

    int stage_ = 0;
    StageReward reward_;
    std::array<Row, 3> rows_;
    Weak<NewOpenItemACtionBG> unlockWing_;
    bool counting_ = false;
    int totalShown_ = 0;
    Phase phase_ = Phase::Waiting;
};

}  // namespace shoalkin
