// Lets blocks fall into the holes and new ones enter, frame by frame, and hands over to the settle
// step when all is at rest. A block's record moves to its next cell at once and its sprite follows.
// The order within a frame (bottom row first, then spawners, then links) decides who gets a free cell.
#pragma once

#include "game/board/BoardContext.h"
#include "game/board/rules/FlowRules.h"

namespace shoalkin {

class FallController : public BoardPart {
public:
    using BoardPart::BoardPart;

    // The fall does not start while a swap is being shown, nor on a board that has been torn down.
    void Switch_Tick_Moving(bool on);
    // Starts a fall that a swap kept from starting or that it interrupted.
    void resumeIfHeldUp();

    // The board calls this every frame.
    void tick_for_moving(float seconds);

private:
    enum class Progress { Still, Moved, Arrived };

    Progress advance(const FlowRules& flow, Cell cell, float seconds);
    bool setting_Moving_Block(const FlowRules& flow, Cell cell, bool arriving);
    void accelerate(MoveInfo& record) const;
    void land(Cell cell, Cell flow);

    bool ConnectPoint_Moving(const FlowRules& flow, Cell cell);
    bool CreateBlock_ConnectPoint_forMoving(const FlowRules& flow);
    void passThrough(const FlowRules& flow, const LinkData& link, float startScale);
    bool CreateBlock_CreatePoint_forMoving(const FlowRules& flow);
    void enter(Cell cell, Cell flow, float speed, float startScale);

    void tryToSettle(const FlowRules& flow);
    void glideHome();

    bool heldUp_ = false;
};

}  // namespace shoalkin
