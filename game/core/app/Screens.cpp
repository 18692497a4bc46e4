/*
 * Makes the node of a screen, publishes it in `RunState` and hangs it under the root, and undoes
 * both when the screen goes. `RunState` is given plain pointers, so a removal has to clear them
 * along with taking the node out of the tree. The two batch nodes outlive the boards and pass from
 * one to the next, so the old board must be removed before a new one is shown.
 */
#include "game/core/app/Screens.h"

#include <memory>

#include "game/aquarium/Aquarium.h"
#include "game/board/PuzzlePlay.h"
#include "game/board/fx/EffectLayer.h"
#include "game/board/specials/BackGroundPlay.h"
#include "game/board/stage/StageHost.h"
#include "game/core/app/GameTitle.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/ui/GameUIMgr.h"

namespace shoalkin {
namespace {

constexpr int kBlockBatchZ = 1;
constexpr int kBlockBatchTag = 100;
constexpr int kEffectBatchZ = 2;
constexpr int kEffectBatchTag = 150;

}  // namespace

void Screens::initForPuzzlePlay_BackReal() {
    const auto layer = make<BackGroundPlay>();
    runState().setSpriteBackReal(layer.get());
    root_.addChild(layer, root_z::kScreen);
}

void Screens::InitForPuzzlePlay_EffectLayer() {
    root_.addChild(effectLayer(), root_z::kBoardEffects);
    effectLayer().initEffectLayer();
}

void Screens::showTank() {
    if (runState().getAquarium()) return;
    const auto tank = make<Aquarium>();
    // The saved creatures find their way into the tank through this pointer, while `fnInit` runs.
    runState().setAquarium(tank.get());
    tank->fnInit();
    root_.addChild(tank, root_z::kScreen);
}

void Screens::showTitle() {
    const auto title = make<GameTitle>();
    runState().setGameTitle(title.get());
    root_.addChild(title, root_z::kScreen);
}

void Screens::showBoard() {
    const auto board = make<PuzzlePlay>(std::make_unique<StageHost>());
    // Published before `initPuzzle` and `StartGame`, so that code they reach can find the board
    // through `RunState`. Play starts last, once the board has its batches and is in the tree.
    runState().setPuzzlePlay(board.get());
    board->addChild(blockBatchNode_, kBlockBatchZ, kBlockBatchTag);
    board->addChild(effectBatchNode_, kEffectBatchZ, kEffectBatchTag);
    board->initPuzzle();
    root_.addChild(board, root_z::kBoard);
    board->StartGame();
}

void Screens::removeTank() {
    if (Aquarium* tank = runState().getAquarium()) tank->removeFromParent();
    runState().setAquarium(nullptr);
}

void Screens::removeTitle() {
    if (GameTitle* title = runState().getGameTitle()) title->removeFromParent();
    runState().setGameTitle(nullptr);
}

void Screens::removeBoard() {
    PuzzlePlay* board = runState().getPuzzlePlay();
    if (!board) return;

    // The board's HUD goes first, while the board it belongs to is still there.
    uiMgr().DeleteForPuzzlePlayUI();
    board->removeFromParent();
    runState().setPuzzlePlay(nullptr);
    // These flags live in `RunState`, not in the board, and would carry over to the next one.
    runState().setPlayActionFlags(false, false);
    // The batches are taken off the old board and emptied, or its blocks and effects would turn up
    // on the next board.
    for (const Ref<Node>& batch : {blockBatchNode_, effectBatchNode_}) {
        batch->removeFromParent();
        batch->removeAllChildren();
    }
}

void Screens::removeAll() {
    removeBoard();
    removeTitle();
    removeTank();
    // Only the pointer is cleared here; the layer itself is not taken off the root.
    runState().setSpriteBackReal(nullptr);
}

}  // namespace shoalkin
