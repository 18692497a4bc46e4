#pragma once

// One booster's button on the start popup: its picture, and its stock, lock, check mark or free badge.

#include <string>

#include "engine/widgets/Button.h"
#include "game/puzzle_screen/rules/BoosterSelection.h"

namespace shoalkin {

// Boosters are numbered from 1.
std::string boosterImage(int booster);

class BoosterSlot : public Button {
public:
    explicit BoosterSlot(int booster);

    void paint(BoosterState state, bool selected);
    bool showsLock() const { return lock_->isVisible(); }
    // The time left of a free period; empty hides it.
    void showCountdown(std::string_view text);

    // The game has chosen this booster for the player.
    void playAutomaticChoice();
    // The lock bursts; the glow behind the picture follows after `glowDelay`.
    void playGift(float glowDelay);
    void flash();

private:
    Sprite& addPart(SpriteFrame frame, Vec2 position, int localZ);
    void setBacking(std::string_view file);
    void showStock(bool shown);
    void stopAutomaticChoice();
    void addGlows(float wait);

    int booster_;
    Sprite* icon_ = nullptr;
    Sprite* mark_ = nullptr;
    Sprite* lock_ = nullptr;
    Sprite* stockBadge_ = nullptr;
    Label* stock_ = nullptr;
    Sprite* freeBadge_ = nullptr;
    Label* countdown_ = nullptr;
};

}  // namespace shoalkin
