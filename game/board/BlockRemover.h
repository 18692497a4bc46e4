// Takes blocks off the board. Every rule that clears a cell ends here: the cell is empty at once,
// while its sprite takes a moment to vanish. Starting the fall afterwards is the caller's job.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class BlockRemover : public BoardPart {
public:
    using BoardPart::BoardPart;

    // Removes what the cell holds, or gives one hit to its cover or to an object that takes several.
    // Only the animations wait for the delay.
    void Delete_Block_Action(Cell cell, float delay = 0.f);

    // How a special takes itself off the board: it only shrinks away, whatever its kind.
    void Delete_Block_None_Action(Cell cell);

    // A blast's hit: it also reaches stones and the floor, fires a special and bursts a balloon.
    void CrashBlock_at_Point(Cell cell, float delay = 0.f);

    // What the board's hook of the same name does on a stage.
    bool hitKind(Cell cell, float delay);

    // The removal of a plain block, whatever the cell holds: it is counted, scored and seen to vanish.
    void vanishBlock(Cell cell, float delay);
    // Empties the cell and scores it. Its sprite plays `exit` and bursts, and then the floor under it is hit.
    void removeWith(Cell cell, Action exit);
    // Takes the cell's sprite off the board at once and leaves the rest of its record alone.
    void discardSprite(Cell cell);
    // Empties the cell at once, without show or score.
    void clearCell(Cell cell);

    // True while a removed block has yet to hit the floor under it, which may meet a target.
    bool hasPendingHits() const { return pendingHits_ > 0; }
    void forgetPendingHits() { pendingHits_ = 0; }

private:
    void releaseLock(Cell cell);
    void hitBigBlock(Cell cell);
    void breakStoneInfection(Cell cell);
    void Delete_Block(Node& sprite);
    void Delay_RemoveBlock(Cell cell);

    int pendingHits_ = 0;
};

}  // namespace shoalkin
