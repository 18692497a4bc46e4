#pragma once

// The creature shop: pages of cards that scroll sideways, two to a column. Tabs switch between the fish
// and the decorations; the page of event fish has none and shows only when an opening asks for it. A
// purchase popup opens over the list and leaves its tabs and its close button in reach.
//
// The list is also built hidden, because refreshing its cards is what marks creatures as new.

#include <array>
#include <vector>

#include "game/ui/GamePopupBase.h"
#include "game/ui/PopupArgs.h"

namespace shoalkin {

class CreatureSlot;
class ShopTab;

class GamePopupAquariumCreatureList final : public GamePopupBase {
public:
    void fnInit() override;
    void fnFill() override;
    void fnTick(float dt) override;
    int get_Current_CreatureListType() const override { return shownPage_ - eCREATURE_SHOP_OPEN_FISH; }

private:
    struct Page {
        ListView* list = nullptr;
        ShopTab* tab = nullptr;
        std::vector<CreatureSlot*> slots;
        int placesTaken = 0;

        // The column that holds the next free place, which this uses up.
        Node& takePlace();
        void append(const Ref<CreatureSlot>& slot);
        // False for a fish that is not listed, which takes no place.
        bool insert_FishSlot(tagAQUARIUMFISHDATA* fish);
        void insert_DecoSlot(tagAQUARIUMDECODATA* deco);
    };

    void Init_CloseBtn();
    void Init_ParentTap();
    void Init_FishTap(Node& bar);
    void Init_DecoTap(Node& bar);
    ShopTab& addTab(Node& bar, eCREATURE_SHOP_OPEN page, std::string_view iconPath);
    void Init_FishPage();
    void Init_EventPage();
    void Init_DecoPage();
    void Init_UpperRound();

    void fnUpdate();
    // `position` counts from 1.
    void fnMoveScroll(int position, eCREATURE_SHOP_OPEN page);
    void showPage(eCREATURE_SHOP_OPEN page);

    void CBFishBtn(TouchPhase phase) { onTabTouch(eCREATURE_SHOP_OPEN_FISH, phase); }
    void CBDecoBtn(TouchPhase phase) { onTabTouch(eCREATURE_SHOP_OPEN_DECO, phase); }
    void onTabTouch(eCREATURE_SHOP_OPEN page, TouchPhase phase);
    void CBCloseBtn();

    Page& pageOf(eCREATURE_SHOP_OPEN page) { return pages_[page - eCREATURE_SHOP_OPEN_FISH]; }

    std::array<Page, 3> pages_;
    eCREATURE_SHOP_OPEN shownPage_ = eCREATURE_SHOP_OPEN_FISH;
    Node* closeEar_ = nullptr;
};

}  // namespace shoalkin
