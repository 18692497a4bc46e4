// Introduces a stage's new element before play begins: a few words, and a small board on which the
// stage's script runs over and over. Closing it hands the stage to the player or to a lesson.
#pragma once

#include "game/tutorial/DemoScripts.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class PuzzlePlaytuto;

class GamePopupTutorial final : public GamePopupBase {
public:
    void fnInit() override;
    void onDismissed() override;

    // Null when the popup has no frame to show it in.
    PuzzlePlaytuto* board() const { return PuzzleTuto; }

private:
    void CBCloseBtn();

    void MakePuzzle_tutorial();
    void remake_tutorial();
    void clear_tutorial();
    // The hand sets out, and a moment later the board makes the move.
    Action perform(const DemoMove& move);

    int StageIndex = 0;
    // Both are owned by the panel.
    Label* DescLabel = nullptr;
    PuzzlePlaytuto* PuzzleTuto = nullptr;
};

}  // namespace shoalkin
