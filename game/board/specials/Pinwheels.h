// Pinwheels, which are collected once a match of every colour has been made beside them. A pinwheel
// keeps the mask of its coloured wings in its hit points.
#pragma once

#include <optional>

#include "game/board/BoardContext.h"

namespace shoalkin {

class Pinwheels : public BoardPart {
public:
    using BoardPart::BoardPart;

    // One white wing for each colour of the stage.
    void Make_PinWheel_Wing_setting(Node& pinwheel);

    // Colours the wing of that colour or, without one, any white wing. True when this completes
    // the pinwheel, which the caller then removes.
    bool Update_PinWheel_Wing_setting(Cell cell, std::optional<int> colour = std::nullopt);

    // What the board's hook of the same name does on a stage.
    void onPinwheelWing(Cell cell, bool complete);

private:
    std::optional<int> drawWhiteWing(int mask) const;
    void UpCount_PinWheel();
};

}  // namespace shoalkin
