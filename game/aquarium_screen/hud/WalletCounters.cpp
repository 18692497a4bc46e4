/*
 * Keeps the figures of the three wallet bars in step with the stored amounts and with rewards
 * still in flight. The update methods pull their numbers from the user data, the run state and the
 * reward flights, then write them to a bar. The action methods bounce an icon, and two of them
 * also refresh its figure. Releasing the coin or jewel bar opens its popup, provided
 * hud::acceptRelease agrees.
 */
#include "game/aquarium_screen/hud/WalletCounters.h"

#include "engine/actions/Actions.h"
#include "game/aquarium_screen/hud/HudButtons.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/RewardFlights.h"

namespace shoalkin {
namespace {

constexpr int kEventBarZ = 3;
constexpr float kEventIconScale = 0.8f;

Action jewelBounce() {
    return hud::bounce(0.3f, 0.8f, 1.f);
}

}  // namespace

// jewelPlus_ is placed on the jewel icon, so jewels_ must stay declared before it: members are
// built in the order of their declaration.
WalletCounters::WalletCounters(Node& hud)
    : coins_(hud, Counter::Coins),
      jewels_(hud, Counter::Jewels),
      eventCoins_(hud, Counter::EventCoins),
      jewelPlus_(hud::addPicture(jewels_.icon(), "aquarium_coin_shop_btn.png", {jewels_.icon().width() - 5.f, 10.f})) {
    coins_.onRelease([this] { CBCoinBtn(); });
    jewels_.onRelease([this] { CBShopBtn(); });
    fnUpdate_JewLB();

    eventCoins_.icon().setScale(kEventIconScale);
    eventCoins_.icon().setTouchEnabled(false);
    // Raised and hidden from the start; showEventBarBriefly is what shows it.
    eventCoins_.bar().setLocalZ(kEventBarZ);
    eventCoins_.bar().setVisible(false);
}

void WalletCounters::CBCoinBtn() const {
    if (hud::acceptRelease(coins_.bar())) popups().fnGamePopupCoin();
}

void WalletCounters::CBShopBtn() const {
    if (hud::acceptRelease(jewels_.bar())) popups().fnGamePopupInAppShop();
}

void WalletCounters::fnUpdate_JewLB() {
    jewels_.setAmount(userData().getJewelryCnt());
}

void WalletCounters::fnCoinUpdate() {
    coins_.setAmount(RewardFlights::coinsOnDisplay());
    // The bar would give away what the wheel is about to stop on.
    if (!popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_ROULETTE))
        eventCoins_.setAmount(userData().fnGet_EventCoinLoadFromFile());
}

// Leaves the figure alone while either of the two get-jewel flags is set. Otherwise it climbs by
// an equal whole share for each landed icon.
void WalletCounters::fnJewUpdate() {
    const RunState& run = runState();
    if (run.getIsGetJew() || run.getInAppGetJew()) return;
    const int jewels = userData().fnGet_JewleryLoadFromFile();
    const int landed = run.getJewActionCount();
    if (landed >= RunState::kJewelsPerFlight) return jewels_.setAmount(jewels);
    const int before = run.getBeforeJew();
    // The division drops the remainder, so the last landing has to take the exact total above. If
    // a flight had 5 icons, going from 10 to 22 would add 12 / 5 = 2 each time: four landings show
    // 18, and the fifth shows 22.
    jewels_.setAmount(before + (jewels - before) / RunState::kJewelsPerFlight * landed);
}

void WalletCounters::fnUpdateJewelryAction() {
    const auto recount = [this] {
        userData().fnUpdate_Jewelry();
        fnUpdate_JewLB();
    };
    // The recount waits for the bounce to end, and refreshes the user data before the label reads
    // it.
    jewels_.icon().run(sequence(jewelBounce(), call(recount)));
}

void WalletCounters::fnUpdateJewlryAction_NotUpdate() {
    jewels_.icon().run(jewelBounce());
}

void WalletCounters::fnUpdateEventAction() {
    // Passes kEventIconScale where the jewel bounce passes 1, to match the scale set in the
    // constructor.
    eventCoins_.icon().run(hud::bounce(0.3f, 0.6f, kEventIconScale));
    eventCoins_.setAmount(userData().fnGet_EventCoinLoadFromFile());
}

void WalletCounters::showEventBarBriefly() {
    // Each step waits 2 seconds and then scales for 0.2, so the bar grows after 2 seconds, starts
    // to shrink after 4.2 and is hidden after about 4.4. It starts at scale 0, so show() does not
    // flash it at full size.
    const auto popTo = [](float scale) { return sequence(delay(2.f), eased(ease::kBackInOut, scaleTo(0.2f, scale))); };
    Button& bar = eventCoins_.bar();
    bar.setScale(0.f);
    bar.run(sequence(show(), popTo(GameMath::fnScreenViewSizeScale()), popTo(0.f), hide()));
}

}  // namespace shoalkin
