/*
 * Lets the layers below the UI reach it through ports. Two small adapters turn port calls into
 * calls on the popup, image and action managers, and `wireUi` connects them and registers the two
 * message popups.
 */
#include "game/ui/UiWiring.h"

#include "game/core/data/DataPorts.h"
#include "game/core/host/HostPorts.h"
#include "game/core/services/GameMath.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/GameImageMgr.h"
#include "game/ui/GameLabelMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Makers.h"
#include "game/ui/Texts.h"
#include "game/ui/popup/MessagePopups.h"

namespace shoalkin {

namespace {

class FactoryDecorArt final : public ThemeDecorArt {
public:
    Ref<Node> createPicture(const std::string& frameName) override {
        return GameImageMgr::fnCreateImgAtCash(frameName);
    }
    void startRisingBubble(Node& bubble) override { GameCommonActionMgr::fnCreateRepeatBubbleAction(&bubble); }
    float densityOffset() const override { return static_cast<float>(GameMath::fnDPIToPixel()); }
};

class PopupsForHost final : public HostPopups {
public:
    // The host passes text ids; they become words at the moment of the call, in the language then
    // in use.
    void showMessage(int titleText, int messageText) override {
        popups().fnOneBtnMessagePopupShow(textOf(titleText), textOf(messageText));
    }
    void enableAdButtons(bool enabled) override { popups().fnADSBtnEnable(enabled); }
    void grantAdReward(ePOPUP_NUMBER asker) override { popups().fnCompleteWatchRewardADS(asker); }
    void refreshSignInRow() override { popups().fnGamePopupGooglePlayUpdateCount(); }
};

}  // namespace

void wireUi() {
    // The label manager answers this port itself, so it needs no adapter.
    connectSingleton<LanguageListener, GameLabelMgr>();
    connectSingleton<ThemeDecorArt, FactoryDecorArt>();
    connectSingleton<HostPopups, PopupsForHost>();
    // A popup's entry in PopupMakers is null until it is registered, so this must come before the
    // popup is first asked for.
    registerPopup<GamePopupMessageBox>(ePOPUP_NUMBER_MESSAGE_BOX);
    registerPopup<GamePopupTextPopup>(ePOPUP_NUMBER_TEXT_POPUP);
}

}  // namespace shoalkin
