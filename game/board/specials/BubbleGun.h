// The bubble gun, which sends a paper boat from the HUD's gauge to a cell that a target wants,
// whenever the gauge is full.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class BubbleGun : public PlayPart {
public:
    using PlayPart::PlayPart;

    // Readies the gauge for a new area.
    void setting_Mission_Info();

    void Serch_CrashBlock_for_BubbleGun();
    void End_Action_BubbleGun() { host_.endBubbleGun(); }

private:
    void sendBoat(Cell cell);
    void sendBubble(Cell cell);
    Action landingOn(Cell cell);
    Action showGaugeBoat(bool shown);
    void Delay_Remove_Block_at_BubbleGun(Cell cell);
};

}  // namespace shoalkin
