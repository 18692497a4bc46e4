/*
 * Keeps two idle clocks, one that makes a suggested move pulse and one that makes the specials
 * flourish, and lays glows over fixed cells of the first stages. Both clocks run from update, and
 * only while nothing moves and the stage is in play. A new suggestion first stops the old one,
 * whose sprites are held in MatchAbleSprites and so can be found again wherever their blocks have
 * gone. No pulse starts as long as highlights_ holds a glow.
 */
#include "game/board/play/HintController.h"

#include <utility>

#include "game/board/BoardScenery.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/rules/HintFinder.h"

namespace shoalkin {
namespace {

constexpr float kHintAfter = 6.f;
constexpr float kFlourishAfter = 5.f;

std::vector<Cell> highlightedCells(int stage) {
    switch (stage) {
        case 1: return {{3, 4}, {5, 4}, {6, 4}};
        case 2: return {{3, 4}, {4, 5}, {5, 4}, {6, 4}};
        case 3: return {{3, 6}, {4, 5}, {4, 7}, {5, 6}, {6, 6}};
        case 4: return {{4, 6}, {3, 5}, {2, 5}, {5, 5}, {6, 5}};
        case 5: return {{2, 6}, {4, 6}, {2, 5}, {3, 5}};
        case 6: return {{4, 3}, {4, 4}};
        default: return {};
    }
}

// True, with the clock back at 0, each time it passes the period.
bool ticksOver(float& clock, float seconds, float period) {
    clock += seconds;
    // The period must be exceeded, not just reached, and the excess is dropped: with a period of
    // 5, a clock at 4.99 plus 0.02 ticks at 5.01 and restarts from 0.
    if (clock <= period) return false;
    clock = 0.f;
    return true;
}

}  // namespace

void HintController::update(float seconds) {
    if (state_.Moving || !state_.bIsPlayGame) {
        // Only the flourish clock restarts here; GamePlayTime keeps what it has gathered.
        SpecialIdleTime = 0.f;
        return;
    }
    if (ticksOver(state_.GamePlayTime, seconds, kHintAfter)) fnSearchBlockConvex();
    if (ticksOver(SpecialIdleTime, seconds, kFlourishAfter)) Action_Special_Block();
}

void HintController::reset() {
    state_.GamePlayTime = 0.f;
    HintPos.reset();
}

void HintController::fnSearchBlockConvex() {
    MatchAble_Action_AllStop();
    // The first cell of the last hint goes into the search, and the first cell of the new one is
    // kept for the next. An empty result clears it and falls back to a plain run.
    const std::vector<Cell> hint = findHint(state_, board_.header(), HintPos);
    for (Cell cell : hint) MatchAble_Action(cell);
    HintPos = hint.empty() ? std::nullopt : std::optional(hint.front());
    if (hint.empty()) Find_Match_Possible_Block(true);
}

bool HintController::Find_Match_Possible_Block(bool show) {
    MatchAble_Action_AllStop();
    const auto move = findRunMove(state_, ctx_.traits.match.moves);
    if (move && show) {
        for (Cell cell : {move->base, move->partner, move->third}) MatchAble_Action(cell);
    }
    // A board without a run can still give true through the second search, but then nothing
    // pulses.
    return move || Find_SpecialBlock_For_Serch(state_);
}

void HintController::MatchAble_Action(Cell cell) {
    const Ref<Sprite>& sprite = state_[cell].BlockSprite;
    if (!sprite || !highlights_.empty()) return;
    sprite->stopAction(sprite_tag::kHint);
    sprite->run(hintPulse(), sprite_tag::kHint);
    MatchAbleSprites.push_back(sprite);
}

void HintController::MatchAble_Action_Stop(Node& sprite) {
    if (std::erase(MatchAbleSprites, &sprite) > 0) sprite.stopAction(sprite_tag::kHint);
}

// Only the pulse is stopped: the block may be in the middle of a swap or a landing as well.
void HintController::MatchAble_Action_AllStop() {
    // The list is emptied before the loop. A pulse stopped midway would leave the block at an odd
    // size, so its scale is put back.
    for (const Ref<Node>& sprite : std::exchange(MatchAbleSprites, {})) {
        sprite->stopAction(sprite_tag::kHint);
        sprite->setScale(kBlockScale);
    }
}

void HintController::Action_Special_Block() {
    for (Cell cell : kAllCells) {
        const BlockType& block = state_[cell];
        if (!block.BlockSprite || !block.hasSpecial() || block.covered() || state_.BlockMoveLock[cell]) continue;
        block.BlockSprite->run(idleFlourish(block.SpecialType));
    }
}

void HintController::setting_tuto_block_bright() {
    setting_tuto_block_bright_Off();
    for (Cell cell : highlightedCells(state_.MapIndex)) {
        if (!state_.UseBlock[cell]) continue;
        Sprite& glow = addSprite(board_, "eff_union.png", state_.CellPos[cell], kOverBoardZ + 10);
        glow.setOpacity(0);
        // One cycle takes 0.9 seconds: 0.5 up to opacity 155, 0.3 down to 0 and a rest of 0.1.
        glow.run(forever(sequence(fadeTo(0.5f, 155), fadeTo(0.3f, 0), delay(0.1f))));
        highlights_.push_back(glow);
    }
}

void HintController::setting_tuto_block_bright_Off() {
    removeAll(highlights_);
}

}  // namespace shoalkin
