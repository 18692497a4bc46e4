/*
 * Lays what is under the blocks: floors in one or more layers, gold, and statues buried in sand.
 * Ice, weeds and ink go through layTargetFloor, which covers every area and then adds one target.
 * Statues first get a floor of sand, and buryPair then looks for places where the sand can be
 * renewed over a whole footprint. Gold and statues claim their cells, so that later elements leave
 * them alone.
 */
#include <algorithm>

#include "tools/campaign/generator/Furnishing.h"
#include "tools/campaign/generator/StageDraft.h"

namespace campaign::furnish {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;
using enum Fit::Ground;

// The index is the kind, which is also added to kStatue and to eMISSION_TYPE_HIDDEN_1X2, so the
// three orders must agree.
constexpr Cell kStatueSizes[] = {{1, 2}, {2, 2}, {2, 3}};
constexpr int kTriesToBury = 30;

void layFloor(StageDraft& stage, AreaDraft& area, int thinnest, int layers) {
    for (const Mark& mark : area.trace(stage.kit.fields, {Floor, stage.areas.size() > 1 ? 10 : 18}, stage.dice)) {
        // Layers have consecutive map values: two hits on ice give kIce + 1.
        area.map.BottomLayer[mark.cell] = static_cast<std::uint8_t>(thinnest + stage.hitsAt(mark, layers) - 1);
    }
}

void layTargetFloor(StageDraft& stage, int target, int thinnest, int layers) {
    for (AreaDraft& area : stage.areas) layFloor(stage, area, thinnest, layers);
    stage.addTarget(target);
}

// In scan order, so that the first cell is the one that the map names the statue on.
std::vector<Cell> footprint(Cell corner, Cell size) {
    std::vector<Cell> cells;
    // Counts along the rows: with size {2, 3}, i = 3 gives the offset {1, 1}.
    for (int i = 0; i < size.x * size.y; ++i) cells.push_back(corner + Cell{i % size.x, i / size.x});
    return cells;
}

void bury(AreaDraft& area, const std::vector<Cell>& cells, int kind, int sand) {
    for (const Cell cell : cells) {
        area.map.BottomLayer[cell] = static_cast<std::uint8_t>(sand);
        area.claim(cell);
    }
    area.placeCover(cells.front(), kStatue + kind);
}

// Buries a statue and its mirror image, or a single one where the two fall together.
void buryPair(StageDraft& stage, AreaDraft& area, int kind) {
    const auto available = [&](Cell cell) { return area.offers(cell, Midstream) && area.offers(cell, Floor); };
    const Cell size = kStatueSizes[kind];
    for (int tries = 0; tries < kTriesToBury; ++tries) {
        const auto cells = footprint(stage.dice.pick(kAllCells), size);
        const Cell first = area.twinOf(cells.front());
        const Cell last = area.twinOf(cells.back());
        // Mirroring swaps the ends of the footprint, so the lesser coordinates give the new
        // corner. With the axis upright in the middle, columns 1 and 2 become 7 and 6, and the
        // twin starts at 6.
        const auto twin = footprint({std::min(first.x, last.x), std::min(first.y, last.y)}, size);
        // A footprint that is its own twin is allowed, as burying it twice writes the same values
        // again. One that covers its twin only in part is not.
        const bool overlap = cells != twin && std::ranges::find_first_of(cells, twin) != cells.end();
        if (overlap || !std::ranges::all_of(cells, available) || !std::ranges::all_of(twin, available)) continue;
        const int sand = kHiddenTile + (stage.toughness > 1);
        bury(area, cells, kind, sand);
        return bury(area, twin, kind, sand);
    }
    throw Misfit{};
}

}  // namespace

void ice(StageDraft& stage) {
    layTargetFloor(stage, eMISSION_TYPE_ICE, kIce, 3);
}

void weeds(StageDraft& stage) {
    layTargetFloor(stage, eMISSION_TYPE_WEEDS, kWeeds, 3);
}

void ink(StageDraft& stage) {
    layTargetFloor(stage, eMISSION_TYPE_ICE_INFECTION, kBadInfection, 1);
}

void gold(StageDraft& stage) {
    for (AreaDraft& area : stage.areas) {
        for (const Mark& mark : area.trace(stage.kit.walls, {Free, 5, 14}, stage.dice)) {
            area.map.BottomLayer[mark.cell] = kCleaned;
            area.claim(mark.cell);
        }
    }
    stage.addTarget(eMISSION_TYPE_FILL_INFECTION);
}

// The sand reaches further than the statues, so that they have to be searched for.
void statues(StageDraft& stage) {
    const int large = stage.dice.between(1, 2);
    const int small = stage.dice.between(0, large);
    const bool oneArea = stage.areas.size() == 1;
    for (AreaDraft& area : stage.areas) {
        layFloor(stage, area, kHiddenTile, 1);
        // The larger pair goes first, while there is most room for it.
        if (oneArea) buryPair(stage, area, large);
        buryPair(stage, area, small);
    }
    stage.addTarget(eMISSION_TYPE_HIDDEN_1X2 + small);
    // Two pairs of the same size share the target that was added above.
    if (oneArea && large != small) stage.addTarget(eMISSION_TYPE_HIDDEN_1X2 + large);
}

}  // namespace campaign::furnish
