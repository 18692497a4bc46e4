/*
 * Plays a stage turn by turn: wait for the board to rest, see whether it is won or lost, check the
 * invariants, then let the bot touch. The seat hides whether the board stands alone or in the
 * whole game. A rule found broken during play is thrown as a Failure and ends up as text in the
 * report. Each attempt first resets the session, since a seat needs one that is not running.
 */
#include "tools/playtest/bots/StageRun.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "game/board/map/CMapParser.h"
#include "game/board/play/ItemAiming.h"
#include "game/core/data/StartUpTables.h"
#include "tools/playtest/bots/GreedyBot.h"
#include "tools/playtest/bots/Invariants.h"
#include "tools/playtest/bots/Seat.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

using namespace shoalkin;
using End = StageReport::End;

constexpr double kLongestTurn = 60;
// Each move that is left takes a fifth of a second to become a special, and all of them then go off.
constexpr double kLongestEnding = 180;
constexpr double kLongestAfterglow = 4;
// Half a second of unbroken quiet counts as rest, so that a single still frame in a cascade is not
// taken for the end of the turn.
constexpr int kRestFrames = Session::kFramesPerSecond / 2;
// Refused swaps and items cost no move, so a careless player needs a limit of another kind.
constexpr int kMostTurns = 2000;

void reset(Session& game, std::uint64_t seed) {
    if (game.isRunning()) game.kill();
    game.sounds().forget();
    game.setSeed(seed);
}

class Attempt {
public:
    // The seat is moved in before the board is taken from it, which holds because seat_ is
    // declared above board_. The bot draws from a generator of its own, seeded with the inverted
    // seed, so its choices do not use up the session's random numbers.
    Attempt(Session& game, std::unique_ptr<Seat> seat, Bot bot, std::uint64_t seed)
        : game_(game), seat_(std::move(seat)), board_(seat_->board()), bot_(bot), whim_(~seed) {}

    StageReport play(Ending ending = Ending::Watched) {
        StageReport report;
        try {
            // The end is filled in only after the check for missing assets, so a won stage that
            // lacked a picture stays Broken and carries a problem.
            const End end = playToTheEnd(ending);
            if (const auto missing = game_.missingAssets(); !missing.empty())
                throw Failure(missing.front() + " is missing");
            report.end = end;
        } catch (const Failure& failure) {
            std::snprintf(report.problem, sizeof report.problem, "after move %d: %s", movesUsed_, failure.what());
        }
        report.movesUsed = movesUsed_;
        report.score = score_;
        report.stars = stars_;
        return report;
    }

private:
    End playToTheEnd(Ending ending) {
        for (int turn = 0; turn < kMostTurns; ++turn) {
            waitForRest();
            if (board_.getIsMakeEnding()) return ending == Ending::Watched ? watchEnding() : End::Won;
            if (seat_->hasFailed()) return End::Lost;
            checkRest();
            if (bot_ != Bot::Impatient) {
                makeMove();
            } else if (!fidget()) {
                return End::Left;
            }
        }
        throw Failure("the stage never ends");
    }

    void waitForRest() {
        int quietFrames = 0;
        const auto turnIsOver = [&] {
            // A failed seat may still be busy, so failure counts as quiet as far as the seat goes.
            // One frame that is not quiet sets the count back to zero.
            quietFrames = isQuiet(board_) && (!seat_->isBusy() || seat_->hasFailed()) ? quietFrames + 1 : 0;
            return quietFrames > kRestFrames || board_.getIsMakeEnding();
        };
        const bool rested = game_.waitUntil(turnIsOver, kLongestTurn);
        // Taken before the checks below, so that a failure report names the right move and score.
        movesUsed_ = board_.getUserMoveCount();
        score_ = board_.getScore();
        if (!rested) throw Failure("the turn never ends");
        // Only makeMove sets an expectation; the impatient bot's touches are not held to one.
        if (expectedMoves_ && movesUsed_ != *expectedMoves_) throw Failure("a move did not cost exactly one");
    }

    static void require(const Breach& breach) {
        if (breach) throw Failure(*breach);
    }

    void checkRest() {
        // Sprites and flights may trail behind the board for up to four seconds. If the time runs
        // out, the checks run again to get the text of the breach.
        if (!game_.waitUntil([&] { return !checkSprites(board_) && !checkFlights(board_); }, kLongestAfterglow)) {
            require(checkSprites(board_));
            require(checkFlights(board_));
        }
        require(checkCells(board_));
        // The ending and the failure have been ruled out by now, so at this point met targets or a
        // move count of zero are themselves a breach.
        if (board_.is_EndGame_Check()) throw Failure("the targets are met, but the stage goes on");
        if (!board_.getIsCoinMission() && seat_->hudVerdict() == true)
            throw Failure("the HUD shows the targets as met");
        if (board_.getMoveCount() == 0) throw Failure("no move is left, but the stage goes on");
        if (lastRest_) require(checkProgress(*lastRest_, board_.state()));
        lastRest_ = board_.state();
    }

