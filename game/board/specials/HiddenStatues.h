// The statues that lie under the floor and are collected once nothing covers them.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class HiddenStatues : public BoardPart {
public:
    using BoardPart::BoardPart;

    void CreateMapObject_Statue() {}  // PENDING
    void Check_Statues_GetAble() {}  // PENDING
};

}  // namespace shoalkin
