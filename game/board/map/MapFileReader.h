// Fills a stage from the decrypted text of its three files. Any text is accepted: what
// is malformed reads as 0, and an entry that names a cell off the grid is left out and
// noted in problems().
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/map/MapData.h"

namespace shoalkin {

class MapLines;

// For each column, the block-layer values that its spawner gives first.
using PresetQueues = std::array<std::deque<int>, kBoardSize>;

class MapFileReader {
public:
    explicit MapFileReader(StageMap& stage) : stage_(stage) {}

    // Header, blocks, bottom objects and covers.
    void readTop(std::string_view text);
    // Outline, spawners, links and exits.
    void readMid(std::string_view text);
    // Fall directions.
    void readBot(std::string_view text);

    static PresetQueues readPreset(std::string_view text);

    const std::vector<std::string>& problems() const { return problems_; }

private:
    using Fields = std::vector<int>;
    using EntryReader = bool (*)(Fields, MapData&);

    MapData& areaAt(std::size_t index);
    void readHeader(MapLines& lines);
    void readSection(MapLines& lines, std::string_view keyword, EntryReader readEntry, MapData& area);

    StageMap& stage_;
    std::vector<std::string> problems_;
};

// Replaces the counts of the targets that mean "all of them" by what the areas hold.
void countWholeBoardTargets(StageMap& stage);

}  // namespace shoalkin
