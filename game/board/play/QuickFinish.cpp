/*
 * Ends the show at once: it stops the board, settles the bonus moves, strips the sprites and lets
 * InstantEnding play out the grid before the result is reported. The order matters, because the
 * stars are worked out from the score inside finish.
 */
#include "game/board/play/QuickFinish.h"

#include "engine/text/Label.h"
#include "game/board/BlockRemover.h"
#include "game/board/BoardScenery.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/play/EndBonus.h"
#include "game/board/play/StageEnding.h"
#include "game/board/rules/InstantEnding.h"
#include "game/core/services/BoardResources.h"

namespace shoalkin {
namespace {

constexpr int kSkipPromptText = 89;

}  // namespace

void QuickFinish::addSkipLabel() {
    const BoardResources& resources = BoardResources::getShareBoardResources();
    const char* prompt = resources.getText_at_Index(kSkipPromptText);
    const TextStyle style{.font = resources.getBold_Font(),
                          .size = 40.f,
                          .box = {650.f, 150.f},
                          .horizontal = HAlign::Centre,
                          .vertical = VAlign::Centre};
    // A missing text gives an empty label rather than a null string.
    Label& label = board_.add<Label>(prompt ? prompt : "", style);
    label.setName("SkipLabel");
    label.setLocalZ(1001);
    label.setPosition(state_.CellPos[{4, 8}] + Vec2{0.f, 150.f});
    label.setVisible(false);
    label.run(forever(sequence(fadeOut(0.2f), fadeIn(0.2f), delay(0.3f))));
}

void QuickFinish::Skip_EndGame() {
    // Actions and ticking stop first, so that the polling which drives the normal ending does not
    // carry on beside this one.
    board_.stopAllActions();
    board_.Switch_Tick_Moving(false);
    play_.endBonus.Make_SpecialBlock_GameSuccess_Quick();

    for (Cell cell : kAllCells) {
        ctx_.remover.discardSprite(cell);
        // A hat's companions are sprites of their own under the block parent, so they are looked
        // up and removed separately.
        std::vector<Ref<Node>> companions = hatCompanions(board_.blockParent(), cell);
        removeAll(companions);
    }
    InstantEnding(state_, rng()).playOut();
    play_.ending.finish(true);
}

}  // namespace shoalkin
