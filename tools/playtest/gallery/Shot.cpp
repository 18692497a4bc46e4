/*
 * Brings a prepared device to the aquarium or into a level, and wraps actions as stagings that run
 * there. overLevel builds on enterLevel, which builds on enterAquarium, so a staging launches the
 * game once.
 */
#include "tools/playtest/gallery/Shot.h"

#include "game/ui/GamePopupMgr.h"
#include "tools/playtest/driver/ReturningPlayer.h"

namespace playtest {
namespace {

constexpr double kCoverSeconds = 1;
// By then the mission notice has come and gone.
constexpr double kLevelOpeningSeconds = 6;

}  // namespace

void enterAquarium(Scenario& game) {
    game.launch();
    game.perform("wait until state == aquarium within 20s");
    game.wait(kCoverSeconds);
}

void enterLevel(Scenario& game, int stage) {
    // Stage 24 stores 23 clears, written before enterAquarium launches the game.
    storeClears(game, stage - 1);
    enterAquarium(game);
    shoalkin::popups().fnPopupDestroy();
    game.perform("screen puzzle");
    game.perform("wait until state == puzzle");
    game.wait(kCoverSeconds);
}

Shot::Staging overAquarium(std::function<void()> action) {
    return [action = std::move(action)](Scenario& game) {
        enterAquarium(game);
        action();
    };
}

Shot::Staging overLevel(int stage, std::function<void()> action) {
    return [stage, action = std::move(action)](Scenario& game) {
        enterLevel(game, stage);
        game.wait(kLevelOpeningSeconds);
        // Comes after the opening wait, so that popups opened meanwhile go too.
        shoalkin::popups().fnPopupDestroy();
        action();
    };
}

}  // namespace playtest