    void makeMove() {
        const std::vector<Move> moves = legalMoves(board_.state());
        expectedMoves_ = board_.getUserMoveCount() + 1;
        perform(game_, board_,
                bot_ == Bot::Greedy ? chooseGreedily(board_, moves, whim_) : moves[randomIndex(moves, whim_)]);
    }

    // A burst of touches with no regard for what the board is doing. False when the player has left.
    bool fidget() {
        for (int touches = whim_.between(1, 12); touches > 0; --touches) {
            // An urge of 0 leaves, and 1 to 11 arm an item at rest before the touch. Even urges
            // then pick a random cell and neighbour, odd ones a legal move if there is any: 7 may
            // arm an item and then goes for a legal move.
            const int urge = whim_.between(0, 199);
            if (urge == 0) return leave();
            // The HUD offers its items only while the board is at rest.
            if (urge < 12 && !seat_->isBusy() && isQuiet(board_)) seat_->armItem(whim_.between(kHammerItem, kWandItem));

            const std::vector<Move> moves = legalMoves(board_.state());
            const Cell from = randomCell(whim_);
            const Cell to = from + kNeighbourSteps[randomIndex(kNeighbourSteps, whim_)];
            const bool aimless = moves.empty() || urge % 2 == 0;
            // A neighbour off the grid is replaced by the start cell, so the stroke begins and
            // ends on the same cell.
            perform(game_, board_, aimless ? Move{from, to.onGrid() ? to : from} : moves[randomIndex(moves, whim_)]);
            game_.frames(whim_.between(0, 45));
            if (board_.getIsMakeEnding() || seat_->hasFailed()) break;
        }
        return true;
    }

    // Whatever was in flight must cope with the board being gone.
    bool leave() {
        if (whim_.between(0, 1) == 0) board_.ClearMap();
        lastRest_.reset();
        seat_->leave();
        game_.wait(kLongestAfterglow);
        return false;
    }

    // With more moves left than cells to spend them on, the ending waits for a touch.
    End watchEnding() {
        int quietFrames = 0;
        // Frames before the impatient bot starts to tap the ending away. The other bots get a
        // limit that is not reached, so they tap only when the ending waits for them.
        const int patience = bot_ == Bot::Impatient ? whim_.between(0, 600) : std::numeric_limits<int>::max();
        for (int frame = 0; !seat_->isResultOpen(); ++frame) {
            if (frame > kLongestEnding * Session::kFramesPerSecond) throw Failure("the ending never ends");
            quietFrames = isQuiet(board_) ? quietFrames + 1 : 0;
            const bool waiting = quietFrames > kRestFrames && board_.getMoveCount() > 0;
            if (board_.getIsEnddingAction() && (waiting || frame > patience)) game_.tap(board_.worldPosition());
            game_.frames();
        }
        // Only the score and the stars are read again; the moves used stay as they were before the
        // bonus.
        score_ = board_.getScore();
        stars_ = board_.header()->starsFor(score_);
        return End::Won;
    }

    Session& game_;
    std::unique_ptr<Seat> seat_;
    PuzzlePlay& board_;
    const Bot bot_;
    Random whim_;
    std::optional<BoardState> lastRest_;
    std::optional<int> expectedMoves_;
    int movesUsed_ = 0;
    int score_ = 0;
    int stars_ = 0;
};

}  // namespace

StageReport playStage(Session& game, const LoneStage& stage, Bot bot, std::uint64_t seed, Ending ending) {
    reset(game, seed);
    return Attempt(game, sitAlone(game, stage), bot, seed).play(ending);
}

StageReport playStageInGame(Session& game, int stage, Bot bot, std::uint64_t seed) {
    reset(game, seed);
    return Attempt(game, sitInGame(game, stage), bot, seed).play();
}

LoneStage shippedStage(Session& game, int number) {
    reset(game, 1);
    game.startEmpty();
    if (!CMapParser::hasStage(number)) throw Failure(stringf("there is no stage %d", number));
    CMapParser& maps = CMapParser::getShareMapParser();
    maps.Parser_map(number);
    maps.Parser_map_preset(number);

    LoneStage stage{.map = {*maps.MapDataHeader()}, .number = number};
    for (int index = 0; const MapData* area = maps.getMapData(index); ++index) stage.map.areas.push_back(*area);
    for (int column = 0; column < kBoardSize; ++column) {
        while (!maps.Is_PresetDequeEmpty(column)) stage.preset[column].push_back(maps.Get_BlockFromPreset(column));
    }
    stage.bubbleGun = number >= StartUpTables().unlockLevel(Feature::Gauge);
    return stage;
}

}  // namespace playtest
