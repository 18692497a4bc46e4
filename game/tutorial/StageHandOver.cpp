#include "game/tutorial/StageHandOver.h"

#include "game/board/PuzzlePlay.h"
#include "game/core/services/RunState.h"
#include "game/ui/popup/DismissalEffects.h"

namespace shoalkin {
namespace {

// Long enough for the board to show its hint at once.
constexpr float kPlayTimeAtStart = 8.f;

}  // namespace

void startStageOrLesson() {
    PuzzlePlay* board = runState().getPuzzlePlay();
    if (!board) return;
    const auto guide = guides().isFocusTutorial() ? eGUIDE_KIND_21 : lessonDueOn(board->getMapIndex());
    if (!guide || !guides().startGuide(*guide)) beginPlay(*board);
}

void beginPlay(PuzzlePlay& board) {
    board.setbIsPlayGame(true);
    board.CreateAction2_End();
    board.setGamePlayTime(kPlayTimeAtStart);
}

}  // namespace shoalkin
