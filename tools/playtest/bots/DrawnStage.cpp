/*
 * Bakes a stage from its source text and substitutes each resulting map file for the game's own
 * asset at that path.
 */
#include "tools/playtest/bots/DrawnStage.h"

#include "tools/bake/stages/MapFiles.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {

void substituteStage(Session& game, int number, const std::string& source) {
    const bake::StageSource stage = bake::readStage({"drawn.stage", "drawn.stage", source});
    for (const bake::Asset& file : bake::mapFiles(stage, {number})) game.assets().substitute(file.path, file.bytes);
}

}  // namespace playtest
