// Where the game is as a whole, and what the player holds.
#include <algorithm>

#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

using namespace shoalkin;

struct NamedState {
    eGAME_STATE state;
    std::string_view name;
};

// States that are not in this table are reported as "starting" by currentState().
constexpr NamedState kStates[] = {
    {eGAME_STATE_TERMS, "terms"},
    {eGAME_STATE_GOOGLE_LOGIN, "sign-in"},
    {eGAME_STATE_TITLE, "title"},
    {eGAME_STATE_AQUARIUM, "aquarium"},
    {eGAME_STATE_PUZZLE, "puzzle"},
    {eGAME_STATE_CHANGE_SCREEN, "changing"},
    {eGAME_STATE_AQUARIUM_RELOAD, "reloading"},
    {eGAME_STATE_CONGRATS, "congrats"},
};

// Called before the services of the game are used, so that a scenario that forgot to launch gets a
// Failure with a clear message.
void requireGame(const Scenario& game) {
    if (!game.isLaunched()) throw Failure("the game has not been launched");
}

Value currentState(Scenario& game, Step&) {
    requireGame(game);
    // Searches by the state member. With no match the result is the end of the table, which must
    // not be dereferenced.
    const NamedState* named = std::ranges::find(kStates, runState().geteGameState(), &NamedState::state);
    // Value has no constructor for a string_view, so the name is made into a string first.
    return std::string(named == std::end(kStates) ? "starting" : named->name);
}

void changeScreen(Scenario& game, Step& step) {
    requireGame(game);
    // If the word is not "puzzle" it has to be "aquarium". Another word throws before a screen
    // change is started.
    const bool toPuzzle = step.accept("puzzle");
    if (!toPuzzle) step.require("aquarium");
    gameRoot().fnViewChangeCreate(toPuzzle ? eGAME_STATE_PUZZLE : eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_CHANGE);
}

// The getter is a template argument, so each held<...> is a plain function with the signature that
// a probe needs, and the check for a launched game is written once. It fits const getters that
// take nothing and return an int.
template <int (GameUserData::*count)() const>
Value held(Scenario& game, Step&) {
    requireGame(game);
    return (userData().*count)();
}

const Verbs kVerbs{
    {"screen", "puzzle|aquarium: start a screen change, without the buttons that lead to it", changeScreen},
};

const Probes kProbes{
    {"state", "starting, terms, sign-in, title, aquarium, puzzle, changing, reloading or congrats", currentState},
    {"coins", "", held<&GameUserData::getCoinCount>},
    {"jewels", "", held<&GameUserData::getJewelryCnt>},
    {"hearts", "", held<&GameUserData::getHeartCnt>},
    {"clears", "stages cleared", held<&GameUserData::fnGetGameClearAllCount>},
};

}  // namespace
}  // namespace playtest
