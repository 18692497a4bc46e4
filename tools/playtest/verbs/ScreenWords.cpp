// Touching the screen and looking at it.
#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/widgets/Widget.h"
#include "tools/playtest/driver/TreeDump.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

using namespace engine;

// Makes the action for one touch phase. The phase is captured by value, because the action runs
// long after this function has returned.
auto touchAs(TouchPhase phase) {
    return [phase](Scenario& game, Step& step) { game.touch(phase, readPlace(game, step)); };
}

// Reads the start, then "by" or "to", then the end, then perhaps the time. The start goes into a
// variable first because a relative end is reckoned from it.
void drag(Scenario& game, Step& step) {
    const Vec2 from = readPlace(game, step);
    const bool relative = step.accept("by");
    if (!relative) step.require("to");
    // After "by" the two numbers are a distance that is added to the start: from 100 200, `by 30
    // 0` ends at 130 200. After "to" nothing is added.
    const Vec2 to = readPlace(game, step) + (relative ? from : Vec2{});
    game.drag(from, to, step.accept("over") ? step.duration() : Session::kDragSeconds);
}

void screenshot(Scenario& game, Step& step) {
    const std::string path = game.screenshotPath(step.word());
    game.screenshot(path);
    fmt::print("saved {}\n", path);
}

// The options have to come in this order, "all", then "depth", then the node. An "all" after the
// depth would be read as the name of a node.
void printTree(Scenario& game, Step& step) {
    TreeOptions options{.includeHidden = step.accept("all")};
    if (step.accept("depth")) options.depth = step.integer();
    // With no words left, the whole scene is printed.
    fmt::print("{}", dumpTree(step.atEnd() ? game.scene() : readNode(game, step), options));
}

// A caption is as enabled as the widgets that it lies on.
Value isEnabled(Scenario& game, Step& step) {
    // Goes from the node up to the root and stops at the first disabled widget. Nodes that are not
    // widgets have no such state and are passed over.
    for (const Node* node = &readNode(game, step); node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->isEnabled()) return false;
    }
    return true;
}

const Verbs kVerbs{
    {"tap", "PLACE", [](Scenario& game, Step& step) { game.tap(readPlace(game, step)); }},
    {"press", "PLACE", touchAs(TouchPhase::Began)},
    {"move", "PLACE", touchAs(TouchPhase::Moved)},
    {"release", "PLACE", touchAs(TouchPhase::Ended)},
    {"drag", "PLACE (to PLACE | by DX DY) [over DURATION]", drag},
    {"back", "press the back key", [](Scenario& game, Step&) { game.pressBack(); }},
    {"screenshot", "NAME", screenshot},
    {"tree", "[all] [depth N] [NODE]: print the scene", printTree},
};

// `shown` reads a query and not a node, because readNode() has to come back with a node, while
// here no match is a proper answer, 0. That makes `not shown NODE` a usable condition. `x` and `y`
// read a full place, so they take coordinates, registered places and an offset too.
const Probes kProbes{
    {"shown", "NODE: how many are on the screen",
     [](Scenario& game, Step& step) -> Value { return readQuery(step).matches(game.scene()).size(); }},
    {"text", "NODE", [](Scenario& game, Step& step) -> Value { return textOf(readNode(game, step)); }},
    {"picture", "NODE", [](Scenario& game, Step& step) -> Value { return pictureOf(readNode(game, step)); }},
    {"enabled", "NODE", isEnabled},
    {"x", "PLACE", [](Scenario& game, Step& step) -> Value { return readPlace(game, step).x; }},
    {"y", "PLACE", [](Scenario& game, Step& step) -> Value { return readPlace(game, step).y; }},
    {"draw-calls", "", [](Scenario& game, Step&) -> Value { return game.drawList().batches().size(); }},
};

}  // namespace
}  // namespace playtest
