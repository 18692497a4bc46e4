// One picture of the gallery. Each folder of the game adds its shots in a file of its own here:
//
//     const Shots kShots{
//         {"meta-exit", overAquarium([] { popups().fnGamePopupExit(); })},
//         {"meta-shop-poor", [](Scenario& game) { game.perform("set JewelryCount 0"); enterAquarium(game); ... }},
//     };
//
// A shot starts on a fresh device that holds a returning player, and the game has not been launched. It must work in
// every language, so it finds buttons by picture or name and never by text.
#pragma once

#include <functional>
#include <string>

#include "tools/playtest/Registry.h"
#include "tools/playtest/scenario/Scenario.h"

namespace playtest {

struct Shot {
    using Staging = std::function<void(Scenario&)>;

    // The file's name without ".png"; it begins with the folder's.
    std::string name;
    Staging stage;
    // Played between the staging and the screenshot.
    double settleSeconds = 1;
};

using Shots = Registry<Shot>;

// Both launch the game and return once the screen's cover has lifted. The level's own popups are left as they come.
void enterAquarium(Scenario& game);
void enterLevel(Scenario& game, int stage);

// Stagings that go to a screen and do one thing there. Over a level, its own popups are taken away first.
Shot::Staging overAquarium(std::function<void()> action);
Shot::Staging overLevel(int stage, std::function<void()> action);

}  // namespace playtest
