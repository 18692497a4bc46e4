/*
 * Judges one area of a stage and adds a message to the shared `Problems` list for what breaks a
 * rule, without changing the stage. The cell checks read the layers directly, while the flow
 * checks build on one flood fill, `reachedFrom`, which is given different move functions from the
 * area survey. Feeding, cycles and drop objects are thus the same search with other starting cells
 * and other moves. The checks keep going after a report, so several faults can come out of a
 * single run.
 */
#include "tools/bake/stages/AreaRules.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "tools/bake/stages/Legend.h"

namespace bake {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;

// Width and height, indexed by `top - kStatue`, so the order must follow the statue values: 1x2,
// 2x2, 2x3.
constexpr Cell kStatueSizes[] = {{1, 2}, {2, 2}, {2, 3}};
// Besides colours, a spawner's marker has an icon for these only.
constexpr int kSpawnable[] = {kBalloon, kDropObject, kDropObject + 1, kDropObject + 2, kColumnLine, kRowLine,
                              kBomb,    kRainbow,    kFish,           kPetSnack,       kPig,        kCoin};

bool isDropObject(int value) {
    return inFamily(value, kDropObject, 3);
}

// Depth-first fill from the cells of `frontier`, which count as reached themselves. `movesOf` must
// give cells that are on the grid, because each one is used as an index.
template <class Moves>
Grid<bool> reachedFrom(std::vector<Cell> frontier, Moves movesOf) {
    Grid<bool> reached;
    while (!frontier.empty()) {
        const Cell cell = frontier.back();
        frontier.pop_back();
        // A cell is marked on its first visit and skipped afterwards, which is what ends the
        // search when moves lead round in a loop.
        if (std::exchange(reached[cell], true)) continue;
        std::ranges::copy(movesOf(cell), std::back_inserter(frontier));
    }
    return reached;
}

}  // namespace

void AreaRules::report(const std::string& message) const {
    problems_.add(stage_.lines.ofArea(index_), message);
}

void AreaRules::report(Cell cell, const std::string& message) const {
    report(fmt::format("at {},{}: {}", cell.x, cell.y, message));
}

void AreaRules::checkCells() const {
    // Both grids live across the whole loop so that a later footprint sees the cells of an earlier
    // one. They are separate because a statue may share cells with a big block, but not with
    // another statue.
    Grid<bool> underBigBlock;
    Grid<bool> underStatue;
    for (const Cell cell : kAllCells) {
        if (!area_.BoardMask[cell]) {
            if (area_.BottomLayer[cell] != 0 || area_.TopLayer[cell] != 0) report(cell, "something lies off the board");
            continue;
        }
        checkValues(cell);
        const int top = area_.TopLayer[cell];
        // The value sits in the lower left cell of the thing, and the footprint extends right and
        // up from there.
        if (isTwoByTwo(area_.BlockLayer[cell])) checkFootprint(cell, {2, 2}, "big block", underBigBlock);
        if (inFamily(top, kStatue, 3)) checkFootprint(cell, kStatueSizes[top - kStatue], "statue", underStatue);
    }
}

void AreaRules::checkValues(Cell cell) const {
    for (const LayerKind& kind : layerKinds()) {
        const int value = (area_.*kind.layer)[cell];
        // Unknown values can get this far because a source may write a bare number instead of a
        // word. Zero passes in each layer, whether or not its legend lists it.
        if (value != 0 && !kind.legend.has(value))
            report(cell, fmt::format("{} has no meaning in '{}'", value, kind.name));
    }
    const int block = area_.BlockLayer[cell];
    const bool boxed = inFamily(area_.TopLayer[cell], kBox, 4);
    if (block == kBoxedObject && !boxed) report(cell, "a key must lie under a box");
    if (isSpecial(block) && boxed) report(cell, "a special must not lie under a box");
}

void AreaRules::checkFootprint(Cell corner, Cell size, const std::string& what, Grid<bool>& taken) const {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Cell cell = corner + Cell{x, y};
            // The first bad cell ends the check, so a thing gives one message at its corner. A 2x2
            // block at 8,0 would need x = 9 and is reported here.
            if (!onBoard(area_, cell)) return report(corner, "the " + what + " reaches off the board");
            if (std::exchange(taken[cell], true)) return report(corner, "the " + what + " overlaps another");
        }
    }
}

void AreaRules::checkFlow() const {
    checkFixtures();
    checkFeeding();
    checkCycles();
    checkDropObjects();
}

