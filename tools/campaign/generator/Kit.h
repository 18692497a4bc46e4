// The hand-drawn outlines and patterns of content/campaign, from which the generator puts its stages together.
#pragma once

#include <string>
#include <vector>

#include "game/board/map/Cell.h"

namespace campaign {

using shoalkin::Cell;
using shoalkin::Grid;

struct Stencil {
    std::string name;
    // 0 where nothing is drawn. In a pattern, the most hits that the thing placed there may take.
    Grid<int> depth;
};

using Stencils = std::vector<Stencil>;

struct Kit {
    Stencils shapes;
    Stencils twins;
    Stencils rooms;
    Stencils fields;
    Stencils walls;
    Stencils spots;
    Stencils pads;

    // Throws for a file that is missing or badly drawn.
    static Kit load(const std::string& folder);
};

}  // namespace campaign
