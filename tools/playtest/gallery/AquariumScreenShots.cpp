// The aquarium's HUD in its states, and every popup of the aquarium screen.

#include "game/core/user/GameUserData.h"
#include "game/ui/GameUIMgr.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/driver/TankStock.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

void enterWithProgress(Scenario& game, int clears) {
    storeClears(game, clears);
    storeFish(game, {.kind = 4});
    storeDeco(game, {.kind = 1, .position = {520, 120}});
    game.store().setInt("CoinCount", 12450);
    game.store().setBool("RouletteFirstOpen", true);
    enterAquarium(game);
}

void busyHud(Scenario& game) {
    game.store().setInt("HeartCount", 3);
    enterWithProgress(game, 129);
    userData().fnLastFoodTimerSave();
    game.clock().advance(250);
    userData().fnFirstPackageTimerSetting();
    userData().setRouletteFirstOpen(true);
    uiMgr().fnReOpenUI();
}

const Shots kShots{
    {"shop-hud", [](Scenario& game) { enterWithProgress(game, 36); }, 1.5},
    {"shop-hud-busy", busyHud},
};

}  // namespace
}  // namespace playtest
