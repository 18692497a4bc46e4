// The layer on which the start items are shown arriving: each booster fades in on its cell, and a
// win streak's presents are thrown out of a gift box. It lasts for the whole run, so whatever it
// asks of a board is dropped once that board's stage is over.
#pragma once

#include <functional>
#include <vector>

#include "game/board/fx/BoardSprites.h"
#include "game/board/map/Cell.h"
#include "game/board/rules/StartItemChoice.h"

namespace shoalkin {

struct PlayContext;
struct GiftItem;

class BackGroundPlay : public Node {
public:
    // Runs the whole show. It sorts the cells from left to right; the items then take them from the end.
    void Actor_For_StartItemUse(PlayContext& board, std::vector<Cell>& cells);

private:
    using BoardStep = std::function<void(PlayContext&)>;

    // An action that passes the step to the board of this show, if that is still there.
    Action onBoard(BoardStep step) const;
    Vec2 takeTarget();

    int showBoosters(const StartItemChoice& choice);
    void showItem(MakeCode code, int shownBefore, float endScale, BoardStep landing);
    void showGift(int presents);
    void Action_Item(float wait, const GiftItem& item);
    void Action_End_for_Item();

    std::function<void(const BoardStep&)> withBoard_;
    std::vector<Vec2> targets_;
};

}  // namespace shoalkin