void AreaRules::checkFixtures() const {
    for (size_t i = 0; i < area_.CreatePointList.size(); ++i) {
        const Cell cell = area_.CreatePointList[i];
        if (!onBoard(area_, cell)) report(cell, "the spawner is off the board");
        // The weight list may be shorter than the point list; a spawner past its end has no
        // weights to check.
        if (i >= area_.CreatePercentList.size()) continue;
        for (const auto& [value, percent] : area_.CreatePercentList[i]) {
            if (!inFamily(value, 1, 6) && std::ranges::count(kSpawnable, value) == 0) {
                report(cell, fmt::format("a spawner cannot give '{}'", blockLegend().wordFor(value)));
            }
        }
    }
    for (const LinkData& link : area_.ConnectPointList) {
        // The exit is tested against the mask of the area it leads to, which may not be this one.
        // A null destination counts as an end off the board.
        const MapData* destination = stage_.map.area(link.EndSubIndex);
        if (!onBoard(area_, link.entry()) || !destination || !onBoard(*destination, link.exit())) {
            report(link.entry(), "an end of the link is off the board");
        }
    }
    for (const Cell cell : area_.BoxPointList) {
        if (!onBoard(area_, cell)) report(cell, "the exit is off the board");
    }
}

void AreaRules::checkFeeding() const {
    std::vector<Cell> sources = arrivalCells(stage_.map, index_);
    sources.insert(sources.end(), area_.CreatePointList.begin(), area_.CreatePointList.end());
    // A closed or off-board source feeds nothing, and the fill would mark it as reached all the
    // same.
    std::erase_if(sources, [&](Cell cell) { return !isOpen(area_, cell); });
    const Grid<bool> fed = reachedFrom(sources, [&](Cell cell) {
        std::vector<Cell> moves = straightMoves(area_, cell);
        std::ranges::copy(slidingMoves(area_, cell), std::back_inserter(moves));
        return moves;
    });
    // Only the first starved cell is reported, so one gap that cuts off many cells gives one
    // message.
    const auto starved = std::ranges::find_if(kAllCells, [&](Cell cell) { return isOpen(area_, cell) && !fed[cell]; });
    if (starved != kAllCells.end()) report(*starved, "no spawner feeds this cell");
}

void AreaRules::checkCycles() const {
    const auto falls = [&](Cell cell) { return straightMoves(area_, cell); };
    for (const Cell cell : kAllCells) {
        // The fill starts from the cell's successors, not from the cell, since starting cells are
        // marked at once. The cell is therefore reached only if its own flow leads back to it.
        if (isOpen(area_, cell) && reachedFrom(falls(cell), falls)[cell])
            return report(cell, "blocks flow in a circle");
    }
}

std::vector<Cell> AreaRules::dropObjectSources() const {
    std::vector<Cell> sources;
    std::ranges::copy_if(kAllCells, std::back_inserter(sources),
                         [&](Cell cell) { return area_.BoardMask[cell] && isDropObject(area_.BlockLayer[cell]); });
    for (size_t i = 0; i < area_.CreatePointList.size(); ++i) {
        const Cell cell = area_.CreatePointList[i];
        const bool weighted =
            i < area_.CreatePercentList.size() &&
            std::ranges::any_of(area_.CreatePercentList[i], isDropObject, &DropWeights::value_type::first);
        // Presets belong to columns, not to areas, so a drop object queued for column 3 makes each
        // spawner in column 3 a source.
        if (weighted || std::ranges::any_of(stage_.preset[cell.x], isDropObject)) sources.push_back(cell);
    }
    return sources;
}

void AreaRules::checkDropObjects() const {
    const auto sinks = [&](Cell cell) {
        // A drop object slides only where it cannot fall straight. Feeding tries both kinds of
        // move at each cell, but here that would count exits which the object passes by.
        const std::vector<Cell> straight = straightMoves(area_, cell);
        return straight.empty() ? slidingMoves(area_, cell) : straight;
    };
    for (const Cell source : dropObjectSources()) {
        const Grid<bool> path = reachedFrom({source}, sinks);
        // A source that is itself an exit passes, as the fill marks it. Without exits `none_of` is
        // true, so each source is reported.
        if (std::ranges::none_of(area_.BoxPointList, [&](Cell exit) { return path[exit]; })) {
            report(source, "a drop object falls from here to no exit");
        }
    }
}

void AreaRules::checkOpening() const {
    if (const auto match = findReadyMatch(area_)) report(*match, "the fixed blocks already match");
    // A randomly coloured block might supply a move, so a lack of moves is certain only when each
    // block is fixed. A ready match needs no such condition.
    if (fixesEveryBlock(area_) && !hasFixedMove(area_)) report("the fixed blocks leave no move");
}

}  // namespace bake
