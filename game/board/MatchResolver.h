// Turns what lies matched on the board into removals and specials. A scan first commits every
// run and then every square; a shape that makes a special is dealt with at once, while a plain
// run is only marked, so that a square may still claim its cells, and is removed afterwards.
#pragma once

#include <functional>
#include <vector>

#include "game/board/BoardContext.h"

namespace shoalkin {

class MatchResolver : public BoardPart {
public:
    using BoardPart::BoardPart;

    // The end of a swap that is no combination: fires a swapped special, resolves the matches and
    // schedules the fall, or takes the swap back when it has come to nothing.
    void MatchCheck_Normal(Cell from, Cell to);

    // Answers how many specials were made.
    int scanBoard();
    bool Check_Block(Cell start);
    bool Check_Block_for_Square(Cell corner);
    // Hands each block that the scan has left to be removed to `remove`, and wipes the marks.
    void takeMarked(const std::function<void(Cell)>& remove);

    // What the board's hooks of the same names do on a stage.
    bool commitShape(const MatchShape& shape);
    bool removeMarked(Cell cell);

    // Notes the hits that stones and boxes in the shape are owed, and spreads a cleaning along it.
    void markShape(const MatchShape& shape);
    // Shortly after a match, deals the hits that it owes to stones and boxes.
    void scheduleOwedHits();

private:
    bool canStartMatch(Cell cell) const;
    void markPlainRun(const std::vector<Cell>& cells);
    void mergeIntoSpecial(const std::vector<Cell>& cells, Cell target, MakeCode special);
    void scheduleFall(bool specialFired);
};

}  // namespace shoalkin
