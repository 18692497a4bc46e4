/*
 * Makes a shot for each demonstration script by constructing a temporary Shots from inside a
 * static initializer. The shot enters the script's stage, waits for the tutorial popup and is
 * timed by whether the script has a second move.
 */
#include "engine/core/Log.h"
#include "game/tutorial/DemoScripts.h"
#include "game/ui/GamePopupMgr.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

// Counted from the opening of the popup.
constexpr double kFirstMoveHasActed = 2.5;
constexpr double kSecondMoveHasActed = 4.5;

Shot demonstration(const DemoScript& script) {
    // Three digits keep the names in stage order when sorted: stage 7 becomes 007.
    return {stringf("demonstration-%03d-%s", script.stage, script.name),
            [stage = script.stage](Scenario& game) {
                enterLevel(game, stage);
                if (!game.waitUntil([] { return popups().fnGetTopPopupKind() == ePOPUP_NUMBER_TUTORIAL; }))
                    throw Failure("the demonstration does not open");
            },
            script.second ? kSecondMoveHasActed : kFirstMoveHasActed};
}

const bool kRegistered = [] {
    for (const DemoScript& script : demoScripts()) Shots{demonstration(script)};
    return true;
}();

}  // namespace
}  // namespace playtest
