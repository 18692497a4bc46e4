// Marks the points of a scenario between which a crash must lose nothing that was paid for.
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

void markWhole(Scenario& game, Step&) {
    game.wholeHoldings.push_back(Holdings::of(game.store().values()));
}

const Verbs kVerbs{
    {"whole", "what the player holds now is whole: a crash from here on may go back to it", markWhole},
};

}  // namespace
}  // namespace playtest
