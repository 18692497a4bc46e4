// The creatures of the tank.
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/core/data/GameData.h"
#include "game/core/services/RunState.h"
#include "tools/playtest/driver/TankStock.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

using namespace shoalkin;

// Guards the uses of the tank, which needs a launched game and an aquarium in the run state.
Aquarium& tankOf(const Scenario& game) {
    if (!game.isLaunched() || !runState().getAquarium()) throw Failure("there is no tank");
    return *runState().getAquarium();
}

// The theme may be left out, and then it is the first one. The word "theme" has to come before the
// number, so that a number alone is not taken for a theme.
eAQUARIUM_THEME readTheme(Step& step) {
    return step.accept("theme") ? static_cast<eAQUARIUM_THEME>(step.integer()) : eAQUARIUM_THEME_01;
}

// Works on the saved tank through the game's store functions and does not call tankOf(), so it
// needs no running game.
void stock(Scenario& game, Step& step) {
    // Members in a braced list are set in the order written, so the kind is read before the theme.
    // The decoration below depends on this too: kind, X, Y, theme.
    if (step.accept("fish")) return storeFish(game, {.kind = step.integer(), .theme = readTheme(step)});
    step.require("deco");
    storeDeco(game, {.kind = step.integer(),
                     .position = {static_cast<float>(step.number()), static_cast<float>(step.number())},
                     .theme = readTheme(step)});
}

// Puts a creature into the running tank through the tank's own loading functions, marked as
// bought. The tank is looked up first, so without one the Failure comes before the words are read.
void admit(Scenario& game, Step& step) {
    Aquarium& tank = tankOf(game);
    const bool isFish = step.accept("fish");
    if (!isFish) step.require("deco");
    const int kind = step.integer();
    const bool admitted =
        isFish ? tank.fnFishLoading(gameData().fnFindAquariumFishDataAtKind(kind), eAQUARIUM_COLOR_KIND_AD,
                                    eAQUARIUM_FISH_SIZE_KIND_M, eWHERE_ADD_CREATURE_BUY)
               : tank.fnDecoLoading(gameData().fnFindAquariumDecoDataAtKind(kind), eAQUARIUM_COLOR_KIND_01, {},
                                    eWHERE_ADD_CREATURE_BUY);
    // The loading functions report a refusal by their result, which would otherwise go unnoticed
    // by the scenario.
    if (!admitted) throw Failure("the tank refuses it");
}

// Picks a creature by its place in the list, counted from 1. With three in the tank, 1 to 3 are
// taken and 3 means index 2.
template <class Creature>
Creature& numbered(const std::vector<Ref<Creature>>& creatures, Step& step) {
    const int number = step.integer();
    // Turning down numbers below 1 also keeps number - 1 from becoming a huge index in the cast.
    // std::ssize() is signed, so the comparison with an int is between signed numbers.
    if (number < 1 || number > std::ssize(creatures)) throw Failure("the tank has no such creature");
    return *creatures[static_cast<std::size_t>(number - 1)];
}

Vec2 placeOfFish(Scenario& game, Step& step) {
    return centreOf(numbered(tankOf(game).getFishs(), step));
}

Vec2 placeOfDeco(Scenario& game, Step& step) {
    return centreOf(numbered(tankOf(game).getDecos(), step));
}

const Verbs kVerbs{
    {"stock", "fish KIND | deco KIND X Y, then perhaps `theme N`: put it into the saved tank, before the launch",
     stock},
    {"admit", "fish|deco KIND: have it arrive as if bought", admit},
};

// `decos` is the size of the list that the place `deco N` picks from, so it is also the highest N.
// `fishes` comes from fnFishCount() and not from the list behind `fish N`, so the two need not
// agree.
const Probes kProbes{
    {"fishes", "in the tank and out of their bubbles",
     [](Scenario& game, Step&) -> Value { return tankOf(game).fnFishCount(); }},
    {"decos", "in the tank",
     [](Scenario& game, Step&) -> Value { return static_cast<int>(tankOf(game).getDecos().size()); }},
};

// The position is looked up when the place is read, so a later step that names the same fish gets
// where it is by then.
const Places kPlaces{
    {"fish", "N: the tank's Nth fish", placeOfFish},
    {"deco", "N: the tank's Nth decoration", placeOfDeco},
};

}  // namespace
}  // namespace playtest
