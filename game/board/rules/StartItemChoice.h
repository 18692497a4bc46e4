// The specials that the player brings to a stage.
#pragma once

#include "game/board/rules/BlockType.h"

namespace shoalkin {

// The numbers are those of the boosters.
enum class StartItem { None = 0, Line = 1, Bomb = 2, Rainbow = 3 };
inline constexpr int kStartItemKinds = 3;

// `lineDirection` is the make code that a line gets.
constexpr MakeCode makeCodeOf(StartItem item, MakeCode lineDirection) {
    constexpr MakeCode kCodes[] = {MakeCode::None, MakeCode::None, MakeCode::Bomb, MakeCode::Rainbow};
    return item == StartItem::Line ? lineDirection : kCodes[static_cast<int>(item)];
}

struct StartItemChoice {
    bool line = false;
    bool bomb = false;
    bool rainbow = false;
    StartItem fromAd = StartItem::None;
    int presents = 0;  // of a win streak: a line, then a bomb too, then a rainbow too

    constexpr int boosterCount() const { return line + bomb + rainbow; }
    constexpr int total() const { return boosterCount() + (fromAd != StartItem::None) + presents; }

    // The chosen boosters in the order of their numbers, counted from 0.
    constexpr StartItem booster(int index) const {
        if (line && index-- == 0) return StartItem::Line;
        if (bomb && index-- == 0) return StartItem::Bomb;
        return rainbow && index == 0 ? StartItem::Rainbow : StartItem::None;
    }
};

}  // namespace shoalkin
