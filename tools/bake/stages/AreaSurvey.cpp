/*
 * Answers questions about a map by reading its layers: what a value counts as, how many things a
 * target would find, where blocks come from and go next, and whether fixed blocks match. The flow
 * functions work one step at a time, and callers chain the steps into paths; `isOpen` filters
 * their results, so the cells they return are on the board. The match functions first reduce the
 * block layer to a grid of matching kinds, with 0 for what cannot match, and then compare only
 * those numbers. Nothing here alters the map it is given.
 */
#include "tools/bake/stages/AreaSurvey.h"

#include <algorithm>

namespace bake {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;

constexpr int kColours = 6;
constexpr int kBoxLayers = 4;
// Each family is six consecutive values, one for each colour in the same order. The rainbow has no
// colour, so `isSpecial` tests for it apart.
constexpr int kSpecialFamilies[] = {kColumnLine, kRowLine, kBomb, kFish};

// Cells off the board are left out, whatever value they hold.
int countFamily(const MapData& area, const MapLayer& layer, int first, int count = 1) {
    return static_cast<int>(std::ranges::count_if(
        kAllCells, [&](Cell cell) { return area.BoardMask[cell] && inFamily(layer[cell], first, count); }));
}

bool isBoxed(const MapData& area, Cell cell) {
    return inFamily(area.TopLayer[cell], kBox, kBoxLayers);
}

// Boxes and webs hold a block in place. `onBoard` has to come first, since `hasFixedMove` also
// passes neighbours that lie beyond the grid.
bool isSwappable(const MapData& area, Cell cell) {
    if (!onBoard(area, cell) || isBoxed(area, cell) || area.TopLayer[cell] == kWeb) return false;
    const int value = area.BlockLayer[cell];
    return matchingKind(value) != 0 || isSpecial(value) || inFamily(value, kDropObject, 3) || value == kPig ||
           value == kCoin || value == kVase;
}

Grid<int> matchingKinds(const MapData& area) {
    Grid<int> kinds;
    for (const Cell cell : kAllCells) {
        // Boxed blocks get 0 and cannot match. A block under a web keeps its kind, so it can
        // complete a run even though it cannot be swapped.
        if (area.BoardMask[cell] && !isBoxed(area, cell)) kinds[cell] = matchingKind(area.BlockLayer[cell]);
    }
    return kinds;
}

bool repeatsAt(const Grid<int>& kinds, Cell cell, std::initializer_list<Cell> steps) {
    // Kind 0 must not match itself, or three empty cells would make a run. The grid test comes
    // before the lookup that depends on it.
    return kinds[cell] != 0 && std::ranges::all_of(steps, [&](Cell step) {
               return (cell + step).onGrid() && kinds[cell + step] == kinds[cell];
           });
}

// Looks only to the right and up, so a run is found at its left or bottom end: one over x = 2, 3,
// 4 is found at 2 but not at 3. Callers must therefore try all cells.
bool startsRun(const Grid<int>& kinds, Cell cell) {
    return repeatsAt(kinds, cell, {kStepRight, kStepRight * 2}) || repeatsAt(kinds, cell, {kStepUp, kStepUp * 2});
}

}  // namespace

bool isSpecial(int blockValue) {
    return blockValue == kRainbow ||
           std::ranges::any_of(kSpecialFamilies, [&](int first) { return inFamily(blockValue, first, kColours); });
}

int matchingKind(int blockValue) {
    // Families go first because their values are reduced to a colour: `kBomb + 2` gives 3 and so
    // matches a plain block of colour 3. Other values above the balloon give 0.
    for (const int first : kSpecialFamilies) {
        if (inFamily(blockValue, first, kColours)) return blockValue - first + 1;
    }
    return blockValue <= kBalloon ? blockValue : 0;
}

bool isTwoByTwo(int blockValue) {
    return std::ranges::count(std::array{kStrongbox, kCookieOven, kPinkBox, kDoughnutOven, kCake}, blockValue) > 0;
}

bool onBoard(const MapData& area, Cell cell) {
    return cell.onGrid() && area.BoardMask[cell] != 0;
}

bool fixesEveryBlock(const MapData& area) {
    return countFamily(area, area.BlockLayer, kRandomColour) == 0;
}

std::optional<int> placedFor(const MapData& area, int targetType) {
    const auto blocks = [&](int first, int count = 1) { return countFamily(area, area.BlockLayer, first, count); };
    const auto bottoms = [&](int first, int count = 1) { return countFamily(area, area.BottomLayer, first, count); };
    switch (targetType) {
        // Counts cells, not layers or strength: a stone of the fourth value adds 1, the same as
        // one of the first.
        case eMISSION_TYPE_STONE: return blocks(kStone, 4);
        case eMISSION_TYPE_ICE: return bottoms(kIce, 3);
        case eMISSION_TYPE_ICE_INFECTION: return bottoms(kBadInfection);
        case eMISSION_TYPE_STONE_INFECTION: return blocks(kStoneInfection);
        case eMISSION_TYPE_BOX: return blocks(kBoxedObject);
        // Each cell of the board is to be covered, so the target is the size of the board.
        case eMISSION_TYPE_FILL_INFECTION: return area.BoardMask.count(1);
        case eMISSION_TYPE_HIDDEN_1X2:
        case eMISSION_TYPE_HIDDEN_2X2:
        case eMISSION_TYPE_HIDDEN_2X3:
            // Relies on the three target types and the three statue values being consecutive and
            // in the same order; the 2x2 target is one past the first and so counts `kStatue + 1`.
            return countFamily(area, area.TopLayer, kStatue + targetType - eMISSION_TYPE_HIDDEN_1X2);
        case eMISSION_TYPE_BUTTERFLY: return blocks(kButterflyStone, 4);
        case eMISSION_TYPE_PINWHEEL: return blocks(kPinwheel);
        // A big block has its value in its corner cell only, so counting cells counts it once.
        case eMISSION_TYPE_STRONGBOX: return blocks(kStrongbox);
        case eMISSION_TYPE_WHITECHOCO: return blocks(kWhiteChoco1) + blocks(kWhiteChoco2) + blocks(kWhiteChoco3);
        // A pink box leaves weeds when it breaks.
        case eMISSION_TYPE_WEEDS: return bottoms(kWeeds, 3) + blocks(kPinkBox);
        default: return std::nullopt;
    }
}

