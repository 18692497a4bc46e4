/*
 * Plays the effects of taken goods and closes the popups that are no longer needed. Outside a
 * level it hands everything to the aquarium effect. In a level it dims the HUD, picks an effect
 * for each planned flight and then closes popups, both by asking sender() which popup is waiting
 * behind the shop. The delayed steps run on the root node and look the start popup up again each
 * time, so they outlast the popups.
 */
#include "game/meta/shop/ShopReward.h"

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/goods/GoodsRewardEffect.h"
#include "game/puzzle_screen/popups/GamePopupStartInfo.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/popup/DismissalEffects.h"

namespace shoalkin {
namespace {

constexpr float kBurstDelay = 0.5f;
constexpr float kFlashDelay = 0.2f;
constexpr float kBurstGlobalZ = 1002.f;

// The popup that shrank out of the shop's way.
ePOPUP_NUMBER sender() {
    const GamePopupBase* hidden = popups().Get_RestorationPopup();
    return hidden ? hidden->getPopupNumber() : ePOPUP_NUMBER_NONE;
}

void flashBooster(int booster) {
    GamePopupStartInfo* popup = GamePopupStartInfo::current();
    if (!popup) return;
    popup->setting_ItemUseInfo();
    // Boosters count from 1 here, but Action_Blend counts from 0.
    popup->Action_Blend(booster - 1);
}

}  // namespace

void ShopReward::fnBuyFx(const GoodsBundle& goods) {
    if (!runState().fnIsPuzzleGame()) return GoodsRewardEffect::playOverAquarium(goods);
    GoodsRewardEffect::dimHud();
    // The effects are chosen before anything closes, while sender() still finds the popup that led
    // here.
    showInLevel(goods);
    closeInLevel();
}

void ShopReward::showInLevel(const GoodsBundle& goods) {
    // While boosters are being chosen, or after a failed level, no icons fly. Booster 2 with
    // jewels on the booster screen gives a burst on button 2 after 0.5 s, its flash at 0.7 s, and
    // a jewel refresh, which happens in every case.
    const bool choosingBoosters = runState().getIsInGameBoosterScene();
    const bool outOfMoves = sender() == ePOPUP_NUMBER_FAIL || sender() == ePOPUP_NUMBER_PRESENT_FAIL;
    for (const GoodsFlight& flight : planFlights(goods)) {
        const int booster = boosterNumber(flight.kind);
        if (choosingBoosters && booster != 0) {
            gameRoot().rootNode().run(after(kBurstDelay, [booster] { Make_Particle_Booster(booster); }));
        }
        if (!choosingBoosters && !outOfMoves)
            GoodsRewardEffect::Action_ForInApp(flight, GameMath::fnScreenViewSizeScale());
        if (flight.kind == Goods::Jewels) userData().fnUpdate_Jewelry();
    }
}

void ShopReward::closeInLevel() {
    GamePopupMgr& manager = popups();
    // The sender is read once, so closing popups below cannot change the case. For a failed level
    // or the start popup only the shop closes, as the player still needs the popup behind it; an
    // unlisted sender closes nothing.
    switch (sender()) {
        case ePOPUP_NUMBER_BUY_IN_GAME_ITEM:
            slidePuzzleHudBackIn();
            manager.fnAllClosePopup();
            break;
        case ePOPUP_NUMBER_BUY_BOOSTER_ITEM:
            manager.fnClosePopup(ePOPUP_NUMBER_IN_APP_SHOP);
            manager.fnClosePopup(ePOPUP_NUMBER_BUY_BOOSTER_ITEM);
            break;
        case ePOPUP_NUMBER_HEART_LACK:
            manager.fnClosePopup(ePOPUP_NUMBER_HEART_LACK);
            manager.fnClosePopup(ePOPUP_NUMBER_IN_APP_SHOP);
            break;
        case ePOPUP_NUMBER_FAIL:
        case ePOPUP_NUMBER_PRESENT_FAIL:
        case ePOPUP_NUMBER_START_INFO: manager.fnClosePopup(ePOPUP_NUMBER_IN_APP_SHOP); break;
        default: break;
    }
}

void ShopReward::Make_Particle_Booster(int booster) {
    GamePopupStartInfo* popup = GamePopupStartInfo::current();
    // The popup may have gone during the delay, in which case both the burst and the flash are
    // dropped.
    Node* button = popup ? popup->boosterButton(booster) : nullptr;
    if (!button) return;
    const Ref<Particles> stars = GameImageMgr::fnParticleCreateImg("Particles/star_exp.plist", true);
    if (place(*button, stars, button->contentSize().centre(), 1)) {
        stars->setGlobalZ(kBurstGlobalZ);
        stars->setAutoRemove(true);
    }
    gameRoot().rootNode().run(after(kFlashDelay, [booster] { flashBooster(booster); }));
}

}  // namespace shoalkin
