// The aquarium's HUD in its states, and every popup of the aquarium screen.

#include "engine/services/WallClock.h"
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/fish/FishBody.h"
#include "game/aquarium/fish/FishSwim.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/core/data/GameData.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/driver/TankStock.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

// This kind is among the fish that inTank() stocks, and it is what fish() looks up when no kind is
// given.
constexpr eAQUARIUM_FISH_KIND kFirstFish = 4;
constexpr eAQUARIUM_FISH_KIND kOneSizeFish = 9;
constexpr eAQUARIUM_DECO_KIND kFirstDeco = 1;

tagAQUARIUMFISHDATA* fish(eAQUARIUM_FISH_KIND kind = kFirstFish) {
    return gameData().fnFindAquariumFishDataAtKind(kind);
}

tagAQUARIUMDECODATA* deco(eAQUARIUM_DECO_KIND kind = kFirstDeco) {
    return gameData().fnFindAquariumDecoDataAtKind(kind);
}

// Goes to a modestly stocked tank after so many stages, and does one thing there.
Shot::Staging inTank(
    int clears, Shot::Staging action = [](Scenario&) {}) {
    // Holds its captures by value, because the staging runs long after inTank() has returned. The
    // store is filled before the aquarium is entered, so that the tank is loaded with this stock;
    // the action comes last and finds the screen open.
    return [clears, action = std::move(action)](Scenario& game) {
        storeClears(game, clears);
        // One fish each of kinds 4, 1, 6 and 2, with size, theme and colour left at the defaults
        // of StoredFish.
        for (const int kind : {kFirstFish, 1, 6, 2}) storeFish(game, {.kind = kind});
        storeDeco(game, {.kind = kFirstDeco, .position = {520, 120}});
        storeDeco(game, {.kind = 2, .position = {1020, 90}});
        game.store().setInt("CoinCount", 12450);
        // True from 3 clears upward. The stagings in this file use 8, 36 and 129, so it is true
        // for all of them.
        game.store().setBool("RouletteFirstOpen", clears > 2);
        game.store().setBool("guide00", true);
        enterAquarium(game);
        action(game);
    };
}

// Takes a plain function pointer, so a lambda given here cannot capture anything and has to reach
// the game through its global accessors.
Shot::Staging opening(void (*open)()) {
    return inTank(36, [open](Scenario&) { open(); });
}

void fillHud(Scenario& game) {
    GameUserData& player = userData();
    player.fnLastFoodTimerSave();
    player.fnFirstPackageTimerSetting();
    player.fnStart_FreeHeart(5400);
    player.setRouletteCount(3);
    // The clock moves only after the timers above have been started, and the UI is reopened last,
    // once all the values are in place.
    game.clock().advance(250);
    uiMgr().fnReOpenUI();
}

void flyPrizes(Scenario&) {
    // The flags have to be set before fnResult_Action() is called on the UI below.
    runState().setIsGetJew(true);
    runState().setIsGetHeart(true);
    runState().setIsGetItem_1(true);
    uiMgr().getGameAquariumUI()->fnResult_Action();
}

void openList(Scenario& game, eCREATURE_SHOP_OPEN page) {
    // Gives the player two small fish to own before the list opens.
    fish()->addToInventory(eAQUARIUM_COLOR_KIND_AD, eAQUARIUM_FISH_SIZE_KIND_S, 2);
    // The page is chosen before the button is tapped, since the tap is what opens the list.
    popups().setOpenInfo({.tab = page});
    game.tapPicture("ui_shop.png");
}

Shot::Staging list(eCREATURE_SHOP_OPEN page) {
    return inTank(8, [page](Scenario& game) { openList(game, page); });
}

// Opens the list first, so that the purchase popup appears over the page it belongs to.
Shot::Staging purchase(eCREATURE_SHOP_OPEN page, void (*open)()) {
    return inTank(36, [page, open](Scenario& game) {
        openList(game, page);
        open();
    });
}

