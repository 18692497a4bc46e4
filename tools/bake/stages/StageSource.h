#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/board/map/MapFileReader.h"
#include "tools/bake/base/Disk.h"
#include "tools/bake/base/Problems.h"

// A stage as its ".stage" file gives it (docs/content.md has the format), in the game's own map records.
namespace bake {

// Where the pieces of a stage were written. A stage that was made in code has none of these.
struct StageLines {
    std::string file;
    std::map<std::string, int> settings;
    std::vector<int> targets;
    std::vector<int> areas;

    Place ofSetting(const std::string& keyword) const;
    Place ofTarget(size_t slot) const { return {file, slot < targets.size() ? targets[slot] : 0}; }
    Place ofArea(size_t index) const { return {file, index < areas.size() ? areas[index] : 0}; }
};

struct StageSource {
    // The comment lines at the top, without their marks.
    std::vector<std::string> remarks;
    shoalkin::StageMap map;
    shoalkin::PresetQueues preset;
    StageLines lines;
};

// What a source's file name says: "012.stage" is stage 12, and "tuto_12.stage" its demonstration.
struct StageName {
    int number = 0;
    bool demonstration = false;

    static std::optional<StageName> fromPath(const std::string& path);
};

// Throws a SourceError for what cannot be read. Whether the stage is playable is for `checkStage`.
StageSource readStage(const SourceFile& source);
// Text that reads back as the same stage.
std::string writeStage(const StageSource& stage);

}  // namespace bake
