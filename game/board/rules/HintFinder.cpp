/*
 * Searches tables of shapes for a swap that would bring blocks of one colour together, and returns
 * the cells of the first shape that fits. findHint runs one ShapeSearch through the colours of the
 * stage's missions and then through all matching kinds, each time from the five-block shapes down
 * to plain threes. Within a table the base cell is the outer loop, so the order of kAllCells
 * counts before the order of the shapes.
 */
#include "game/board/rules/HintFinder.h"

#include <span>

namespace shoalkin {
namespace {

// The base block, moved by `step`, completes the shape with the blocks at these offsets.
template <std::size_t Others>
struct HintShape {
    // Offsets count from the base's cell before the move. In the first rainbow shape a base at {4,
    // 4} steps down to {4, 3} and closes the gap between {2, 3}, {3, 3}, {5, 3} and {6, 3}.
    Cell step;
    Cell others[Others];
};

// clang-format off
constexpr HintShape<4> kRainbowShapes[] = {
    {kStepDown,  {{-2, -1}, {-1, -1}, {1, -1}, {2, -1}}},  {kStepUp,    {{-2, 1}, {-1, 1}, {1, 1}, {2, 1}}},
    {kStepLeft,  {{-1, 2}, {-1, 1}, {-1, -1}, {-1, -2}}},  {kStepRight, {{1, 2}, {1, 1}, {1, -1}, {1, -2}}},
};
// The moved block lands where a row of three and a column of three meet.
constexpr HintShape<4> kBombShapes[] = {
    {kStepLeft,  {{-1, 1}, {-1, 2}, {-2, 0}, {-3, 0}}},    {kStepLeft,  {{-1, -1}, {-1, -2}, {-2, 0}, {-3, 0}}},
    {kStepRight, {{1, 1}, {1, 2}, {2, 0}, {3, 0}}},        {kStepRight, {{1, -1}, {1, -2}, {2, 0}, {3, 0}}},
    {kStepUp,    {{-1, 1}, {1, 1}, {0, 2}, {0, 3}}},       {kStepDown,  {{-1, -1}, {1, -1}, {0, -2}, {0, -3}}},
    {kStepLeft,  {{-1, -1}, {-1, 1}, {-2, 0}, {-3, 0}}},   {kStepRight, {{1, -1}, {1, 1}, {2, 0}, {3, 0}}},
    {kStepUp,    {{-2, 1}, {-1, 1}, {0, 2}, {0, 3}}},      {kStepUp,    {{2, 1}, {1, 1}, {0, 2}, {0, 3}}},
    {kStepDown,  {{-2, -1}, {-1, -1}, {0, -2}, {0, -3}}},  {kStepDown,  {{2, -1}, {1, -1}, {0, -2}, {0, -3}}},
};
// The moved block lands second or third in a line of four; if it landed at an end, the other three
// would already be a match.
constexpr HintShape<3> kLineShapes[] = {
    {kStepLeft,  {{-1, 1}, {-1, -1}, {-1, -2}}},  {kStepRight, {{1, 1}, {1, -1}, {1, -2}}},
    {kStepLeft,  {{-1, 2}, {-1, 1}, {-1, -1}}},   {kStepRight, {{1, 2}, {1, 1}, {1, -1}}},
    {kStepUp,    {{-2, 1}, {-1, 1}, {1, 1}}},     {kStepDown,  {{-2, -1}, {-1, -1}, {1, -1}}},
    {kStepUp,    {{-1, 1}, {1, 1}, {2, 1}}},      {kStepDown,  {{-1, -1}, {1, -1}, {2, -1}}},
};
// The moved block fills the last corner of a two by two square.
constexpr HintShape<3> kFishShapes[] = {
    {kStepLeft,  {{-1, 1}, {-2, 1}, {-2, 0}}},    {kStepLeft,  {{-1, -1}, {-2, -1}, {-2, 0}}},
    {kStepRight, {{1, 1}, {2, 1}, {2, 0}}},       {kStepRight, {{1, -1}, {2, -1}, {2, 0}}},
    {kStepUp,    {{-1, 1}, {-1, 2}, {0, 2}}},     {kStepUp,    {{1, 1}, {1, 2}, {0, 2}}},
    {kStepDown,  {{-1, -1}, {-1, -2}, {0, -2}}},  {kStepDown,  {{1, -1}, {1, -2}, {0, -2}}},
};
constexpr HintShape<2> kPlainShapes[] = {
    {kStepUp,    {{0, 2}, {0, 3}}},      {kStepLeft,  {{-2, 0}, {-3, 0}}},
    {kStepDown,  {{0, -2}, {0, -3}}},    {kStepRight, {{2, 0}, {3, 0}}},
    {kStepUp,    {{-1, 1}, {1, 1}}},     {kStepLeft,  {{-1, 1}, {-1, -1}}},
    {kStepDown,  {{-1, -1}, {1, -1}}},   {kStepRight, {{1, -1}, {1, 1}}},
    {kStepUp,    {{1, 1}, {2, 1}}},      {kStepRight, {{1, 1}, {1, 2}}},
    {kStepLeft,  {{-1, 1}, {-1, 2}}},    {kStepUp,    {{-1, 1}, {-2, 1}}},
    {kStepDown,  {{-1, -1}, {-2, -1}}},  {kStepLeft,  {{-1, -1}, {-1, -2}}},
    {kStepRight, {{1, -1}, {1, -2}}},    {kStepDown,  {{1, -1}, {2, -1}}},
};
// clang-format on

// Each search leaves what it finds in `found`.
class ShapeSearch {
public:
    ShapeSearch(const BoardState& state, std::optional<Cell> lastHint) : state_(state), lastHint_(lastHint) {}

