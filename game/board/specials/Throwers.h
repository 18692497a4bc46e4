// What two of the big blocks scatter when they break: a doughnut oven's birds, which fly to the
// top of the board and become drop objects, and a pink box's weeds.
#pragma once

#include <vector>

#include "game/board/BoardContext.h"

namespace shoalkin {

class Throwers : public BoardPart {
public:
    using BoardPart::BoardPart;

    void releaseBirds(const BigBlockInfo& oven);
    void scatterWeeds(const BigBlockInfo& box);

private:
    std::vector<Cell> Get_PossiblePos_Mission30_For_BirdHouse() const;
    std::vector<Cell> Get_PossiblePos_Mission20_For_Bush(const BigBlockInfo& box) const;
    void MakeBlock_Effect_Bush(Vec2 from, Cell cell);
    void HideOriginalBlock_For_Bush(Cell cell);
    void ChangeBlock20_For_Bush(Cell cell);
};

}  // namespace shoalkin
