/*
 * Scores each legal move on a private copy of the board and returns the one with the highest
 * score. A move is carried out on the copy, valued as a firing, a combination or a set of matches,
 * and then taken back, so that one copy serves the whole list. Cell values come from the worth
 * table, which is built once per choice, and blasts are valued by the estimate. A small random
 * amount is added to each score to vary choices that are nearly equal.
 */
#include "tools/playtest/bots/GreedyBot.h"

#include <algorithm>
#include <limits>

#include "tools/playtest/bots/BlastEstimate.h"

namespace playtest {
namespace {

using namespace shoalkin;

// A special that is made still costs a move to fire, but it may be steered or combined by then.
constexpr float kShareOfLaterBlast = 0.7f;
// Flat bonus for making a special, as much as one plain block of a wanted colour.
constexpr float kAnySpecial = 10.f;
// Firing a special must beat this, or it is kept for a better moment.
constexpr float kWorthOfKeeping = 20.f;
// With this many moves left or fewer, firing costs nothing extra: a blast worth 15 scores -5 with
// ten moves left, but 15 with three.
constexpr int kMovesTooFewToKeep = 3;
constexpr float kWhim = 2.f;

class MoveAppraiser {
public:
    explicit MoveAppraiser(const PuzzlePlay& board)
        : state_(board.state()), worth_(board), movesLeft_(board.getMoveCount()) {}

    // The second swap must undo the first on every path, because the next move is appraised on the
    // same state.
    float appraise(Move move) {
        std::swap(state_[move.from], state_[move.to]);
        const float total = move.isTap() ? ofFiring(move.to) : ofSwap(move.from, move.to);
        std::swap(state_[move.from], state_[move.to]);
        return total;
    }

private:
    float ofSwap(Cell from, Cell to) {
        // The blocks have already changed places here. A combination replaces the match value
        // rather than adding to it.
        if (const Combination combination = combinationOf(state_[from], state_[to]); combination != Combination::None) {
            return BlastEstimate(state_, worth_).combine(combination, from, to) - costOfSpending();
        }
        float total = ofMatches();
        // Each pair names where a block came from and where it lies now, so both swapped blocks
        // get their turn.
        for (const auto& [was, now] : {std::pair(from, to), std::pair(to, from)}) {
            if (state_[now].hasSpecial()) total += ofFiring(now);
            if (kDropObjects.has(state_[now].BlockKind)) total += worth_.dropMoved(was, now);
        }
        return total;
    }

    float ofFiring(Cell cell) const {
        return BlastEstimate(state_, worth_).fire(state_[cell].SpecialType, cell) - costOfSpending();
    }

    float costOfSpending() const { return movesLeft_ > kMovesTooFewToKeep ? kWorthOfKeeping : 0.f; }

    // Runs come before squares, as in the game.
    float ofMatches() {
        state_.init_BlockMatchChecked();
        hitBeside_.fill(false);
        float total = 0.f;
        for (bool squares : {false, true}) {
            for (Cell cell : kAllCells) {
                if (!isPossible_MatchPossibleBlock(state_[cell])) continue;
                const auto shape = squares ? findSquare(state_, cell, JoinRule::Plain, JoinRule::Plain)
                                           : findRun(state_, cell, JoinRule::Plain);
                if (shape) total += ofShape(*shape);
            }
        }
        return total;
    }

    float ofShape(const MatchShape& shape) {
        const std::vector<Cell> cells = shape.cells();
        const auto isTaken = [&](Cell cell) { return state_.BlockMatchChecked[cell]; };
        // The search starts from every cell and so finds the same run several times; only the
        // first find counts. A shape that shares some cells still scores, but just for its new
        // ones.
        if (std::ranges::all_of(cells, isTaken)) return 0.f;
        // One marked cell is enough to give the cleaning value to every newly counted cell of the
        // shape.
        const bool cleans = std::ranges::any_of(cells, [&](Cell cell) { return state_.GoodInfectionMark[cell]; });

        float total = 0.f;
        for (Cell cell : cells) {
            if (std::exchange(state_.BlockMatchChecked[cell], true)) continue;
            total += worth_.matched(state_, cell) + ofNeighbours(cell) + (cleans ? worth_.cleaned(state_, cell) : 0.f);
        }
        const Cell middle = cells[cells.size() / 2];
        if (state_[middle].BlockKind == BLOCK_TYPE_BALLOON) total += ofBalloonBurst(middle);
        // A special made with the last move could never be fired. Otherwise a blast estimated at
        // 30 adds 10 + 0.7 * 30 = 31.
        if (shape.special != MakeCode::None && movesLeft_ > 1) {
            total +=
                kAnySpecial + kShareOfLaterBlast * BlastEstimate(state_, worth_).fire(specialOf(shape.special), middle);
        }
        return total;
    }

    // A mailbox answers every block that is matched beside it. Anything else is counted once.
    float ofNeighbours(Cell cell) {
        float total = 0.f;
        for (Cell step : kNeighbourSteps) {
            const Cell neighbour = cell + step;
            if (!neighbour.onGrid() || hitBeside_[neighbour]) continue;
            total += worth_.beside(state_, neighbour, state_[cell].BlockKind);
            hitBeside_[neighbour] = state_[neighbour].BlockKind != BLOCK_TYPE_MAILBOX;
        }
        return total;
    }

    float ofBalloonBurst(Cell centre) const {
        float total = 0.f;
        for (Cell step : kNeighbourSteps) {
            // Adding the step's quarter turn gives a corner: (1,0) + (0,1) = (1,1). The centre is
            // left out, as the match has already counted it.
            const Cell diagonal = step + Cell{-step.y, step.x};
            total += worth_.blasted(state_, centre + step) + worth_.blasted(state_, centre + diagonal);
        }
        // The balloons meet on any one of their cells.
        return total / 2;
    }

    BoardState state_;
    const CellWorth worth_;
    const int movesLeft_;
    Grid<bool> hitBeside_;
};

}  // namespace

Move chooseGreedily(const PuzzlePlay& board, const std::vector<Move>& moves, Random& whim) {
    MoveAppraiser appraiser(board);
    Move best = moves.front();
    // Scores can be negative, so the start must lie below all of them. On an exact tie the earlier
    // move stays.
    float bestWorth = std::numeric_limits<float>::lowest();
    for (Move move : moves) {
        const float worth = appraiser.appraise(move) + whim.real(0.f, kWhim);
        if (worth <= bestWorth) continue;
        best = move;
        bestWorth = worth;
    }
    return best;
}

}  // namespace playtest