    // The first table with a fit ends the search, so a line of four anywhere comes before a plain
    // three at the first cell.
    bool searchBestFirst(KindSet kinds) {
        return fnSearch59BombCreateBlock(kinds) || fnSearchAreaBombCreateBlock(kinds) ||
               fnSearchLineBombCreateBlock(kinds) || fnSearchMissileCreateBlock(kinds) || fnSearchMatchBlock(kinds);
    }

    std::vector<Cell> found;

private:
    bool fnSearch59BombCreateBlock(KindSet kinds) { return search(kinds, kRainbowShapes); }
    bool fnSearchAreaBombCreateBlock(KindSet kinds) { return search(kinds, kBombShapes); }
    bool fnSearchLineBombCreateBlock(KindSet kinds) { return search(kinds, kLineShapes); }
    bool fnSearchMissileCreateBlock(KindSet kinds) { return search(kinds, kFishShapes); }
    bool fnSearchMatchBlock(KindSet kinds) { return search(kinds, kPlainShapes); }

    template <class Shapes>
    bool search(KindSet kinds, const Shapes& shapes) {
        for (Cell base : kAllCells) {
            if (!usable(base, kinds)) continue;
            for (const auto& shape : shapes) {
                if (take(base, shape.step, shape.others)) return true;
            }
        }
        return false;
    }

    bool usable(Cell cell, KindSet kinds) const { return isBare(state_.peek(cell), kinds) && cell != lastHint_; }

    bool take(Cell base, Cell step, std::span<const Cell> others) {
        // The block that gives way is not compared with the base's colour; it only has to be
        // uncovered and of a matching kind.
        const BlockType& partner = state_.peek(base + step);
        if (partner.covered() || !kMatchingKinds.has(partner.BlockKind)) return false;
        for (Cell offset : others) {
            if (!usable(base + offset, {state_[base].BlockKind})) return false;
        }
        // Written only once the whole shape fits, so a failed search leaves the list empty, and
        // findHint returns it as it is.
        found = {base};
        for (Cell offset : others) found.push_back(base + offset);
        return true;
    }

    const BoardState& state_;
    std::optional<Cell> lastHint_;
};

}  // namespace

std::vector<Cell> findHint(const BoardState& state, const MapDataLight* header, std::optional<Cell> lastHint) {
    ShapeSearch search(state, lastHint);
    if (header) {
        for (int type : header->TargetType) {
            // Each mission's colour goes through all the tables before the next one, so a plain
            // three of the first beats a line of five of the second.
            if (isColourMission(type) && search.searchBestFirst({kindOf(type)})) return search.found;
        }
    }
    search.searchBestFirst(kMatchingKinds);
    return search.found;
}

}  // namespace shoalkin
