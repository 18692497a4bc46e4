#pragma once

// Presents a creature that a locked puzzle game would unlock, with a button that leads to that game.
// No screen opens it.

#include "game/aquarium_screen/notices/TallNotice.h"
#include "game/ui/PopupArgs.h"

namespace shoalkin {

class GamePopupLockCreature final : public TallNotice {
public:
    void fnInit() override;
    void fnFill() override { fnPuzzleGame(args<LockCreatureArgs>()); }

private:
    void fnPuzzleGame(const LockCreatureArgs& wanted);
    void showCreature(const CreatureKindArgs& creature, bool leaveRoomBelow);
    void CBOKBtn();
    void fnPuzzleGameOpen();

    const tagPUZZLEGAMEINFO* game_ = nullptr;
};

}  // namespace shoalkin
