// The words of the scenario language. A subsystem adds its own in a file under verbs/:
//
//     const Verbs kVerbs{{"swap", "COLUMN ROW COLUMN ROW", [](Scenario& game, Step& step) { ... }}};
//     const Probes kProbes{{"moves", "", [](Scenario&, Step&) -> Value { return movesLeft(); }}};
//     const Places kPlaces{{"cell", "COLUMN ROW", [](Scenario&, Step& step) { return centreOfCell(step); }}};
//
// Each reads its own words from the step, and throws a Failure when it cannot do its job. `playtest words` lists them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "tools/playtest/Registry.h"
#include "tools/playtest/scenario/Scenario.h"
#include "tools/playtest/scenario/Step.h"
#include "tools/playtest/scenario/Value.h"

namespace playtest {

template <class Result>
struct Word {
    std::string name;
    // The words that follow it, and perhaps a few on what it does.
    std::string usage;
    std::function<Result(Scenario&, Step&)> perform;
};

// Starts a line.
using Verbs = Registry<Word<void>>;
// Reads a fact for `expect`, `wait until` and `print`, and changes nothing.
using Probes = Registry<Word<Value>>;
// Names a point for `tap`, `drag` and their kin.
using Places = Registry<Word<engine::Vec2>>;

// "text" in quotes, a picture's name ending in .png, or a node's name.
NodeQuery readQuery(Step& step);
// A query, then perhaps `nth N`, counting from 1 for the topmost.
engine::Node& readNode(Scenario& game, Step& step);
// X Y, a registered place or a node, then perhaps `offset DX DY`.
engine::Vec2 readPlace(Scenario& game, Step& step);
Value readProbe(Scenario& game, Step& step);

struct Verdict {
    bool holds = false;
    // What the probe gave.
    std::string found;
};

// `[not] PROBE [COMPARISON VALUE]`. With no comparison, the probe must give something other than 0 or "".
Verdict readCondition(Scenario& game, Step& step);

}  // namespace playtest
