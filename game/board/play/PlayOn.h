// The board's side of a continue after a fail. The popup adds the moves; it then has cells set
// aside, turns each into a special as its icon arrives, and finally lets play go on.
#pragma once

#include <vector>

#include "game/board/PuzzlePlay.h"
#include "game/board/play/PlayContext.h"

namespace shoalkin {

class PlayOn : public PlayPart {
public:
    using PlayPart::PlayPart;

    std::vector<ReservedCell> Get_ToChangeBlockInfo(int count);
    void Change_BlockToSpecial(int colour, int kind, Cell cell);
    void CheckMatch_Once();
    void shuffleIfStuck();

private:
    Sprite& addBomb(int colour, Vec2 place, bool blinking);
};

}  // namespace shoalkin
