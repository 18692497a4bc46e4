/*
 * Sets up the popup with a label and a small board, then plays the stage's script on it in a loop.
 * remake_tutorial resets the board and runs the moves, ending in clear_tutorial, which empties the
 * board and after a pause starts the next run. Both closing ways lead on to the stage or its
 * lesson.
 */
#include "game/tutorial/GamePopupTutorial.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/services/RunState.h"
#include "game/tutorial/StageHandOver.h"
#include "game/tutorial/demo_board/PuzzlePlaytuto.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {
namespace {

constexpr int kTitleText = 800;
constexpr FrameStyle kFrame{.size = {810.f, 521.f}};
constexpr LabelLook kDescription{.size = 30.f, .color = kMessageColor, .maxWidth = 360.f};
constexpr float kBoardScale = 0.9f;

constexpr float kHandAfter = 1.6f;
constexpr float kMoveAfterHand = 0.4f;
constexpr float kPauseBetweenRuns = 1.5f;

}  // namespace

void GamePopupTutorial::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(kTitleText), kFrame);
    fnOneBtnBGCreate(textOf(text_id::kOk), kGreenButton.narrow());
    // Without a level the index stays 0, for which there is no script.
    if (const PuzzlePlay* level = runState().getPuzzlePlay()) StageIndex = level->getMapIndex();
    for (Button* button : {CloseBtn, OKBtn}) bindButton(button, [this] { CBCloseBtn(); });
    // The buttons are bound before this point, so the popup can be closed even without a panel.
    // The label and the board then stay null.
    if (!PopupInBG) return;

    const Size panel = PopupInBG->contentSize();
    if (OKBtn) OKBtn->setPosition(0.75f * panel.width, 0.175f * panel.height);
    DescLabel = &addLabel(*PopupInBG, "", {0.75f * panel.width, 0.6f * panel.height}, kDescription);
    MakePuzzle_tutorial();
}

void GamePopupTutorial::onDismissed() {
    startStageOrLesson();
}

void GamePopupTutorial::CBCloseBtn() {
    close();
    startStageOrLesson();
}

void GamePopupTutorial::MakePuzzle_tutorial() {
    PuzzleTuto = place(*PopupInBG, make<PuzzlePlaytuto>(), {0.28f * PopupInBG->width() - 3.f, PopupInBG->height() / 2});
    PuzzleTuto->initPuzzle();
    PuzzleTuto->setScale(kBoardScale);
    // The board keeps all of its show within its frame; the hand alone may reach past it.
    Node& pointer = *place(*PopupInBG, make<Node>(), PuzzleTuto->position());
    // The pointer repeats the board's position and scale, so that a cell lies at the same point in
    // both and the hand meets its block.
    pointer.setScale(kBoardScale);
    PuzzleTuto->showHandOn(pointer);

    logInfo("$$$ MakePuzzle_tutorial index %d", StageIndex);
    PuzzleTuto->Start_SelectStage(StageIndex);
    // Without an area there is nothing to play on, and the loop is not started.
    if (PuzzleTuto->area()) remake_tutorial();
}

// The script runs as an action of the board, and so ends with it.
void GamePopupTutorial::remake_tutorial() {
    PuzzleTuto->Remake_Game();
    const DemoScript* script = demoScriptFor(StageIndex);
    if (!script) return logInfo("&&&&&&&&&&&&&&&&&&&&Error Index %d", StageIndex);

    fitText(*DescLabel, textOf(script->textId), kDescription.size, kDescription.maxWidth);
    // For the Rocket script the moves fall at 2.0 and 4.0 seconds, the board is cleared at 7.0 and
    // the next run begins at 8.5. A script of one move has an empty action in the second place.
    PuzzleTuto->run(sequence(perform(script->first), script->second ? perform(*script->second) : Action(),
                             after(script->clearSeconds, [this] { clear_tutorial(); })));
}

Action GamePopupTutorial::perform(const DemoMove& move) {
    // The board, the cells and the choice of drag or tap are copied into the steps, which run long
    // after `move` may have gone.
    PuzzlePlaytuto* board = PuzzleTuto;
    const Cell from = move.from;
    const std::optional<Cell> to = move.to;
    const auto showHand = [=] {
        to ? board->Tutorial_MoveHand(from.x, from.y, to->x, to->y) : board->Tutorial_TouchHand(from.x, from.y);
    };
    const auto makeMove = [=] {
        to ? board->Tutorial_MoveBlock(from.x, from.y, to->x, to->y) : board->Tutorial_Touched(from.x, from.y);
    };
    // The second wait counts from the first, so the move comes 2.0 seconds after the start.
    return sequence(after(kHandAfter, showHand), after(kMoveAfterHand, makeMove));
}

// What is still under way must not reach into the next run.
void GamePopupTutorial::clear_tutorial() {
    PuzzleTuto->dropPendingSteps();
    PuzzleTuto->ClearMap();
    // Run on the board like the script itself, so the loop ends when the board is removed.
    PuzzleTuto->run(after(kPauseBetweenRuns, [this] { remake_tutorial(); }));
}

}  // namespace shoalkin
