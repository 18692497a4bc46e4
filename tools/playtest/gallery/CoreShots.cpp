#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

void title(Scenario& game) {
    game.launch();
    game.perform("wait until state == title");
}

const Shots kShots{
    {"core-title", title},
    {"core-aquarium", enterAquarium},
};

}  // namespace
}  // namespace playtest
