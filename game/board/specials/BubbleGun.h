// The bubble gun, which shoots at the stage's targets whenever its gauge is full.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class BubbleGun : public PlayPart {
public:
    using PlayPart::PlayPart;

    void setting_Mission_Info() {}            // PENDING
    void Serch_CrashBlock_for_BubbleGun() {}  // PENDING
};

}  // namespace shoalkin
