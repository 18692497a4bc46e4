/*
 * Turns the text of the map files into the header and area records of a stage. Each read method
 * walks its text with a MapLines cursor, and areas are matched between the files by their order
 * alone: the second area met in each text fills areas[1]. The entry readers check their cells
 * before they store anything, and readSection notes the entries they refuse. Whole-board targets
 * are counted separately, once the layers and the mask they depend on have been read.
 */
#include "game/board/map/MapFileReader.h"

#include "game/board/map/MapLines.h"

namespace shoalkin {
namespace {

using Fields = std::vector<int>;

// The tab keeps this from matching Area_Total and the section headings, where an underscore
// follows the word.
constexpr std::string_view kAreaKeyword = "Area\t";
constexpr std::size_t kMaxDropWeights = 5;

// Every entry line of the mid file starts with its index, which nothing reads, and names rows before columns.
Cell cellAt(const Fields& fields, std::size_t rowField) {
    // With rowField 1, the fields 0, 2, 7 give column 7 of row 2. The callers pad the fields
    // first, so that both indexes exist.
    return {fields[rowField + 1], fields[rowField]};
}

bool readMaskRectangle(Fields fields, MapData& area) {
    fields.resize(5);
    const Cell low = cellAt(fields, 1);
    const Cell high = cellAt(fields, 3);
    if (!low.onGrid() || !high.onGrid()) return false;
    // Both corners belong to the rectangle: columns 1 to 3 of row 2 mark three cells. If high lies
    // below or left of low, nothing is marked, yet the entry counts as read.
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) area.BoardMask[{x, y}] = 1;
    }
    return true;
}

bool readCreatePoint(Fields fields, MapData& area) {
    constexpr std::size_t kFirstPair = 3;
    if (fields.size() < kFirstPair) fields.resize(kFirstPair);
    const Cell cell = cellAt(fields, 1);
    if (!cell.onGrid()) return false;

    DropWeights weights;
    // Pairs start at fields 3, 5, 7, 9 and 11, which makes five at the most; a value without its
    // chance at the end of the line is ignored.
    for (std::size_t at = kFirstPair; at + 1 < fields.size() && at < kFirstPair + 2 * kMaxDropWeights; at += 2) {
        // If a value is named twice, emplace keeps its first chance.
        weights.emplace(fields[at], fields[at + 1]);
    }
    // Both lists grow together, so that a create point and its weights share one index. An entry
    // off the grid adds to neither.
    area.CreatePointList.push_back(cell);
    area.CreatePercentList.push_back(std::move(weights));
    return true;
}

bool readLink(Fields fields, MapData& area) {
    fields.resize(7);
    const Cell entry = cellAt(fields, 2);
    const Cell exit = cellAt(fields, 5);
    if (!entry.onGrid() || !exit.onGrid()) return false;
    // Fields 1 to 3 are the area, row and column of the start, fields 4 to 6 those of the end.
    area.ConnectPointList.push_back({fields[1], entry.x, entry.y, fields[4], exit.x, exit.y});
    return true;
}

bool readExit(Fields fields, MapData& area) {
    fields.resize(3);
    const Cell cell = cellAt(fields, 1);
    if (!cell.onGrid()) return false;
    area.BoxPointList.push_back(cell);
    return true;
}

// Moves past the next area's opening line; false when there is none.
bool enterNextArea(MapLines& lines) {
    for (; !lines.atEnd(); lines.skip()) {
        if (lines.takeKeyword(kAreaKeyword)) return true;
    }
    return false;
}

int wholeBoardCount(const MapData& area, int type) {
    using namespace map_value;
    const MapLayer& bottom = area.BottomLayer;
    switch (type) {
        // Each ice cell counts once, whatever its hit points.
        case eMISSION_TYPE_ICE: return bottom.count(kIce) + bottom.count(kIce + 1) + bottom.count(kIce + 2);
        case eMISSION_TYPE_BOX: return area.BlockLayer.count(kBoxedObject);
        default: return area.BoardMask.count(1);
    }
}

}  // namespace

