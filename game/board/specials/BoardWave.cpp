/*
 * Sends one wave over the whole board, hitting each cell according to its distance from the
 * centre. sweepBoard raises IsEqualCrashAction, cancels pending restarts, calls hit for every cell
 * at once with a delay worked out beforehand, and hands the end of the blast to ctx_.firing.
 */
#include "game/board/specials/BoardWave.h"

#include "game/board/BlockRemover.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/Stones.h"
#include "game/core/services/SpineManager.h"

namespace shoalkin {
namespace {

constexpr float kWaveSpeed = 700.f;
// In this time the front travels 770 units.
constexpr float kWaveSeconds = 1.1f;

}  // namespace

void BoardWave::onCakeEaten(const BigBlockInfo& cake) {
    // The wave starts from the cake's anchor cell, while the animation stands at the middle of its
    // patch.
    CrashAction_Dynamite_CallBack(cake.cells.front());
    SpineManager::getShareSpineManager().MakeSpine_Delay(
        "spine/dynamite/", "dynamite", board_, {.z = kOverBoardZ, .position = cake.centre, .animation = "cake"});
}

void BoardWave::sweepBoard(Cell centre, std::string_view sound) {
    state_.IsEqualCrashAction = true;
    playSound(sound);
    const Vec2 origin = state_.CellPos[centre];
    waveFlashes(board_, origin);
    // A settle step that is waiting for the wave would otherwise start the fall while it still spreads.
    timeline_.cancelAllRestarts();
    // A cell 350 units away is deleted after 0.5 seconds.
    for (Cell cell : kAllCells) hit(cell, origin.distanceTo(state_.CellPos[cell]) / kWaveSpeed);
    ctx_.firing.endBlastAfter(kWaveSeconds);
}

void BoardWave::hit(Cell cell, float delay) {
    const BlockType& block = state_[cell];
    // Tested first, so a cover takes the hit in place of the block under it. Covers and stones are
    // given no delay.
    if (block.covered()) {
        ctx_.covers.peel(cell);
    } else if (block.BlockKind == BLOCK_TYPE_BUTTERFLY_STONE) {
        ctx_.stones.Crash_Stone_Object(cell);
    } else if (block.BlockSprite && !kDropObjects.has(block.BlockKind)) {
        ctx_.remover.Delete_Block_Action(cell, delay);
    }
}

}  // namespace shoalkin
