#pragma once

// The HUD's right panel, with a button for each of the three in-level items: its stock on a plate,
// or a lock until its lesson is done. Items are numbered from 1.

#include <array>

#include "engine/widgets/Button.h"
#include "game/puzzle_screen/hud/SidePanel.h"

namespace shoalkin {

// The tint of whatever is out of reach while an item is being aimed.
inline constexpr Color kOutOfReachTint{100, 100, 100};

class ItemBar : public SidePanel {
public:
    static constexpr int kItemCount = 3;
    static constexpr float kButtonScale = 1.1f;

    ItemBar(bool hard, const Widget::Callback& onTouch);

    Button& button(int item) const { return *parts(item).button; }
    Sprite* lock(int item) const { return parts(item).lock; }
    // 0 for a node that is not an item's button.
    int itemOf(const Node& node) const;
    // Where a gift for that item lands, whether or not the bar is on show just now.
    Vec2 landingPoint(int item) const;

    void showStock();
    void applyLocks();
    // Darkens and disables all but one item; `lightAll` undoes it.
    void singleOut(int item);
    void lightAll();
    void flash(int item);

private:
    struct Parts {
        Button* button = nullptr;
        Button* plate = nullptr;
        Label* count = nullptr;
        Sprite* lock = nullptr;

        void setInReach(bool inReach) const;
    };

    const Parts& parts(int item) const { return items_.at(item - 1); }
    Parts Init_ItemUI(int item, const Widget::Callback& onTouch);

    std::array<Parts, kItemCount> items_;
};

}  // namespace shoalkin
