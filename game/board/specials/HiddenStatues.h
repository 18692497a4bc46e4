// The statues that lie under the floor and are collected once nothing covers them.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class HiddenStatues : public BoardPart {
public:
    using BoardPart::BoardPart;

    void CreateMapObject_Statue();
    // Sends every uncovered statue to the HUD; true when none is left covered.
    bool Check_Statues_GetAble();

private:
    bool isCovered(const Object_Statue& statue) const;
    void collect(Object_Statue& statue);
};

}  // namespace shoalkin
