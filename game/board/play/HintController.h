// All that draws the eye of an idle player: the pulse of a suggested move, the flourishes of the
// specials, and the glow on the cells that the first stages point out.
#pragma once

#include <optional>
#include <vector>

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class HintController : public PlayPart {
public:
    using PlayPart::PlayPart;

    void update(float seconds);
    // The player has acted: the wait starts over, and the best move may be shown again.
    void reset();

    void fnSearchBlockConvex();
    // Whether the player has a move. With `show`, the first one found pulses.
    bool Find_Match_Possible_Block(bool show);
    void MatchAble_Action_Stop(Node& sprite);
    void MatchAble_Action_AllStop();

    // While these cells glow, no hint is shown.
    void setting_tuto_block_bright();
    void setting_tuto_block_bright_Off();

private:
    void MatchAble_Action(Cell cell);
    void Action_Special_Block();

    std::optional<Cell> HintPos;
    std::vector<Ref<Node>> MatchAbleSprites;
    std::vector<Ref<Node>> highlights_;
    float SpecialIdleTime = 0.f;
};

}  // namespace shoalkin
