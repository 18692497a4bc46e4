/*
 * Works out which parts show, hide or rise above the dimmed tank in one described situation,
 * without touching any node. An open popup outranks arriving goods, and those outrank the plain
 * view. Answers start empty and are built up call by call, and the later of two calls about a part
 * wins, so broad rules come first and exceptions after them.
 */
#include "game/aquarium_screen/hud/HudArrangement.h"

#include <algorithm>
#include <iterator>

namespace shoalkin {
namespace {

using enum HudPart;

constexpr int kClearsForFeeding = 4;
constexpr int kClearsForThemes = 30;

constexpr HudParts kWalletBars{HeartBar, CoinBar, JewelBar};

// Asked only for popups without a case of their own in arrangeBehindPopup; these hide the event
// bar along with the wallet bars.
constexpr ePOPUP_NUMBER kPopupsWithoutEventBar[] = {
    ePOPUP_NUMBER_THEME,
    ePOPUP_NUMBER_OPTION,
    ePOPUP_NUMBER_GO_TO_INVEN,
    ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT,
    ePOPUP_NUMBER_LANGUAGE_CHANGE,
    ePOPUP_NUMBER_GOOGLE_PLAY,
    ePOPUP_NUMBER_ATTENDANCE,
    ePOPUP_NUMBER_REVIEW,
    ePOPUP_NUMBER_OPINION,
    ePOPUP_NUMBER_TUTORIAL_SKIP,
    ePOPUP_NUMBER_TREASURE_BOX,
    ePOPUP_NUMBER_ROULETTE,
    ePOPUP_NUMBER_NEWS,
    ePOPUP_NUMBER_HEART_FULL,
    ePOPUP_NUMBER_HEART_INF,
    ePOPUP_NUMBER_SELL_CREATURE,
    ePOPUP_NUMBER_COIN,
    ePOPUP_NUMBER_START_INFO,
    ePOPUP_NUMBER_FREE_BOOSTER,
    ePOPUP_NUMBER_PRESENT,
    ePOPUP_NUMBER_FIRST_PACKAGE,
};

constexpr ePOPUP_NUMBER kDimmedPopups[] = {
    ePOPUP_NUMBER_GO_TO_INVEN,   ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT,
    ePOPUP_NUMBER_REVIEW,        ePOPUP_NUMBER_OPINION,
    ePOPUP_NUMBER_TUTORIAL_SKIP, ePOPUP_NUMBER_ACHIEVEMENT,
    ePOPUP_NUMBER_ROULETTE,      ePOPUP_NUMBER_NEWS,
    ePOPUP_NUMBER_HEART_FULL,    ePOPUP_NUMBER_HEART_LACK,
    ePOPUP_NUMBER_HEART_INF,     ePOPUP_NUMBER_SELL_CREATURE,
    ePOPUP_NUMBER_COIN,          ePOPUP_NUMBER_START_INFO,
    ePOPUP_NUMBER_IN_APP_SHOP,   ePOPUP_NUMBER_BUY_BOOSTER_ITEM,
    ePOPUP_NUMBER_FREE_BOOSTER,  ePOPUP_NUMBER_AQUA_ROULETTE,
    ePOPUP_NUMBER_PRESENT,       ePOPUP_NUMBER_FIRST_PACKAGE,
};

template <class List>
bool isAmong(ePOPUP_NUMBER popup, const List& list) {
    return std::find(std::begin(list), std::end(list), popup) != std::end(list);
}

void keepAboveDim(HudArrangement& hud, HudParts parts) {
    hud.show(parts);
    hud.raised.add(parts);
}

void arrangeForCreatureShop(HudArrangement& hud, const HudSituation& situation) {
    hud.hide({HeartBar, JewelBar});
    // Returns before the coin bar is named, so that bar and its place stay as they are.
    if (situation.listShowsEvent) return hud.raised.add({EventBar});
    keepAboveDim(hud, {CoinBar});
    hud.coinPlace = BarPlace::First;
    // Takes back the hiding of the skip button, which the caller has already put into the answer.
    if (!situation.tutorialFinished) keepAboveDim(hud, {Skip});
}

HudArrangement arrangeBehindPopup(const HudSituation& situation) {
    HudArrangement hud;
    hud.hide({JewelPlus, Shop, Feed, Skip, News, Roulette, StarterOffer, Themes, Options, Achievements});
    // While the attendance popup is open beneath another one, the play button keeps the state it
    // had.
    if (!situation.attendanceOpen || situation.topPopup == ePOPUP_NUMBER_ATTENDANCE) hud.hide({Play});

    switch (situation.topPopup) {
        case ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST:
        case ePOPUP_NUMBER_ACUARIUM_BUY_FISH:
        case ePOPUP_NUMBER_ACUARIUM_BUY_DECO: arrangeForCreatureShop(hud, situation); break;
        case ePOPUP_NUMBER_HEART_LACK:
        case ePOPUP_NUMBER_BUY_BOOSTER_ITEM:
            hud.hide({HeartBar, CoinBar, EventBar, Gift});
            keepAboveDim(hud, {JewelBar});
            hud.jewelPlace = BarPlace::First;
            break;
        case ePOPUP_NUMBER_IN_APP_SHOP:
            hud.hide({EventBar, Gift});
            keepAboveDim(hud, kWalletBars);
            // All three bars stand together here, so none may take the heart bar's place.
            hud.coinPlace = hud.jewelPlace = BarPlace::Own;
            break;
        // Also reached while the last popup closes and none is on top, so the wallet bars stay
        // hidden until it has gone.
        default:
            hud.hide(kWalletBars);
            if (isAmong(situation.topPopup, kPopupsWithoutEventBar)) hud.hide({EventBar});
            if (situation.topPopup == ePOPUP_NUMBER_START_INFO && situation.giftUnlocked) hud.show({Gift});
    }
    return hud;
}

HudArrangement arrangeInPlainView(const HudSituation& situation) {
    HudArrangement hud;
    hud.show(kWalletBars);
    hud.show({JewelPlus, Shop, Themes, Options, StarterOffer});
    hud.coinPlace = hud.jewelPlace = BarPlace::Own;
    if (!situation.tutorialFinished) {
        // The last step brings out the play button itself, but the skip question hides it again.
        if (situation.tutorialAsksForPlay) hud.show({Play});
        hud.show({Skip});
        hud.hide({Feed, News, Roulette, StarterOffer, Achievements});
        return hud;
    }
    hud.show({Play, Achievements});
    hud.hide({Skip});
    // Nothing is hidden when it is locked: the roulette then stays as it was.
    if (situation.rouletteUnlocked) hud.show({Roulette});
    // Two fish and four clears show the feed button; ten clears with an empty tank hide it.
    hud.showIf(situation.fishCount > 0 && situation.stagesCleared >= kClearsForFeeding, {Feed});
    // Overrules the showing above: at 29 clears the themes button hides, at 30 it stays.
    hud.showIf(situation.stagesCleared >= kClearsForThemes, {Themes});
    hud.showIf(situation.unreadNews, {News});
    return hud;
}

}  // namespace

void HudArrangement::show(HudParts parts) {
    shown.add(parts);
    // Taking the parts out of the other set keeps any part from being both shown and hidden.
    hidden.remove(parts);
}

void HudArrangement::hide(HudParts parts) {
    hidden.add(parts);
    shown.remove(parts);
}

HudArrangement arrangeHud(const HudSituation& situation) {
    if (situation.popupOpen) return arrangeBehindPopup(situation);
    if (!situation.goodsArriving) return arrangeInPlainView(situation);
    HudArrangement hud;
    hud.hide(kWalletBars);
    // The feed, news, skip, event and gift parts are not named, and so stay as they are while
    // goods arrive.
    hud.hide({JewelPlus, Shop, Play, Themes, Options, Achievements, Roulette, StarterOffer});
    return hud;
}

bool hudDimsFor(ePOPUP_NUMBER popup) {
    return isAmong(popup, kDimmedPopups);
}

}  // namespace shoalkin
