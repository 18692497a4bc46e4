#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/board/map/MapData.h"

// The words that stage sources use for map values and targets.
namespace bake {

class Legend {
public:
    // With `count` above 1 it is a family, written "s1" to "s4" for `value` and those after it.
    struct Entry {
        std::string_view word;
        int value;
        int count = 1;
    };

    constexpr explicit Legend(std::span<const Entry> entries) : entries_(entries) {}

    // A number stands for itself. Throws a ValueError for any other word that is not in the legend.
    int valueOf(std::string_view word) const;
    std::string wordFor(int value) const;
    bool has(int value) const { return entryFor(value) != nullptr; }

private:
    const Entry* entryFor(int value) const;

    std::span<const Entry> entries_;
};

const Legend& blockLegend();
const Legend& targetLegend();

// One of the grids of an area.
struct LayerKind {
    std::string_view name;
    shoalkin::MapLayer shoalkin::MapData::*layer;
    const Legend& legend;
    // What a cell holds off the board, or when the grid is left out.
    int blank;
};

// Blocks first.
std::span<const LayerKind> layerKinds();

// Marks a cell that is not a part of the board.
inline constexpr std::string_view kOffBoard = "-";

}  // namespace bake
