/*
 * Writes a stage as text: the remarks, the settings and targets, the preset, then for each area
 * its grids, spawners, links and exits. What can be worked out again is left out, such as a
 * target's count that equals the number placed, a grid of blanks or spawners in their usual
 * places. The reader must fill in the same defaults, so a change to one of these omissions has to
 * be made on both sides.
 */
#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/stages/AreaSurvey.h"
#include "tools/bake/stages/Legend.h"
#include "tools/bake/stages/StageSource.h"

namespace bake {
namespace {

using namespace shoalkin;

std::string writeHeader(const StageMap& stage) {
    const MapDataLight& header = stage.header;
    std::string text = fmt::format("moves {}\ncolours {}\nstars {} {} {}\n", header.Move_Count, header.Block_Kind_Count,
                                   header.Rank_Score_1, header.Rank_Score_2, header.Rank_Score_3);
    if (header.Use_BalloonPercent != 0) text += fmt::format("balloons {}\n", header.Use_BalloonPercent);
    if (header.Use_CoinPercent != 0) text += fmt::format("coins {}\n", header.Use_CoinPercent);
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        const int type = header.typeAt(slot);
        if (type == eMISSION_TYPE_NONE) continue;
        text += "target " + targetLegend().wordFor(type);
        // With 12 things placed and a count of 12 the line ends after the word. With a count of 10
        // it ends in " 10".
        text += placedFor(stage, type) == header.countAt(slot) ? "\n" : fmt::format(" {}\n", header.countAt(slot));
    }
    return text;
}

std::string writePreset(const PresetQueues& preset) {
    std::string text;
    for (int x = 0; x < kBoardSize; ++x) {
        if (preset[x].empty()) continue;
        text += fmt::format("preset {}:", x);
        for (const int value : preset[x]) text += " " + blockLegend().wordFor(value);
        text += "\n";
    }
    return text;
}

// The grid's name and nine rows, all of one width; nothing for a grid that holds only its blank.
std::vector<std::string> drawGrid(const MapData& area, const LayerKind& kind) {
    Grid<std::string> words{std::string(kOffBoard)};
    // The block grid is drawn even when it is all blank, so an area has at least one grid.
    bool needed = kind.layer == &MapData::BlockLayer;
    size_t width = 1;
    for (const Cell cell : kAllCells) {
        if (!area.BoardMask[cell]) continue;
        // A direction layer that was never filled in means down.
        const bool unsetFlow = kind.layer == &MapData::DirectionLayer && area.DirectionLayer[cell] == 0;
        // An unset direction is replaced by the blank before the comparison below, so a layer of
        // zeros doesn't call for a grid.
        const int value = unsetFlow ? kind.blank : (area.*kind.layer)[cell];
        words[cell] = kind.legend.wordFor(value);
        width = std::max(width, words[cell].size());
        needed |= value != kind.blank;
    }
    if (!needed) return {};
    // The name is padded to the width of a row, so that the next grid lines up beside it. With
    // words of up to 2 characters, nine cells of 3 make 27.
    std::vector<std::string> rows{fmt::format("{:<{}}", kind.name, (width + 1) * kBoardSize)};
    // Row 0 is the bottom of the board, so the highest row is written first.
    for (int y = kBoardSize - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < kBoardSize; ++x) row += fmt::format("{:<{}} ", words[{x, y}], width);
    }
    return rows;
}

std::string writeGrids(const MapData& area) {
    // One line for the names and one for each row. The grids are joined side by side, and one that
    // drawGrid left out adds nothing, not even a bar.
    std::vector<std::string> lines(kBoardSize + 1);
    for (const LayerKind& kind : layerKinds()) {
        const std::vector<std::string> rows = drawGrid(area, kind);
        for (size_t i = 0; i < rows.size(); ++i) lines[i] += (lines[i].empty() ? "" : "| ") + rows[i];
    }
    std::string text;
    // Cuts the padding after the last cell. A line of nothing but spaces becomes empty, since npos
    // + 1 is 0.
    for (const std::string& line : lines) text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
    return text;
}

// Neighbours along a row or a column become one range.
std::string writeCells(std::span<const Cell> cells) {
    const auto range = [](int first, int last) {
        return first == last ? std::to_string(first) : fmt::format("{}..{}", first, last);
    };
    std::string text;
    for (size_t first = 0, last = 0; first < cells.size(); first = ++last) {
        // The first two cells decide whether the run goes up or to the right. The cells 2,8 and
        // 3,8 and 4,8 give " 2..4,8", while a cell whose successor is no such neighbour is written
        // alone. The cells keep their order in the list.
        const Cell step = last + 1 < cells.size() && cells[last + 1] - cells[last] == kStepUp ? kStepUp : kStepRight;
        while (last + 1 < cells.size() && cells[last + 1] - cells[last] == step) ++last;
        text += fmt::format(" {},{}", range(cells[first].x, cells[last].x), range(cells[first].y, cells[last].y));
    }
    return text;
}

std::string writeWeights(const DropWeights& weights) {
    std::string text = weights.empty() ? "" : " with";
    for (const auto& [value, percent] : weights) text += fmt::format(" {}:{}", blockLegend().wordFor(value), percent);
    return text;
}

std::string writeSpawners(const MapData& area, const std::vector<Cell>& usual) {
    const std::span<const Cell> cells = area.CreatePointList;
    std::vector<DropWeights> weights = area.CreatePercentList;
    // The list of weights may be shorter than the list of cells. The missing ones become empty, so
    // that both can be walked with one index.
    weights.resize(cells.size());
    // The order counts too: the same cells in another order are written out in full.
    const bool automatic = area.CreatePointList == usual;
    if (cells.empty()) return automatic ? "" : "spawn none\n";

    std::string text;
    for (size_t first = 0, end = 0; first < cells.size(); first = end) {
        while (end < cells.size() && weights[end] == weights[first]) ++end;
        // "spawn auto" already stands for these cells, so only those with weights of their own
        // need a line.
        if (automatic && weights[first].empty()) continue;
        text += "spawn" + writeCells(cells.subspan(first, end - first)) + writeWeights(weights[first]) + "\n";
    }
    // If the places are the usual ones and no cell has weights, the text is empty and no spawn
    // line is written at all.
    return automatic && !text.empty() ? "spawn auto\n" + text : text;
}

std::string writeArea(const StageMap& stage, size_t index) {
    const MapData& area = stage.areas[index];
    // The word "area" separates areas only where there are several. A single area just follows an
    // empty line.
    std::string text = (stage.areas.size() > 1 ? "\narea\n" : "\n") + writeGrids(area);
    text += writeSpawners(area, headwaters(stage, index));
    for (const LinkData& link : area.ConnectPointList) {
        text += fmt::format("link {},{} > {}{},{}\n", link.StartX, link.StartY, link.withinArea() ? "" : "next ",
                            link.EndX, link.EndY);
    }
    return area.BoxPointList.empty() ? text : text + "exit" + writeCells(area.BoxPointList) + "\n";
}

}  // namespace

std::string writeStage(const StageSource& stage) {
    std::string text;
    for (const std::string& remark : stage.remarks) text += remark.empty() ? "#\n" : "# " + remark + "\n";
    text += writeHeader(stage.map) + writePreset(stage.preset);
    for (size_t index = 0; index < stage.map.areas.size(); ++index) text += writeArea(stage.map, index);
    return text;
}

}  // namespace bake
