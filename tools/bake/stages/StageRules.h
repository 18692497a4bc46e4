#pragma once

#include "tools/bake/stages/StageSource.h"

// The rules that a stage must keep for the game to play it properly (docs/content.md lists them).
namespace bake {

void checkStage(const StageSource& stage, StageName name, Problems& problems);

// For a stage on which item 1, 2 or 3 is introduced: its guide uses the item for free on the middle cell, and
// that try must count for a target.
void checkItemGuideStage(const StageSource& stage, int item, Problems& problems);

}  // namespace bake