void askToSellFish(Scenario& game) {
    // front() needs at least one fish in the tank, which the stock from inTank() provides.
    FishBase& picked = *runState().getAquarium()->getFishs().front();
    // A fish cannot be picked in the middle of a turn, nor from behind another.
    picked.stopAllActions();
    picked.body().finishTurn();
    // The place is given on the screen, while a position is in the parent's space, hence the
    // conversion.
    picked.setPosition(picked.parent()->toLocal({560, 560}));
    // The swim keeps a point of its own, which has to follow the fish to its new place.
    picked.swim().setGlidePoint(picked.position());
    game.tap(picked);
    // Leaves time for the sell button to appear. tapPicture() does not wait: it throws if the
    // picture is not on the screen at that moment.
    game.wait(2);
    game.tapPicture("fish_sell.png");
}

void sellFish(Scenario& game) {
    askToSellFish(game);
    game.wait(1);
    // Looks the label up in the game's texts instead of spelling it out, so the match does not
    // depend on the language in use.
    game.tapText(shoalkin::textOf(text_id::kYes));
}

// The creature is given as a fish pointer and a decoration pointer, of which the unused one is
// null.
void showLockedFish() {
    popups().fnGamePopupLockCreature(
        {.creature = {fish(), nullptr, eAQUARIUM_COLOR_KIND_AD, eAQUARIUM_FISH_SIZE_KIND_L},
         .title = shoalkin::textOf(text_id::aquarium::kLockedCreatureTitle),
         .message = shoalkin::textOf(text_id::aquarium::kLockedCreature),
         .subMessage = shoalkin::textOf(fish()->nameIndex)});
}

void congratulate() {
    userData().setDailyMissionUpdateTime(static_cast<int>(wallClock().seconds()));
    popups().fnGamePopupCongrats("Shoalkin", true);
}

// Building this table does not touch the game: each entry only stores a staging to be run later.
// That is why fish() and deco() are called inside the lambdas, where the game data is looked up
// during the run, and not as arguments here. The optional number is the time at which the picture
// is taken, given where an animation has to be caught at a certain moment.
const Shots kShots{
    {"shop-hud", inTank(36), 1.5},
    {"shop-hud-full", inTank(129, fillHud), 1.5},
    {"shop-hud-prizes", inTank(36, flyPrizes), 1.5},
    {"shop-list-fish", list(eCREATURE_SHOP_OPEN_FISH)},
    {"shop-list-decorations", list(eCREATURE_SHOP_OPEN_DECO)},
    {"shop-list-event", list(eCREATURE_SHOP_OPEN_EVENT)},
    {"shop-buy-fish", purchase(eCREATURE_SHOP_OPEN_FISH, [] { popups().fnGamePopupBuyFish(fish(), false); })},
    {"shop-buy-fish-one-size",
     purchase(eCREATURE_SHOP_OPEN_FISH, [] { popups().fnGamePopupBuyFish(fish(kOneSizeFish), false); })},
    {"shop-buy-decoration", purchase(eCREATURE_SHOP_OPEN_DECO, [] { popups().fnGamePopupBuyDeco(deco(5), false); })},
    {"shop-sell", inTank(36, askToSellFish)},
    {"shop-sell-net", inTank(36, sellFish), 1.4},
    {"shop-store",
     opening([] { popups().fnGoToInvenPopupView(nullptr, runState().getAquarium()->getDecos().back().get()); })},
    {"shop-themes", opening([] { popups().fnThemePopup(); })},
    {"shop-theme-locked",
     opening([] { popups().fnGamePopupThemeUnlockInfo(gameData().fnGetAquariumThemeData().back()); })},
    {"shop-tank-full", opening([] { popups().fnGamePopupAquariumOverLimit(); })},
    {"shop-fish-collected", opening([] { popups().fnGamePopupCreatureComplete(fish(), nullptr); })},
    {"shop-decoration-collected", opening([] { popups().fnGamePopupCreatureComplete(nullptr, deco()); })},
    {"shop-lack-of-coins", opening([] { popups().fnGamePopupLackOfCoin(); })},
    {"shop-kind-limit", opening([] { popups().fnGamePopupCreatureOverLimit(); })},
    {"shop-locked-creature", opening(showLockedFish)},
    {"shop-congratulation", opening(congratulate)},
    {"shop-chest", opening([] { popups().fnGamePopupTreasureBox(); })},
    {"shop-chest-coins", opening([] { popups().fnGamePopupTreasureBoxResult(220); })},
};

}  // namespace
}  // namespace playtest
