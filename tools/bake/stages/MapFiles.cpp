/*
 * Writes a stage as the tab-separated text files of the game and encodes each one. `MapText`
 * collects the lines, and one function for each kind of file decides their order, which is the
 * format: a reader has only the positions and keywords to go by. The top file holds the header and
 * the block, bottom and top grids, the mid file the mask, spawners, links and exits, and the bot
 * file the flow. A preset reuses the top file's writer with a made-up map.
 */
#include "tools/bake/stages/MapFiles.h"

#include <algorithm>

#include <fmt/format.h>

namespace bake {
namespace {

using namespace shoalkin;
using Fields = std::vector<int>;

// The text of one map file: fields parted by tabs, on lines that end with CR LF.
class MapText {
public:
    void line(std::string_view text) { text_.append(text).append("\r\n"); }
    void numbers(const Fields& fields) { line(fmt::format("{}", fmt::join(fields, "\t"))); }
    void count(std::string_view keyword, size_t value) { line(fmt::format("{}\t{}", keyword, value)); }

    void layer(const MapLayer& cells) {
        // Rows go from y = 8 down to 0, because y grows upwards and the text starts with the top
        // row.
        for (int y = kBoardSize - 1; y >= 0; --y) {
            Fields row;
            for (int x = 0; x < kBoardSize; ++x) row.push_back(cells[{x, y}]);
            numbers(row);
        }
    }

    // Each entry gets its index in front.
    void section(std::string_view keyword, std::vector<Fields> entries) {
        count(keyword, entries.size());
        for (size_t index = 0; index < entries.size(); ++index) {
            // The entries are taken by value so that the index can be put into them: {4, 0, 4, 8}
            // as the first entry is written as 0, 4, 0, 4, 8.
            entries[index].insert(entries[index].begin(), static_cast<int>(index));
            numbers(entries[index]);
        }
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

MapText topFile(const StageMap& stage) {
    const MapDataLight& header = stage.header;
    MapText file;
    file.line("Target_Type_0\tTarget_Count_0\tTarget_Type_1\tTarget_Count_1\tTarget_Type_2\tTarget_Count_2");
    // The numbers must stay in the order of the column titles above them; the same holds for the
    // next pair of lines.
    file.numbers({header.typeAt(0), header.countAt(0), header.typeAt(1), header.countAt(1), header.typeAt(2),
                  header.countAt(2)});
    file.line(
        "Block_Kind_Count\tMove_Count\tRank_Score_1\tRank_Score_2\tRank_Score_3\tUse_BalloonPercent\tUse_CoinPercent");
    file.numbers({header.Block_Kind_Count, header.Move_Count, header.Rank_Score_1, header.Rank_Score_2,
                  header.Rank_Score_3, header.Use_BalloonPercent, header.Use_CoinPercent});
    file.count("Area_Total", stage.areas.size());
    for (size_t index = 0; index < stage.areas.size(); ++index) {
        file.count("Area", index);
        file.layer(stage.areas[index].BlockLayer);
        file.line("[Bottom]");
        file.layer(stage.areas[index].BottomLayer);
        file.line("[Top]");
        file.layer(stage.areas[index].TopLayer);
    }
    return file;
}

// One rectangle for each unbroken stretch of a row.
std::vector<Fields> maskRectangles(const MapLayer& mask) {
    std::vector<Fields> rectangles;
    for (const Cell cell : kAllCells) {
        if (!mask[cell]) continue;
        // A board cell with none to its left opens a rectangle of row, column, row, column. The
        // line below then moves its last column along: x = 2, 3, 4 and 6 in row 0 give {0, 2, 0,
        // 4} and {0, 6, 0, 6}. This needs `kAllCells` to run along each row from the left before
        // it takes the next row.
        if (cell.x == 0 || !mask[cell + kStepLeft]) rectangles.push_back({cell.y, cell.x, cell.y, cell.x});
        rectangles.back().back() = cell.x;
    }
    return rectangles;
}

std::vector<Fields> spawners(const MapData& area) {
    std::vector<Fields> entries;
    for (size_t i = 0; i < area.CreatePointList.size(); ++i) {
        // Row before column, as in the other sections of this file. The value and percent pairs
        // follow, so the length of an entry depends on its weights.
        Fields& fields = entries.emplace_back(Fields{area.CreatePointList[i].y, area.CreatePointList[i].x});
        if (i >= area.CreatePercentList.size()) continue;
        for (const auto& [value, percent] : area.CreatePercentList[i]) fields.insert(fields.end(), {value, percent});
    }
    return entries;
}

MapText midFile(const StageMap& stage) {
    MapText file;
    for (size_t index = 0; index < stage.areas.size(); ++index) {
        const MapData& area = stage.areas[index];
        std::vector<Fields> links;
        for (const LinkData& link : area.ConnectPointList) {
            // Both ends carry the index of their area, since a link may lead into another one.
            links.push_back({link.StartSubIndex, link.StartY, link.StartX, link.EndSubIndex, link.EndY, link.EndX});
        }
        std::vector<Fields> exits;
        for (const Cell cell : area.BoxPointList) exits.push_back({cell.y, cell.x});

        file.count("Area", index);
        file.section("Area_Mask_Total", maskRectangles(area.BoardMask));
        file.section("Area_Block_Create_Total", spawners(area));
        file.section("Area_Block_Connect_Total", std::move(links));
        file.section("Area_Block_Box_Total", std::move(exits));
    }
    return file;
}

MapText botFile(const StageMap& stage) {
    MapText file;
    for (size_t index = 0; index < stage.areas.size(); ++index) {
        // Blocks stand still on a cell whose direction is not spelt out.
        MapLayer flow = stage.areas[index].DirectionLayer;
        // `flow` is a copy, so the stage itself keeps its zeros.
        std::ranges::replace(flow, 0, map_value::kFlowDown);
        file.count("Area", index);
        file.layer(flow);
    }
    return file;
}

// A preset has the shape of a top file, with each column's blocks stacked from the bottom row.
MapText presetFile(const StageSource& stage) {
    StageMap stacked{stage.map.header, {MapData{}}};
    for (const Cell cell : kAllCells) {
        const std::deque<int>& queue = stage.preset[cell.x];
        // The front of the queue lands in row 0: a queue of 3, 5 for column 2 puts 3 at 2,0 and 5
        // at 2,1. `ssize` is signed, like `cell.y`.
        if (cell.y < std::ssize(queue)) stacked.areas[0].BlockLayer[cell] = static_cast<std::uint8_t>(queue[cell.y]);
    }
    return topFile(stacked);
}

}  // namespace

std::vector<Asset> mapFiles(const StageSource& stage, StageName name, std::string_view key) {
    const TovinXMLEncryptHelper cipher(key);
    // Stage 7 gives "007" and demonstration 7 gives "tuto_7", so its files are maps/007_top.txt
    // and maps/tuto_7_top.txt.
    const std::string stem =
        name.demonstration ? fmt::format("tuto_{}", name.number) : fmt::format("{:03}", name.number);
    std::vector<Asset> files;
    const auto add = [&](const std::string& file, const MapText& text) {
        // The text is encoded as a whole, so it must be complete before it comes here.
        files.push_back({"maps/" + file + ".txt", cipher.encodeBuffer(text.text())});
    };
    add(stem + "_top", topFile(stage.map));
    add(stem + "_mid", midFile(stage.map));
    add(stem + "_bot", botFile(stage.map));
    // A single filled column is enough to call for the preset file.
    if (stage.preset != PresetQueues{}) add("preset_" + stem + "_top", presetFile(stage));
    return files;
}

}  // namespace bake
