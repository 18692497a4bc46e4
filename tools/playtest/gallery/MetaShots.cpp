/*
 * Stages the popups that lie outside play itself, such as options, shops, gifts and the roulette.
 * Most are opened directly over the aquarium through popup() or overAquarium(), and a few change
 * the store or the user data first, so that the popup finds the state it is meant to show. Further
 * steps are given as scenario text and played in order.
 */
#include "game/core/data/GameData.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

constexpr eAQUARIUM_FISH_KIND kWantedFish = 4;

// Opens a popup over the aquarium, and then plays some steps on it.
Shot::Staging popup(ePOPUP_NUMBER number, std::vector<std::string> steps = {}) {
    // Copies the number and the steps, since the staging is run after popup() has returned.
    return [=](Scenario& game) {
        enterAquarium(game);
        popups().openByNumber(number);
        // Gives the popup time to open before the steps look for things on it.
        game.wait(1.5);
        for (const std::string& step : steps) game.perform(step);
    };
}

Shot::Staging calendar(int giftsTaken) {
    return overAquarium([giftsTaken] {
        // The number of gifts has to be in place before the popup is built from it: 0 comes before
        // the first gift and 27 before the twenty-eighth.
        userData().setAttenceGift(giftsTaken);
        popups().fnGamePopupAttendance();
    });
}

void askForConsent(Scenario& game) {
    // Both settings are made before the launch. The language has to be ko for the picture tapped
    // below, which has a name of its own for that language.
    game.perform("language ko");
    game.perform("set Terms 0");
    game.launch();
    game.wait(0.5);
    game.tapPicture("kor_clause_05.png");
}

void showAchievements(Scenario& game) {
    storeClears(game, 8);
    game.perform("set achievement_6 99");
    // popup() only returns a staging, so it is called at once with the game. The progress above is
    // stored first, because that staging enters the aquarium.
    popup(ePOPUP_NUMBER_ACHIEVEMENT)(game);
}

void offerPackage() {
    // The timer is started before the popup that offers the package is opened.
    userData().fnFirstPackageTimerSetting();
    popups().fnGamePopupFirstPackage();
}

void takePackage(Scenario& game) {
    // Reuses the offer as its first half, and then waits so that the button can be found by its
    // name.
    overAquarium(offerPackage)(game);
    game.wait(1);
    game.tapNamed("take");
}

void announceEvent() {
    // Static because the popup is handed a pointer, which has to stay valid after this function
    // returns.
    static constexpr tagEVENTINFO kEvent{.index = 1, .type = tagEVENTINFO::kEventCoinType};
    popups().fnGamePopupEventInfo(&kEvent);
}

void wantEventFish() {
    popups().fnGamePopupLackOfEventCoin({.fish = gameData().fnFindAquariumFishDataAtKind(kWantedFish),
                                         .color = eAQUARIUM_COLOR_KIND_AD,
                                         .size = eAQUARIUM_FISH_SIZE_KIND_L});
}

// Steps are part of the staging, so a time given with a shot comes after them: the spinning
// roulette is taken 6 seconds after its tap. The prize shot waits for a sound instead, and so does
// not depend on how long the wheel turns.
const Shots kShots{
    {"meta-options", popup(ePOPUP_NUMBER_OPTION)},
    {"meta-options-signed-out", popup(ePOPUP_NUMBER_OPTION, {"tap sign-in", "tap music", "tap notices"})},
    {"meta-language", popup(ePOPUP_NUMBER_LANGUAGE_CHANGE)},
    {"meta-games-service", popup(ePOPUP_NUMBER_GOOGLE_PLAY)},
    {"meta-cloud-load", overAquarium([] { popups().fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_LOAD); })},
    {"meta-terms", askForConsent},
    {"meta-exit", popup(ePOPUP_NUMBER_EXIT)},
    {"meta-review", popup(ePOPUP_NUMBER_REVIEW, {"tap img_star_emt.png nth 2"})},
    {"meta-opinion", popup(ePOPUP_NUMBER_OPINION)},
    {"meta-coins", popup(ePOPUP_NUMBER_COIN)},
    {"meta-after-pay", popup(ePOPUP_NUMBER_AFTER_PAY)},
    {"meta-news", popup(ePOPUP_NUMBER_NEWS)},
    {"meta-event", overAquarium(announceEvent)},
    {"meta-achievements", showAchievements},
    {"meta-roulette", popup(ePOPUP_NUMBER_ROULETTE)},
    {"meta-roulette-spinning", popup(ePOPUP_NUMBER_ROULETTE, {"tap spin"}), 6},
    {"meta-roulette-prize",
     popup(ePOPUP_NUMBER_ROULETTE, {"tap spin", "wait until played sound/roulette_select within 10s"})},
    {"meta-roulette-invitation", popup(ePOPUP_NUMBER_AQUA_ROULETTE)},
    {"meta-event-coin-shortage", overAquarium(wantEventFish)},
    {"meta-attendance-first-day", calendar(0), 2.5},
    {"meta-attendance-midweek", calendar(17), 2.5},
    {"meta-attendance-last-day", calendar(27), 2.5},
    {"meta-shop", popup(ePOPUP_NUMBER_IN_APP_SHOP)},
    {"meta-shop-all",
     popup(ePOPUP_NUMBER_IN_APP_SHOP, {"tap shop_hide.png", "wait 1", "drag 1000 400 by -300 0 over 1s"})},
    {"meta-shop-in-level", overLevel(13, [] { popups().fnGamePopupInAppShop(); })},
    {"meta-starter-package", overAquarium(offerPackage), 1.5},
    {"meta-goods-flight", takePackage, 1.3},
};

}  // namespace
}  // namespace playtest
