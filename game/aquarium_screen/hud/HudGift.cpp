#include "game/aquarium_screen/hud/HudGift.h"

#include <utility>

#include "game/aquarium_screen/Progress.h"
#include "game/aquarium_screen/hud/HudButtons.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameSound.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

// Outlives the HUD, which is built anew at every visit.
struct GiftHistory {
    bool m_isOpenOncePresent = false;
};

bool giftStageReached() {
    return stagesCleared() + 1 >= gameData().unlockLevel(Feature::Present);
}

}  // namespace

bool HudGift::isUnlocked() {
    return giftStageReached() || userData().getisDonePresentTuto();
}

void HudGift::Init_PresentUI(Node& hud) {
    if (panel_) return;
    // The lesson on the gift needs one to show.
    if (!userData().getisDonePresentTuto() && giftStageReached()) userData().setPresentStack(1);
    panel_ = &hud.add<GiftPanel>(userData().getPresentStack(), GiftPanel::Use::Tappable);
    hud::link(panel_->buttons(), [this](TouchPhase phase) { CBPresentBtn(phase); });
    guides().setTarget(GuideTarget::PresentBtn, &panel_->sign());
}

void HudGift::fnAction_ShowPresent() {
    if (!panel_) return;
    panel_->setVisible(true);
    panel_->dropIn();
    if (!std::exchange(singleton<GiftHistory>().m_isOpenOncePresent, true)) panel_->liftCount(2.f);
}

void HudGift::fnAction_HidePresent() {
    if (panel_) panel_->pullOut();
}

void HudGift::CBPresentBtn(TouchPhase phase) {
    Button* sign = panel_->buttons().front();
    GameButtonMgr::fnChildrenScale(sign, phase, hud::dippingAt(panel_->gaugeHome()));
    if (phase != TouchPhase::Ended || !passesGates(*sign, {.noGuide = true})) return;

    GamePopupMgr& manager = popups();
    if (manager.fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_PRESENT) || hud::popupIsPending()) return;
    GameSound::getShareGameSound().fnPlaySoundEffect(kButtonSound);
    manager.fnGamePopupPresent();
    // It does not open while it is still closing, and then nothing would bring the start popup back.
    if (manager.fnPopupCompareCheck(ePOPUP_NUMBER_PRESENT)) {
        manager.Insert_RestorationPopup(manager.find(ePOPUP_NUMBER_START_INFO));
    }
}

}  // namespace shoalkin
