// Re-deals a board on which the player has no move. It exchanges plain blocks until a move
// appears; failing that it recolours them, and in the end gives up mission objects for plain blocks.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class Shuffler : public PlayPart {
public:
    using PlayPart::PlayPart;

    // Ends by restarting the fall, whether or not it has found a move.
    void Suffle_Normal_Block();

    // True once it has given up several times running: this board will never have a move.
    bool isHopeless() const;
    void forgetFailures() { giveUps_ = 0; }

private:
    bool Check_Shuffle();
    bool exchangeUntilMove(bool (*takesPart)(const BlockType&));
    bool Shuffle_ChangeNormalBlock();
    void replaceOneObject();
    void topUpColours();
    void recolour(Cell cell);

    // Failed recolourings since an object was last replaced.
    int ShuffleChangeCount = 0;
    int giveUps_ = 0;
};

}  // namespace shoalkin
