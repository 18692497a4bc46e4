/*
 * Carries out single hits, line sweeps and rainbow blasts on the demonstration board, using the
 * board's own parts for stones, covers, removal and firing. A rainbow is first taken off its cell;
 * then a beam goes to each plain block of its colour and the hits land together, after which the
 * blast is ended. All of it works on the shared state_, so the order of the calls within a hit
 * matters.
 */
#include "game/tutorial/demo_board/DemoBlasts.h"

#include "game/board/BlockRemover.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/specials/Balloons.h"
#include "game/board/specials/Cleaning.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/LineBlast.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/Stones.h"
#include "game/tutorial/demo_board/DemoEffects.h"

namespace shoalkin {
namespace {

constexpr float kBeamSeconds = 1.f;
constexpr float kRainbowSeconds = 1.05f;

}  // namespace

void DemoBlasts::CrashBlock_at_Point(Cell cell, float delay) {
    state_.BlockMoveLock[cell] = false;
    ctx_.stones.strike(cell, delay);
    ctx_.cleaning.Create_Fill_Infection_Object(cell);
    // A cover that is hit, or a marked stone, uses up the blow and the block stays. Otherwise a
    // special block fires, and a plain one is deleted with a flash.
    if (ctx_.covers.Crash_Top_Objects(cell) || state_.StoneCrashMark[cell]) return;
    if (state_[cell].hasSpecial()) {
        ctx_.firing.SpecialBlock_Crash(cell);
    } else {
        ctx_.remover.Delete_Block_Action(cell, delay);
        blastFlash(board_, state_.CellPos[cell]);
    }
}

void DemoBlasts::releaseBalloon(Cell cell, const std::vector<Cell>& gathered) {
    setting_MoveInfo_Speed_Init();
    ctx_.balloons.startBurst(cell, gathered);
}

void DemoBlasts::setting_MoveInfo_Speed_Init() {
    for (MoveInfo& record : state_.MovingRecord) record.speed = 0.f;
}

bool DemoBlasts::isHittable(Cell cell) const {
    return state_[cell].BlockSprite && !ctx_.traits.blast.untouchable.has(state_[cell].BlockKind);
}

// An upward sweep also takes what it has left behind, and every sweep costs a box two parts.
void DemoBlasts::sweepCell(Cell cell, Cell step) {
    // The test on cell.y keeps this on the board, as the last row has no cell below it. A special
    // block left behind is spared.
    const Cell behind = cell - step;
    if (step == kStepUp && cell.y < kBoardSize - 1 && isHittable(behind) && !state_[behind].hasSpecial()) {
        ctx_.remover.Delete_Block_Action(behind);
    }
    ctx_.lines.hitStonesAndFloor(cell, step.x != 0 ? LineAxis::Row : LineAxis::Column);
    if (isHittable(cell)) {
        state_.BlockScore += kBlockScoreStep;
        // A cover takes the hit in place of its block. Without one, the block is deleted plainly
        // only if SpecialBlock_Crash reports that it fired nothing.
        if (state_[cell].covered()) {
            ctx_.covers.Crash_Top_Objects(cell);
        } else if (!ctx_.firing.SpecialBlock_Crash(cell)) {
            ctx_.remover.Delete_Block_Action(cell);
        }
    }
    ctx_.covers.CrashObject_Box(cell);
}

void DemoBlasts::EqualBlock_Crash(Cell rainbow) {
    timeline_.cancelRestartAt(10);
    // Read while the rainbow is still in its cell, since the next call removes it.
    const ENUM_BLOCK_TYPE colour = state_[rainbow].BlockKind;
    ctx_.remover.Delete_Block_None_Action(rainbow);
    showSpinningRainbow(rainbow);
    FiveMatchBlock_Action(colour, state_.CellPos[rainbow]);
}

void DemoBlasts::FiveMatchBlock_Action(ENUM_BLOCK_TYPE colour, Vec2 origin) {
    state_.IsEqualCrashAction = true;
    playSound("sound/EFF_spec_bl_rainbow");
    // The cells are listed before the first hit, so what the hits change cannot alter which blocks
    // are chosen.
    for (Cell cell : plainBlocksOf(colour)) {
        CreateEffect_Equal_Lazer(cell, origin);
        CrashBlock_at_Point(cell, kBeamSeconds);
    }
    // Each hit above has a delay of 1 s, so the blast ends 0.05 s after they land.
    ctx_.firing.endBlastAfter(kRainbowSeconds);
}

std::vector<Cell> DemoBlasts::plainBlocksOf(ENUM_BLOCK_TYPE colour) const {
    std::vector<Cell> cells;
    for (Cell cell : kAllCells) {
        const BlockType& block = state_[cell];
        if (!block.empty() && block.BlockKind == colour && !block.hasSpecial()) cells.push_back(cell);
    }
    return cells;
}

void DemoBlasts::showSpinningRainbow(Cell cell) {
    CreateEffect_Equal_NormalSprite(board_, state_.CellPos[cell], ctx_.traits.layout.glintWait.draw());
}

void DemoBlasts::CreateEffect_Equal_Lazer(Cell target, Vec2 origin, float start, float end) {
    if (const Ref<Sprite>& sprite = state_[target].BlockSprite) {
        demoBeam(board_, ctx_.frames, origin, sprite->position(), start, end);
    }
}

}  // namespace shoalkin
