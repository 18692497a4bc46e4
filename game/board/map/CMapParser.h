// Loads the encrypted map files of a stage, and apart from them those of a tutorial map.
// Each load replaces what was there, so nobody keeps a header or an area across one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/Engine.h"
#include "game/board/map/MapData.h"
#include "game/board/map/MapFileReader.h"

namespace shoalkin {

class CMapParser {
public:
    static CMapParser& getShareMapParser() { return singleton<CMapParser>(); }

    // False past the last stage that ships.
    static bool hasStage(int stage);

    void Parser_map(int stage);
    void Delete_Data() { stage_.reset(); }
    // Null before the first stage is read.
    const MapDataLight* MapDataHeader() const { return stage_ ? &stage_->header : nullptr; }
    const MapData* getMapData(int index) const { return stage_ ? stage_->area(index) : nullptr; }

    void Parser_map_tuto(int number);
    void Delete_Data_tuto() { tutorial_.reset(); }
    const MapDataLight* TutoMapDataHeader() const { return tutorial_ ? &tutorial_->header : nullptr; }
    const MapData* getMapData_tuto(int index) const { return tutorial_ ? tutorial_->area(index) : nullptr; }

    // Most stages have no preset file.
    void Parser_map_preset(int stage);
    bool Is_PresetDequeEmpty(int column) const { return PresetDeque[column].empty(); }
    // The column's queue must not be empty.
    int Get_BlockFromPreset(int column);

private:
    void setting_ClearCount() { countWholeBoardTargets(*stage_); }

    std::optional<StageMap> stage_;
    std::optional<StageMap> tutorial_;
    PresetQueues PresetDeque;
};

}  // namespace shoalkin
