// Where a bot sits: at a board on its own, or in the whole game with its HUD and popups.
#pragma once

#include <memory>
#include <optional>

#include "game/board/PuzzlePlay.h"
#include "tools/playtest/bots/LoneHost.h"

namespace playtest {

class Session;

class Seat {
public:
    virtual ~Seat() = default;

    virtual shoalkin::PuzzlePlay& board() const = 0;
    virtual bool isBusy() const = 0;
    virtual bool hasFailed() const = 0;
    virtual bool isResultOpen() const = 0;
    // Whether the HUD shows every target as met, where there is a HUD.
    virtual std::optional<bool> hudVerdict() const { return std::nullopt; }

    virtual void armItem(int item) = 0;
    virtual void leave() = 0;
};

// Both take a session that is not running, and return with the player to move. The whole game plays its own stage of
// that number, for a player who has had every guide.
std::unique_ptr<Seat> sitAlone(Session& game, const LoneStage& stage);
std::unique_ptr<Seat> sitInGame(Session& game, int stage);

}  // namespace playtest
