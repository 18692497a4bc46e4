#pragma once

#include "engine/scene/Layer.h"
#include "game/Engine.h"

namespace shoalkin {

// The board of the stage in play.
class PuzzlePlay : public Layer {
public:
    // PENDING: every body below.
    void initPuzzle() {}
    void StartGame() {}
    void ClearMap() {}
    void setting_StartItem_Action() {}
    void StartItem_Action_End() {}
    bool getIsEnddingAction() const { return false; }
    int getUserMoveCount() const { return 0; }
    int getBreakCoinCount() const { return 0; }
    int getMapIndex() const { return 0; }
};

} // namespace shoalkin