void MapFileReader::readTop(std::string_view text) {
    MapLines lines(text);
    std::size_t areaIndex = 0;
    // Each branch uses up at least one line, which is what ends the loop.
    while (!lines.atEnd()) {
        if (lines.takeKeyword("Target_Type_0")) {
            readHeader(lines);
        } else if (const auto total = lines.takeCount("Area_Total")) {
            stage_.header.Area_Total = *total;
        } else if (lines.takeKeyword(kAreaKeyword)) {
            MapData& area = areaAt(areaIndex++);
            area.BlockLayer = lines.takeLayer();
            // Both layers are optional, but are found only in this order and directly after the
            // layer before them. A layer that is left out keeps its zeros.
            if (lines.takeKeyword("[Bottom]")) area.BottomLayer = lines.takeLayer();
            if (lines.takeKeyword("[Top]")) area.TopLayer = lines.takeLayer();
        } else {
            lines.skip();
        }
    }
}

void MapFileReader::readMid(std::string_view text) {
    MapLines lines(text);
    for (std::size_t index = 0; enterNextArea(lines); ++index) {
        MapData& area = areaAt(index);
        readSection(lines, "Area_Mask_Total", readMaskRectangle, area);
        readSection(lines, "Area_Block_Create_Total", readCreatePoint, area);
        readSection(lines, "Area_Block_Connect_Total", readLink, area);
        readSection(lines, "Area_Block_Box_Total", readExit, area);
    }
}

void MapFileReader::readBot(std::string_view text) {
    MapLines lines(text);
    for (std::size_t index = 0; enterNextArea(lines); ++index) areaAt(index).DirectionLayer = lines.takeLayer();
}

PresetQueues MapFileReader::readPreset(std::string_view text) {
    PresetQueues queues;
    MapLines lines(text);
    if (!enterNextArea(lines)) return queues;
    const MapLayer layer = lines.takeLayer();
    for (Cell cell : kAllCells) {
        // The scan runs from the bottom row up, so the lowest value of a column comes first: 5 in
        // row 0 and 7 in row 3 queue as 5, 7. Zeros leave no gap.
        if (layer[cell] != 0) queues[cell.x].push_back(layer[cell]);
    }
    return queues;
}

// Creates the areas up to the index when needed. Growing can move the records, so a reference from
// an earlier call must not be used after the next one.
MapData& MapFileReader::areaAt(std::size_t index) {
    if (index >= stage_.areas.size()) stage_.areas.resize(index + 1);
    return stage_.areas[index];
}

void MapFileReader::readHeader(MapLines& lines) {
    MapDataLight& header = stage_.header;
    const Fields targets = lines.takeNumbers();
    for (std::size_t at = 0; at + 1 < targets.size(); at += 2) {
        header.TargetType.push_back(targets[at]);
        header.TargetCount.push_back(targets[at + 1]);
    }
    // The heading must follow the target line directly; otherwise the fields below keep their
    // defaults.
    if (!lines.takeKeyword("Block_Kind_Count")) return;

    Fields values = lines.takeNumbers();
    values.resize(7);
    header.Block_Kind_Count = values[0];
    header.Move_Count = values[1];
    header.Rank_Score_1 = values[2];
    header.Rank_Score_2 = values[3];
    header.Rank_Score_3 = values[4];
    header.Use_BalloonPercent = values[5];
    header.Use_CoinPercent = values[6];
}

void MapFileReader::readSection(MapLines& lines, std::string_view keyword, EntryReader readEntry, MapData& area) {
    const auto count = lines.takeCount(keyword);
    // A line without the keyword is used up as well, so the sections must stand in the order in
    // which readMid asks for them.
    if (!count) return lines.skip();
    for (int entry = 0; entry < *count; ++entry) {
        // Stops a count that is too large from running on over empty lines, each of which would
        // read as an entry of zeros.
        if (lines.atEnd()) {
            problems_.push_back(std::string(keyword) + " counts more lines than the file holds");
            return;
        }
        if (!readEntry(lines.takeNumbers(), area)) {
            problems_.push_back(std::string(keyword) + " entry " + std::to_string(entry) + " is off the grid");
        }
    }
}

// Run this after the top and mid files are read, since it counts their layers and mask. Other
// target types keep the count from the file.
void countWholeBoardTargets(StageMap& stage) {
    MapDataLight& header = stage.header;
    for (std::size_t slot = 0; slot < header.TargetType.size(); ++slot) {
        const int type = header.TargetType[slot];
        if (type != eMISSION_TYPE_ICE && type != eMISSION_TYPE_BOX && type != eMISSION_TYPE_FILL_INFECTION) continue;
        header.TargetCount[slot] = 0;
        for (const MapData& area : stage.areas) header.TargetCount[slot] += wholeBoardCount(area, type);
    }
}

}  // namespace shoalkin
