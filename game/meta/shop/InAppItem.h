#pragma once

// One card of the goods shop: a bundle's picture, what it holds, and the button that takes it. A big
// card lists every kind of goods; a small one shows its jewels only.

#include <string_view>

#include "engine/scene/NineSlice.h"
#include "engine/widgets/Widget.h"
#include "game/Engine.h"
#include "game/core/data/Records.h"

namespace shoalkin {

class InAppItem final : public Widget {
public:
    static constexpr Size kBigSize{260.f, 570.f};
    static constexpr Size kSmallSize{205.f, 275.f};

    void fnInit(const tagInAppItemInfo& product);

    tagInAppItemInfo getItemInfo() const { return product_; }
    void setItemInfo(const tagInAppItemInfo& product) { product_ = product; }

    void fnShowAction(float wait);
    void fnHideAction(float wait);

private:
    void Init_Popup();
    void fnCreatePopupInAppShop(std::string_view title, float titleHeight);
    void Init_BigData();
    void Init_SmallData();
    void fnOneBtnBGCreate(Size size);
    static void CBBtn(int index);

    tagInAppItemInfo product_;
    NineSlice* frame_ = nullptr;
    NineSlice* panel_ = nullptr;
};

}  // namespace shoalkin
