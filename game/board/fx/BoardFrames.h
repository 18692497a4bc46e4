// The frame animations of the board, looked up once when a board is set up.
#pragma once

#include "game/board/fx/BoardSprites.h"

namespace shoalkin {

// Holds the picture lists for the board's frame animations, so that effects such as swapFlash and
// lightFlash can borrow a ready list by reference instead of looking the frames up each time they
// play.
struct BoardFrames {
    using Frames = std::vector<SpriteFrame>;

    // Numbers run from 1 to the given count, so infectionGrowth goes from 01 to 10. The entries
    // must stay in the order of the fields, as C++ requires of designated initialisers.
    static BoardFrames Create_Animations() {
        return {.lightCircle = numberedFrames("eff_light_circle00%02d.png", 12),
                .waterEdge = numberedFrames("eff_water_edge_%d.png", 12),
                .waterLong = numberedFrames("eff_water_long_%d.png", 5),
                .waterShort = numberedFrames("eff_water_short_%d.png", 5),
                .bomb = numberedFrames("eff_bomb_b_%d.png", 1),
                .moveCircle = numberedFrames("eff_move_circle00%02d.png", 11),
                .infectionGrowth = numberedFrames("map_bottom_infect_bad_%02d.png", 10),
                .hammerHit = numberedFrames("eff_play_item_icon1_%02d.png", 13)};
    }

    Frames lightCircle;
    Frames waterEdge;
    Frames waterLong;
    Frames waterShort;
    Frames bomb;
    Frames moveCircle;
    Frames infectionGrowth;
    Frames hammerHit;
};

}  // namespace shoalkin
