#pragma once

#include <array>
#include <vector>

#include "game/core/data/ThemeRecord.h"

namespace shoalkin {

// Decides whether the floor holds a decoration at a new place, which it does when the middle and both
// ends of its base lie on it. It remembers where each of the three last stood, so a drag tests only a
// few triangles for each move.
class Footing {
public:
    // `condition` is the table's "decocondition": 1 looks in the cells whose bounds hold the middle, 2 in
    // all cells, and with any other value the floor never holds it.
    bool holds(const tagAQUARIUMBGDATA& theme, int condition, Vec2 middle, float width);

private:
    using Cell = tagAQUARIUMBGCELLDATA;

    struct Foot {
        Vec2 position;
        bool found = false;
        int cell = 0;
        int triangle = 0;
    };

    // True once all three feet are found.
    bool fnDecoAreaCheck(const Cell& cell);
    bool searchWithinBounds(const std::vector<Cell>& cells, bool familiar);
    void search(const Cell& cell, Foot& foot, int distance);

    // The middle, the right end and the left end.
    std::array<Foot, 3> feet_;
};

}  // namespace shoalkin
