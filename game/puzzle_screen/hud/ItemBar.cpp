/*
 * Builds the item buttons and keeps their parts in `items_`, which the other methods look up by
 * item number. The plate sits on the button, and the count and the lock sit on the plate.
 * `applyLocks` enables buttons by lesson, `singleOut` and `lightAll` by reach, and all of them
 * write the same enabled flag, so the last call decides.
 */
#include "game/puzzle_screen/hud/ItemBar.h"

#include "engine/actions/Actions.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

struct ItemLook {
    std::string_view button;
    std::string_view plate;
    float aboveMiddle;
};

constexpr ItemLook kLooks[] = {
    {"play_item_on.png", "play_item_font_01.png", 125.f},
    {"play_item_2_on.png", "play_item_font_02.png", 10.f},
    {"play_item_3_on.png", "play_item_font_03.png", -105.f},
};

const ItemLook& lookOf(int item) {
    // Not range-checked, so `item` must be from 1 to 3.
    return kLooks[item - 1];
}

Ref<Button> makeUndimmedButton(std::string_view frameName) {
    // One picture fills all three frames, so a disabled button keeps its picture, and darkening is
    // left to `setBright` and `setInReach`.
    return GameButtonMgr::fnCreateBtn({frameName, frameName, frameName}, {.fromFrames = true});
}

}  // namespace

ItemBar::ItemBar(bool hard, const Widget::Callback& onTouch) : SidePanel(Edge::Right, hard) {
    // The buttons share one callback, and `itemOf` can tell which of them was touched.
    for (int item = 1; item <= kItemCount; ++item) items_[item - 1] = Init_ItemUI(item, onTouch);
}

ItemBar::Parts ItemBar::Init_ItemUI(int item, const Widget::Callback& onTouch) {
    const ItemLook& look = lookOf(item);
    Button& button =
        *place(*this, makeUndimmedButton(look.button), contentSize().centre() + Vec2{0.f, look.aboveMiddle}, 2);
    button.setScale(kButtonScale);
    button.onTouch(onTouch);

    Button& plate = *place(button, makeUndimmedButton(look.plate), {button.width(), 20.f});
    plate.setName("Tag_Front");
    plate.setScale(0.9f);
    // A tap on the "+" is meant for the button beneath it.
    plate.setTouchEnabled(false);

    const Vec2 face = plate.contentSize().centre() + Vec2{0.f, 2.5f};
    Label& count = *place(plate, makeLabel("", {.size = 20.f}), face, 2);
    count.setName("Tag_Count");
    Sprite* lock = addFrame(plate, "play_item_hold.png", face, 2);
    if (lock) {
        lock->setName("Tag_Lock");
        lock->setScale(0.8f);
    }
    return {&button, &plate, &count, lock};
}

int ItemBar::itemOf(const Node& node) const {
    for (int item = 1; item <= kItemCount; ++item) {
        if (parts(item).button == &node) return item;
    }
    return 0;
}

Vec2 ItemBar::landingPoint(int item) const {
    // Worked out from the panel's position and constants, not from the button, whose own place
    // would close in on the panel's as the bar shrinks. Item 1 lands 125 x 1.1 = 137.5 above the
    // panel's position, times the screen scale.
    return worldPosition() + Vec2{0.f, lookOf(item).aboveMiddle * kButtonScale * GameMath::fnScreenViewSizeScale()};
}

void ItemBar::showStock() {
    for (int item = 1; item <= kItemCount; ++item) {
        const int stock = userData().itemCount(item);
        parts(item).count->setText(stock < 1 ? "+" : std::to_string(stock));
        parts(item).count->setScale(stock < 1 ? 1.2f : 1.f);
    }
}

void ItemBar::applyLocks() {
    for (int item = 1; item <= kItemCount; ++item) {
        const bool unlocked = userData().isLessonDone(itemFeature(item));
        const Parts& own = parts(item);
        own.button->setEnabled(unlocked);
        own.plate->setVisible(true);
        own.plate->setBright(unlocked);
        own.count->setVisible(unlocked);
        if (own.lock) own.lock->setVisible(!unlocked);
    }
}

void ItemBar::singleOut(int item) {
    // The chosen item is left as it is, so one that an earlier call darkened needs `lightAll`
    // first.
    setColor(kOutOfReachTint);
    for (int other = 1; other <= kItemCount; ++other) {
        if (other != item) parts(other).setInReach(false);
    }
}

void ItemBar::lightAll() {
    setColor(kWhite);
    for (const Parts& item : items_) item.setInReach(true);
}

void ItemBar::Parts::setInReach(bool inReach) const {
    const Color tint = inReach ? kWhite : kOutOfReachTint;
    button->setEnabled(inReach);
    button->setColor(tint);
    plate->setColor(tint);
    count->setTextColor(tint);
    if (lock) lock->setColor(tint);
}

void ItemBar::flash(int item) {
    // A second copy of the picture over the button, which takes itself away after one second.
    Sprite* overlay = addFrame(button(item), lookOf(item).button, button(item).contentSize().centre());
    if (overlay) overlay->run(sequence(delay(0.4f), fadeOut(0.6f), removeSelf()));
}

}  // namespace shoalkin
