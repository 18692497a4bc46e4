/*
 * Takes the title, once the game reports that state after its launch, and the aquarium as it is
 * entered.
 */
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

constexpr double kTitleAtItsFullest = 3;

void title(Scenario& game) {
    game.launch();
    game.perform("wait until state == title");
}

const Shots kShots{
    {"core-title", title, kTitleAtItsFullest},
    {"core-aquarium", enterAquarium},
};

}  // namespace
}  // namespace playtest
