/*
 * Pictures the shared parts of the interface: message boxes, popup frames, buttons, currency bars
 * and reward flights. Kit and Frames are popups that exist for the gallery alone; showAlone
 * registers one under a spare number and opens it over an aquarium stripped of its interface. The
 * other shots call the game's own popups and flights directly.
 */
#include "game/core/host/HostPorts.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/Makers.h"
#include "game/ui/RewardFlights.h"
#include "game/ui/Texts.h"
#include "game/ui/widgets/CurrencyBar.h"
#include "game/ui/widgets/GiftPanel.h"
#include "game/ui/widgets/PriceTag.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

constexpr int kNoVideoTitle = 148;
constexpr int kNoVideoText = 153;
constexpr int kCloudSaveTitle = 660;
constexpr int kCloudSaveFailedText = 77;

// The parts that popups are made of, side by side.
class Kit : public GamePopupBase {
public:
    void fnInit() override {
        fnCreateCurtain();
        // The curtain may be absent, so its colour is set only if there is one.
        if (Curtain) Curtain->setColor({31, 163, 214});
        fnCreatePopupBase(shoalkin::textOf(text_id::kStarterPackTitle));
        fnTwoBtnCreate(shoalkin::textOf(text_id::kCancel), shoalkin::textOf(text_id::kBuy), "95");
        // The parts below are placed by fractions of the panel, so they keep their places if its
        // size changes.
        const Size panel = PopupInBG->contentSize();
        const ButtonStyle adStyle = kAdButton.narrow();
        addAdCaption(addTintedButton(*PopupInBG, adStyle, panel.at(0.735f, 0.4f)), shoalkin::textOf(text_id::kPlay),
                     adStyle);
        // Backs the two price tags, which share its 0.265 across and sit 0.1 of the panel's height
        // to either side of its 0.65.
        addPanel(*PopupInBG, "popup_bg_01.png", {220.f, 260.f}, panel.at(0.265f, 0.65f), {214, 240, 250});
        place(*PopupInBG, make<PriceTag>(1200), panel.at(0.265f, 0.75f));
        place(*PopupInBG, make<PriceTag>(30, PriceTagStyle{.eventCoin = true}), panel.at(0.265f, 0.55f));

        // A heart bar can show a time in place of an amount, so its label is set directly.
        add<CurrencyBar>(Currency::Heart, 74.f).label().setText("29:59");
        add<CurrencyBar>(Currency::Coin, 270.f).setAmount(12500);
        add<CurrencyBar>(Currency::Jewel, 468.f).setAmount(27);
        add<GiftPanel>(2, GiftPanel::Use::Tappable).dropIn();
    }
};

// The other makes of frame, two to a row.
class Frames : public GamePopupBase {
public:
    void fnInit() override {
        constexpr Size kSize{560.f, 320.f};
        const std::string title = shoalkin::textOf(text_id::kStarterPackTitle);
        // PopupCenter is set anew before each frame is made, so the two lines belong together.
        // Centres 620 apart across and 350 apart in height leave gaps of 60 and 30 between frames
        // of 560 by 320.
        PopupCenter = {330.f, 535.f};
        fnCreatePopupBG(title, {.size = kSize, .bottomHeight = 130.f, .bottomColor = {208, 230, 243}});
        fnOneBtnBGCreate(shoalkin::textOf(text_id::kOk));
        PopupCenter = {950.f, 535.f};
        fnCreatePopupBGForUpper(title, {kSize, {208, 230, 243}, 81.f, {142, 71, 178}});
        PopupCenter = {330.f, 185.f};
        fnCreatePopupFlat({.size = kSize, .color = {255, 148, 64}, .innerColor = {255, 246, 224}, .frameKind = 3});
        PopupCenter = {950.f, 185.f};
        fnCreatePopupBase(title, darkFrame(kSize));
    }
};

// The popup type must be registered under the number before openByNumber can find it. The
// aquarium's interface goes first so that nothing else is in the picture.
template <class Popup>
void showAlone() {
    uiMgr().fnGameAquariumUIDestroy();
    registerPopup<Popup>(ePOPUP_NUMBER_UNUSED_26);
    popups().openByNumber(ePOPUP_NUMBER_UNUSED_26);
}

void showRewards(Scenario& game) {
    enterAquarium(game);
    rewardFlights().fnCoinAction(screenPoint({900.f, 150.f}), uiMgr().fnCoinUpdateActionPosition());
    rewardFlights().fnJewelryAction(screenPoint({1100.f, 150.f}), uiMgr().fnJewerlyUpdateActionPosition());
    // Staggers the flights: with the shot's 0.25 seconds, the first two are pictured 0.95 seconds
    // in and the later two 0.25.
    game.wait(0.7);
    RewardFlights::fnHeart_Action(screenPoint({640.f, 300.f}), uiMgr().fnHeartUpdateActionPosition());
    GameCommonActionMgr::fnGetCoinAction(&game.scene(), screenPoint({300.f, 200.f}), 25);
}

const Shots kShots{
    {"ui-message-box", overAquarium([] { port<HostPopups>().showMessage(kNoVideoTitle, kNoVideoText); })},
    {"ui-text-popup", overAquarium([] {
         popups().fnGamePopupTextPopup(shoalkin::textOf(kCloudSaveTitle), shoalkin::textOf(kCloudSaveFailedText));
     })},
    {"ui-lock-notice", overAquarium([] { popups().fnOpenLimitPopup(eLIMIT_TAG_BOOSTER_1); })},
    {"ui-kit", overAquarium(showAlone<Kit>), 2.5},
    {"ui-frames", overAquarium(showAlone<Frames>)},
    {"ui-rewards", showRewards, 0.25},
};

}  // namespace
}  // namespace playtest
