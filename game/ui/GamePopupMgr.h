#pragma once

// The one owner of the popups, a layer above the HUDs. It inherits the slots and stacks from
// `PopupLayer` and the openers from `PopupOpeners`, and adds the ways in which popups close and the
// routing of the back key, outside touches, ads and the frame tick, all by each kind's `PopupTraits`.

#include <optional>

#include "game/ui/popup/LimitNotice.h"
#include "game/ui/popup/PopupOpeners.h"
#include "game/ui/popup/PopupTraits.h"

namespace shoalkin {

class GamePopupMgr : public PopupOpeners {
public:
    static GamePopupMgr& getShareGamePopupMgr() { return singleton<GamePopupMgr>(); }
    void onSingletonCreated();

    // Also brings back a shrunken popup, even when `number` is not open, as long as some popup is.
    void fnClosePopup(ePOPUP_NUMBER number);
    void fnAllClosePopup();

    // False when the key is left to the caller: no popup is open, or a guide owns the screen.
    bool fnBackKey();
    // For every touch that ends while a popup is open.
    void fnOutSideTocuhClose(Vec2 location);

    void fnTick(float dt);
    void fnCurtainUse(bool hide);
    void fnADSBtnEnable(bool adReady);
    void fnCompleteWatchRewardADS(ePOPUP_NUMBER asker);
    // Tells every popup that a flying coin has landed.
    void fnUpdateCointAction();
    // Has the options popup show a change of sign-in a few ticks from now.
    void fnGamePopupGooglePlayUpdateCount();

    void fnOpenLimitPopup(eLIMIT_TAG tag) { notice_.show(tag, *this); }
    // Hides the feed button for a moment.
    void fnQuestGuideDelayStart();
    // Where a new fish arrives: the middle of the screen.
    static Vec2 fnGetFishPosition();

    // The coins that the last cleared stage paid.
    int getiTotalCoin() const { return totalCoins_; }
    void setiTotalCoin(int coins) { totalCoins_ = coins; }
    void fnTutorialPopupSetting(eTUTORIAL_NUM /*step*/) {}

private:
    // The top popup's answer to the back key or to a touch outside it.
    void dismissTop(Dismissal answer);
    void closeTop(Dismissal answer);
    void skipCloseAnimation(ePOPUP_NUMBER number);
    void tickSignInRefresh();
    void fnGamePopupGooglePlayUpdate();
    GamePopupBase* findVisible(ePOPUP_NUMBER number) const;
    std::vector<Ref<GamePopupBase>> builtPopups() const;

    LimitNotice notice_;
    std::optional<int> ticksToSignInRefresh_;
    int totalCoins_ = 0;
};

inline GamePopupMgr& popups() {
    return GamePopupMgr::getShareGamePopupMgr();
}

}  // namespace shoalkin
