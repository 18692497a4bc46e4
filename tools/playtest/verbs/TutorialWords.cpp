// The first-run tutorial and the guides.
#include "tools/playtest/driver/Pupil.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

using namespace shoalkin;

// Lets a playtest scenario steer and observe the first-run tutorial and the guides: verbs change
// stored state, tap or wait, while probes read the current step or guide as a plain integer.
void switchGuides(Scenario& game, Step& step) {
    const std::string position = step.word();
    if (position != "on" && position != "off") throw Failure("guides are either on or off");
    // The flag means "seen", so it is the inverse of the word: "on" passes false and "off" passes
    // true.
    storeGuidesSeen(game, position == "off");
}

// Only the handlers that need an argument read it from the step; follow-arrow leaves the step
// untouched.
const Verbs kVerbs{
    {"guides", "on|off: store every guide as not yet seen, or as seen", switchGuides},
    {"follow-arrow", "wait for the seagull's arrow, and tap what it points at",
     [](Scenario& game, Step&) { followArrow(game); }},
    {"await-guide", "KIND: wait until that guide has made its entrance",
     [](Scenario& game, Step& step) { waitForGuide(game, static_cast<eGUIDE_KIND>(step.integer())); }},
};

// Each lambda asks the game's own object when it runs, so nothing is cached between reads.
const Probes kProbes{
    {"tutorial", "its step; 10000 once it is finished",
     [](Scenario&, Step&) -> Value { return static_cast<int>(tutorial().getTutorialNum()); }},
    {"guide", "the kind of the one that runs; 22 for none",
     [](Scenario&, Step&) -> Value { return static_cast<int>(guides().getGuideIndex()); }},
};

}  // namespace
}  // namespace playtest
