#pragma once

// Which of the three boosters go into the coming stage, and what that costs the player. It knows
// nothing of the popup that shows it. Boosters are numbered from 1.

#include <array>
#include <optional>

#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

inline constexpr int kBoosterCount = 3;

enum class BoosterState {
    Locked,
    AwaitingGift,  // its lesson is due, and the gift has not been shown yet
    Gift,
    Free,  // during a free period
    FromStock,
};

class BoosterSelection {
public:
    // Marks the lessons of earlier stages as done, finds the one that is due, and clears the stored choice.
    explicit BoosterSelection(int stage);

    // At most one runs to an opening: that of a booster, or that of the win-streak gift.
    std::optional<eGUIDE_KIND> guideDue() const;
    bool teachesBooster() const { return taught_ != 0; }
    bool teaches(int booster) const { return taught_ == booster; }
    void noteGiftShown() { giftShown_ = true; }

    // Reads the booster's choice from the player's state again, which drops an automatic one.
    BoosterState refresh(int booster);
    bool isSelected(int booster) const { return selected_.at(booster - 1); }
    // Stores what a tap means. False when there is nothing to choose, since the player has none.
    bool tap(int booster);
    // Picks one at random of those that the player owns and has learnt, without storing it.
    std::optional<int> pickAutomatically();

    // Spends the chosen boosters, and hands over the gift of a lesson.
    void commit();

private:
    BoosterState stateOf(int booster) const;

    int stage_;
    int taught_ = 0;
    bool giftShown_ = false;
    std::array<bool, kBoosterCount> selected_{};
};

}  // namespace shoalkin
