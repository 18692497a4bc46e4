#pragma once

#include "tools/bake/stages/StageSource.h"

// The rules that a stage must keep for the game to play it properly (docs/content.md lists them).
namespace bake {

void checkStage(const StageSource& stage, StageName name, Problems& problems);

// For a stage on which an item is introduced: its guide uses the item on the middle cell.
void checkItemGuideStage(const StageSource& stage, Problems& problems);

}  // namespace bake
