// One attempt at a stage by a bot, through real touches, with the board's invariants checked after every turn.
#pragma once

#include <cstdint>
#include <string>

#include "tools/playtest/bots/LoneHost.h"

namespace playtest {

class Session;

enum class Bot {
    Greedy,     // works toward the targets
    Random,     // makes any legal move
    Impatient,  // touches anywhere in mid-cascade, uses items, skips the ending and may leave at any moment
};

// The bonus after a win takes long to play, and changes only the score.
enum class Ending { Watched, Skipped };

struct StageReport {
    enum class End { Won, Lost, Left, Broken };

    End end = End::Broken;
    int movesUsed = 0;  // before the ending's bonus
    int score = 0;
    int stars = 0;
    // What was wrong, when the attempt broke a rule.
    char problem[160] = {};

    bool operator==(const StageReport&) const = default;
};

// Starts the session afresh, and leaves it running as the attempt ended. The same seed gives the same report.
StageReport playStage(Session& game, const LoneStage& stage, Bot bot, std::uint64_t seed,
                      Ending ending = Ending::Watched);

// The same for one of the game's own stages, played in the whole game.
StageReport playStageInGame(Session& game, int stage, Bot bot, std::uint64_t seed);

// Reads one of the game's own stages from the session's assets. Throws a Failure when there is no such stage.
LoneStage shippedStage(Session& game, int number);

}  // namespace playtest
