// What must be true of any board that is at rest and waiting for the player, whatever the stage and the moves so far.
#pragma once

#include <optional>
#include <string>

#include "game/board/PuzzlePlay.h"

namespace playtest {

class Session;

// Nothing falls, flies or is due to happen. A tap sets no flag at first, so this must hold for a while to mean rest.
bool isQuiet(shoalkin::PuzzlePlay& board);

// Plays on until the board has been quiet for half a second; false if that takes more than a minute.
[[nodiscard]] bool waitForQuiet(Session& game, shoalkin::PuzzlePlay& board);

// Each of these describes the first rule that it finds broken.
using Breach = std::optional<std::string>;

// The records, the marks and the flags.
Breach checkCells(shoalkin::PuzzlePlay& board);
// These two take a moment longer to come true: sprites settle, and icons reach the HUD.
Breach checkSprites(const shoalkin::PuzzlePlay& board);
Breach checkFlights(const shoalkin::PuzzlePlay& board);
// What may not have happened between two rests.
Breach checkProgress(const shoalkin::BoardState& before, const shoalkin::BoardState& after);

}  // namespace playtest
