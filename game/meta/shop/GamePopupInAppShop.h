#pragma once

// The goods shop, which fills the screen with a strip of cards: first a few of them, and all once the
// player asks for more. In a level it brings its own coin and jewel counters. Its goods are free.

#include <vector>

#include "game/meta/shop/InAppItem.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class CurrencyBar;

class GamePopupInAppShop final : public GamePopupBase {
public:
    void fnInit() override;
    void setVisible(bool visible) override;
    void fnTick(float dt) override;

private:
    struct Strip {
        std::vector<Ref<InAppItem>> cards;
        ListView* list = nullptr;
    };

    void Init_CloseBtn();
    void Init_MoreBtn();
    void LoadData();
    void InsertPreView();
    void InsertAllView();
    // `upperCardY` is where the upper of two small cards stands in their column.
    void layOut(Strip& strip, float inset, float upperCardY);
    void Init_UI();
    void fnRender_UI();

    void playOpening();
    void playClosing();
    static void fnShowActionScroll(const Strip& strip);
    static void fnHideActionScroll(const Strip& strip);
    void CBBtn();

    Strip preview_;
    Strip all_;
    Button* moreButton_ = nullptr;
    CurrencyBar* coins_ = nullptr;
    CurrencyBar* jewels_ = nullptr;
};

}  // namespace shoalkin
