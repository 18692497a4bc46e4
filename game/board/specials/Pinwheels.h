// Pinwheels, which are collected once a match of every colour has been made beside them.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class Pinwheels : public BoardPart {
public:
    using BoardPart::BoardPart;

    void Make_PinWheel_Wing_setting(Node& /*pinwheel*/) {}  // PENDING
    // True when this completes the pinwheel.
    bool Update_PinWheel_Wing_setting(Cell, int /*colour*/, bool /*anyColour*/) { return false; }  // PENDING
};

}  // namespace shoalkin
