// Makes a stage to a plan, out of the kit's outlines and patterns.
#pragma once

#include "tools/bake/stages/StageSource.h"
#include "tools/campaign/generator/Kit.h"
#include "tools/campaign/generator/Syllabus.h"

namespace campaign {

// Each take, from 1, is another stage to the same plan, and always the same one. It keeps the baker's rules, but
// whether it plays well is for the bots to find out. Throws when the kit holds nothing that suits the plan.
bake::StageSource generateStage(const Kit& kit, StagePlan plan, int take);

}  // namespace campaign
