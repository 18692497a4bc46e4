#pragma once

// The popups that sell three of one in-level item, or of one booster, for jewels. Both take
// `ItemOfferArgs`.

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class CurrencyBar;

class JewelPackPopup : public GamePopupBase {
protected:
    static constexpr int kPackSize = 3;

    struct Pack {
        int price;
        std::string_view image;
    };

    void buildOffer(const Pack& pack, float pictureScale, int descriptionId);
    // The pack has been paid for and the popup is closing.
    virtual void deliver() = 0;

    // From 0.
    int index() const;
    const Sprite& picture() const { return *picture_; }

private:
    void CBOkBtn(int price);

    Sprite* picture_ = nullptr;
    CurrencyBar* jewelBar_ = nullptr;
};

// The HUD's panels slide away while it is open.
class GamePopupBuyInGameItem final : public JewelPackPopup {
public:
    void fnInit() override;

private:
    void deliver() override;
};

// The start popup waits behind it.
class GamePopupBuyBoosterItem final : public JewelPackPopup {
public:
    void fnInit() override;

private:
    void deliver() override;
};

}  // namespace shoalkin
