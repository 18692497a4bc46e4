// The magic hat, which throws blocks of colour 6 onto the board at every third hit. Once enough of
// them are on their way to meet the target, every hat tips over and takes no more hits.
#pragma once

#include <vector>

#include "game/board/BoardContext.h"

namespace shoalkin {

class HatAnimations;

class MagicHat : public BoardPart {
public:
    using BoardPart::BoardPart;

    // One hit, unless the hat is still moving from the last.
    void Action_For_MagicHat(Cell cell);

private:
    HatAnimations looksOf(Cell cell) const;
    void fire(Cell cell);
    int ballsStillNeeded() const;
    int Get_Block6_Count_For_MagicHat() const { return state_.getBlockCount(BLOCK_TYPE_COLOR_6); }
    std::vector<Cell> Get_PossibleIndexThrowBlock_For_MagicHat(int count);
    void CallFunc_Effect_For_MagicHat(Cell hat, const std::vector<Cell>& targets);
    void Create_Cover_For_MagicHat();
};

}  // namespace shoalkin
