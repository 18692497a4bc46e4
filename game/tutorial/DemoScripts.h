// What each stage that introduces an element shows before it starts. The tutorial map of the same number
// (content/stages/demonstrations) is laid out for the script's moves.
#pragma once

#include <optional>
#include <span>

#include "game/board/map/Cell.h"

namespace shoalkin {

struct DemoMove {
    Cell from;
    std::optional<Cell> to{};  // without it, a tap
};

struct DemoScript {
    int stage;
    const char* name;
    int textId;
    // From the last move until the board is cleared.
    float clearSeconds;
    DemoMove first;
    std::optional<DemoMove> second{};
};

std::span<const DemoScript> demoScripts();
// Null for a stage that introduces nothing.
const DemoScript* demoScriptFor(int stage);

}  // namespace shoalkin
