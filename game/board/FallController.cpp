/*
 * Moves blocks through the grid once per frame while `Moving` is set. A frame first starts and
 * advances the blocks in the cells, then fills free cells from spawners and links. A frame in
 * which nothing stirs tries to settle: stones and statues get their turn, and if no block enters
 * after that and nothing broke, the fall is switched off and the turn takes over. `MovingRecord`
 * holds the speed and target of each moving block under the cell it is heading for, and has to
 * change together with the grid.
 */
#include "game/board/FallController.h"

#include <algorithm>

#include "game/board/BoardBuilder.h"
#include "game/board/BoardScenery.h"
#include "game/board/TurnController.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/specials/HiddenStatues.h"
#include "game/board/specials/Stones.h"

namespace shoalkin {
namespace {

constexpr float kStartSpeed = 350.f;
constexpr float kSpeedStep = 20.f;
constexpr float kEntryScale = 0.1f;
constexpr float kEntrySeconds = 0.1f;
constexpr float kGlideSeconds = 0.1f;

// Stops exactly at the target, which lets `advance` compare positions with `==`.
float stepToward(float from, float to, float distance) {
    return to > from ? std::min(from + distance, to) : std::max(from - distance, to);
}

}  // namespace

void FallController::Switch_Tick_Moving(bool on) {
    if (!on) {
        state_.Moving = false;
        ctx_.host.setBusy(PlayAction::Falling, false);
        return;
    }
    // Written on every start, so a fall that does begin also clears an earlier hold.
    heldUp_ = state_.BlockMoving;
    if (heldUp_ || state_.getUseBlockCount() == 0) return;
    state_.Moving = true;
    state_.init_BlockMatchChecked();
    ctx_.host.setBusy(PlayAction::Both, true);
}

void FallController::resumeIfHeldUp() {
    // If the swap is still being shown, the call only notes the hold again.
    if (heldUp_ || state_.Moving) Switch_Tick_Moving(true);
}

void FallController::tick_for_moving(float seconds) {
    if (!state_.Moving || state_.IsBalloonAction || !board_.area()) return;
    const FlowRules flow(state_, *board_.area(), ctx_.host.area(state_.MapSubIndex - 1), ctx_.traits.fall);

    Progress furthest = Progress::Still;
    for (Cell cell : kAllCells) {
        if (!state_.UseBlock[cell] || !holdsMovableBlock(state_[cell])) continue;
        // Taking the next cell empties this cell's record, so the `advance` below then reports
        // `Still` for it; the maximum keeps `Moved`.
        if (setting_Moving_Block(flow, cell, false)) furthest = std::max(furthest, Progress::Moved);
        furthest = std::max(furthest, advance(flow, cell, seconds));
    }
    // Blocks that rest but have nowhere to go count as still, as do locked ones, so neither holds
    // up the settling.
    if (furthest == Progress::Still) return tryToSettle(flow);

    CreateBlock_CreatePoint_forMoving(flow);
    CreateBlock_ConnectPoint_forMoving(flow);
    if (furthest == Progress::Arrived) ctx_.stones.ObjectCheck_Stone_1Type();
}

FallController::Progress FallController::advance(const FlowRules& flow, Cell cell, float seconds) {
    MoveInfo& record = state_.MovingRecord[cell];
    if (!record.moving || state_.BlockMoveLock[cell]) return Progress::Still;
    const Ref<Sprite> sprite = state_[cell].BlockSprite;
    // Reports `Moved` although nothing was shifted, which puts off settling until at least the
    // next frame.
    if (!sprite || sprite->position() == record.target) {
        record = {};
        return Progress::Moved;
    }

    const Vec2 from = sprite->position();
    const float distance = record.speed * seconds;
    // Both axes advance by the full distance, so a diagonal step is faster than a straight one.
    sprite->setPosition(stepToward(from.x, record.target.x, distance), stepToward(from.y, record.target.y, distance));
    accelerate(record);
    if (sprite->position() != record.target) return Progress::Moved;

    // A free next cell comes before a link, and the block lands only if it can take neither.
    // Otherwise it keeps its speed and goes on without a bounce.
    if (!setting_Moving_Block(flow, cell, true) && !ConnectPoint_Moving(flow, cell))
        land(cell, flow.area().flowAt(cell));
    return Progress::Arrived;
}

bool FallController::setting_Moving_Block(const FlowRules& flow, Cell cell, bool arriving) {
    const auto next = flow.nextCell(cell, arriving);
    if (!next) return false;
    if (state_[cell].BlockSprite) cancelTrip(*state_[cell].BlockSprite);
    MoveInfo& record = state_.MovingRecord[cell];
    // Must be written before the old record is cleared, as the speed is read from there. A block
    // at rest sets off at 350.
    state_.MovingRecord[*next] = {true, record.moving ? record.speed : kStartSpeed, state_.CellPos[*next]};
    record = {};
    std::swap(state_[cell], state_[*next]);
    return true;
}

// The speed grows by the frame, not by the second.
void FallController::accelerate(MoveInfo& record) const {
    const FallTraits& traits = ctx_.traits.fall;
    if (record.speed < traits.speedCap) {
        // The last step may pass the cap. With a cap of 900 and a divisor of 10, a speed of 890
        // becomes 890 + 89 + 20 = 999; the next frame sets it to 900 if `clampSpeed` is on, and
        // otherwise leaves it at 999.
        record.speed += record.speed / traits.accelDivisor + kSpeedStep;
    } else if (traits.clampSpeed) {
        record.speed = traits.speedCap;
    }
}

void FallController::land(Cell cell, Cell flow) {
    bounceOnLanding(*state_[cell].BlockSprite, directionOf(flow), state_.CellPos[cell]);
    state_.MovingRecord[cell] = {};
    playSound("sound/Block Drop");
}

bool FallController::ConnectPoint_Moving(const FlowRules& flow, Cell cell) {
    for (const LinkData& link : flow.area().ConnectPointList) {
        if (link.entry() != cell || !flow.canPass(link)) continue;
        // A block that arrives in motion goes through at full size, while one picked up by the
        // sweep over all links grows from a tenth.
        passThrough(flow, link, kBlockScale);
        return true;
    }
    return false;
}

bool FallController::CreateBlock_ConnectPoint_forMoving(const FlowRules& flow) {
    bool passed = false;
    for (const LinkData& link : flow.area().ConnectPointList) {
        if (!flow.canPass(link)) continue;
        passThrough(flow, link, kEntryScale);
        passed = true;
    }
    return passed;
}

void FallController::passThrough(const FlowRules& flow, const LinkData& link, float startScale) {
    const float speed = std::exchange(state_.MovingRecord[link.entry()], {}).speed;
    std::swap(state_[link.entry()], state_[link.exit()]);
    const BlockType& block = state_[link.exit()];
    if (!block.BlockSprite) return;
    // Has to come before `enter`, whose scaling would be stopped as well.
    block.BlockSprite->stopAllActions();
    // A block that was still waiting to pop in would otherwise never be shown.
    block.BlockSprite->setVisible(true);
    Make_Block_Action(block);
    enter(link.exit(), flow.area().flowAt(link.exit()), speed, startScale);
}

bool FallController::CreateBlock_CreatePoint_forMoving(const FlowRules& flow) {
    if (state_.BlockColorCount == 0) return false;
    bool created = false;
    for (const Spawner& spawner : flow.spawners()) {
        if (!flow.canTakeBlock(spawner.cell)) continue;
        // More colours make fewer matches, so that the ending comes to an end.
        if (state_.IsEnddingAction) state_.BlockColorCount = kColourCount;
        const BlockType& block = ctx_.builder.MakeBlockSprite(spawner.cell, board_.spawnValue(spawner));
        if (holdsMovableBlock(block)) enter(spawner.cell, flow.area().flowAt(spawner.cell), kStartSpeed, kEntryScale);
        // A block that cannot move counts too, so the fall does not settle in the frame that made
        // it.
        created |= !block.empty();
    }
    return created;
}

// Sets the cell's sprite off from just upstream.
void FallController::enter(Cell cell, Cell flow, float speed, float startScale) {
    Sprite& sprite = *state_[cell].BlockSprite;
    // Half the sprite's extent along the flow: one that is 80 high and falls down starts 40 above
    // its cell.
    const float runUp = (flow.x == 0 ? sprite.height() : sprite.width()) / 2;
    sprite.setPosition(state_.CellPos[cell] - directionOf(flow) * runUp);
    sprite.setScale(startScale);
    sprite.run(scaleTo(kEntrySeconds, kBlockScale));
    state_.MovingRecord[cell] = {true, speed, state_.CellPos[cell]};
}

void FallController::tryToSettle(const FlowRules& flow) {
    const bool brokeSomething = ctx_.stones.Crash_Stone_Play();
    ctx_.statues.Check_Statues_GetAble();
    // Links are tried only if no spawner made a block. On any success `Moving` stays set and a
    // later frame tries again.
    if (CreateBlock_CreatePoint_forMoving(flow) || CreateBlock_ConnectPoint_forMoving(flow) || brokeSomething) return;

    Switch_Tick_Moving(false);
    ctx_.turn.CreateBlock_EmptyPos();
    state_.FiveMatchEnumTypes.clear();
    state_.MovingRecord = {};
    if (ctx_.traits.fall.snapHome) glideHome();
}

void FallController::glideHome() {
    for (Cell cell : kAllCells) {
        const Ref<Sprite>& sprite = state_[cell].BlockSprite;
        // Leaves out sprites with a running action, such as a landing bounce, which a second move
        // would disturb.
        if (!sprite || sprite->actionCount() > 0 || sprite->position() == state_.CellPos[cell]) continue;
        sprite->run(moveTo(kGlideSeconds, state_.CellPos[cell]), sprite_tag::kLanding);
    }
}

}  // namespace shoalkin