std::optional<int> placedFor(const StageMap& stage, int targetType) {
    // Stays empty when the areas cannot count this target, which differs from a total of 0, where
    // the target is countable but nothing was placed.
    std::optional<int> total;
    for (const MapData& area : stage.areas) {
        if (const auto placed = placedFor(area, targetType)) total = total.value_or(0) + *placed;
    }
    return total;
}

std::vector<Cell> arrivalCells(const StageMap& stage, size_t areaIndex) {
    std::vector<Cell> cells;
    // The first area has none before it, and the index below would wrap around.
    if (areaIndex == 0) return cells;
    for (const LinkData& link : stage.areas[areaIndex - 1].ConnectPointList) {
        if (!link.withinArea()) cells.push_back(link.exit());
    }
    return cells;
}

std::vector<Cell> headwaters(const StageMap& stage, size_t areaIndex) {
    const MapData& area = stage.areas[areaIndex];
    Grid<bool> fallenInto;
    for (const Cell cell : arrivalCells(stage, areaIndex)) fallenInto[cell] = true;
    // The exit of a link to another area is a position in that area, so it must leave the mark
    // here as it is.
    for (const LinkData& link : area.ConnectPointList) fallenInto[link.exit()] |= link.withinArea();
    for (const Cell cell : kAllCells) {
        const Cell next = cell + area.flowAt(cell);
        // This goes by the mask and not by `isOpen`, so a cell under a mailbox or hat is no
        // headwater although neither lets blocks through.
        if (area.BoardMask[cell] && next.onGrid()) fallenInto[next] = true;
    }
    std::vector<Cell> cells;
    std::ranges::copy_if(kAllCells, std::back_inserter(cells),
                         [&](Cell cell) { return isOpen(area, cell) && !fallenInto[cell]; });
    std::ranges::sort(cells);
    return cells;
}

bool isOpen(const MapData& area, Cell cell) {
    return onBoard(area, cell) && area.BlockLayer[cell] != kMailbox && area.BlockLayer[cell] != kMagicHat;
}

std::vector<Cell> straightMoves(const MapData& area, Cell from) {
    // A cell at the entry of a link can have two successors or more: the one along its flow and
    // the exit of each link.
    std::vector<Cell> cells{from + area.flowAt(from)};
    for (const LinkData& link : area.ConnectPointList) {
        if (link.withinArea() && link.entry() == from) cells.push_back(link.exit());
    }
    // This also removes a step beyond the grid, because `isOpen` starts with the board test.
    std::erase_if(cells, [&](Cell cell) { return !isOpen(area, cell); });
    return cells;
}

std::vector<Cell> slidingMoves(const MapData& area, Cell from) {
    const Cell flow = area.flowAt(from);
    // Swapping x and y gives a direction across the flow: 0,-1 becomes -1,0. Its sign does not
    // matter, as both sides are tried.
    const Cell aside{flow.y, flow.x};
    std::vector<Cell> cells;
    for (const Cell side : {from + aside, from - aside}) {
        // A block in the side cell bars the slide, and an open cell holds one as soon as the board is full.
        if (isOpen(area, side + flow) && !isOpen(area, side)) cells.push_back(side + flow);
    }
    // Nothing slides into a cell that has a supply of its own.
    std::erase_if(cells, [&](Cell cell) {
        return std::ranges::count(area.CreatePointList, cell) > 0 ||
               std::ranges::any_of(area.ConnectPointList,
                                   [&](const LinkData& link) { return link.withinArea() && link.exit() == cell; });
    });
    return cells;
}

std::optional<Cell> findReadyMatch(const MapData& area) {
    const Grid<int> kinds = matchingKinds(area);
    for (const Cell cell : kAllCells) {
        // The square is tested from its lower left cell, so together with the runs each shape has
        // one cell that finds it.
        if (startsRun(kinds, cell) || repeatsAt(kinds, cell, {kStepRight, kStepUp, kStepRight + kStepUp})) return cell;
    }
    return std::nullopt;
}

bool hasFixedMove(const MapData& area) {
    const Grid<int> kinds = matchingKinds(area);
    for (const Cell cell : kAllCells) {
        if (!isSwappable(area, cell)) continue;
        if (isSpecial(area.BlockLayer[cell])) return true;
        // Right and up are enough, since each pair of neighbours is met from its left or lower
        // cell.
        for (const Cell other : {cell + kStepRight, cell + kStepUp}) {
            if (!isSwappable(area, other)) continue;
            // Each swap is tried on a fresh copy so that trials do not add up. The whole copy is
            // searched, so a run that stood before the swap also counts as a move.
            Grid<int> swapped = kinds;
            std::swap(swapped[cell], swapped[other]);
            if (std::ranges::any_of(kAllCells, [&](Cell start) { return startsRun(swapped, start); })) return true;
        }
    }
    return false;
}

}  // namespace bake
