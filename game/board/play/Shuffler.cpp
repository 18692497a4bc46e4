/*
 * Looks for a move by exchanging and recolouring cells in the grid, and touches the sprites'
 * places only once a move exists. Each round tries exchanges of plain blocks first, then a
 * recolouring followed by exchanges that include coins. Two counters outlive a call: one decides
 * when a mission object is sacrificed, the other when the board counts as hopeless.
 */
#include "game/board/play/Shuffler.h"

#include "game/board/BoardBuilder.h"
#include "game/board/MissionCollector.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/play/HintController.h"

namespace shoalkin {
namespace {

constexpr int kShuffleTries = 100;
constexpr int kFailuresBeforeReplacing = 11;
constexpr int kMostTopUps = 10;
constexpr int kMostGiveUps = 3;
constexpr float kGlideSeconds = 0.2f;
constexpr float kFallAfterShuffle = 0.3f;

}  // namespace

void Shuffler::Suffle_Normal_Block() {
    // A restart still pending could set blocks falling after the new deal has begun its glide.
    timeline_.cancelRestart();
    play_.hints.MatchAble_Action_AllStop();

    bool found = Check_Shuffle();
    if (!found) board_.Switch_Tick_Moving(false);
    // Counts from 100 down to 0, so there are up to 101 rounds; the last one only exchanges and
    // does not recolour.
    for (int ShuffleTryCount = kShuffleTries; !found && ShuffleTryCount >= 0; --ShuffleTryCount) {
        found = exchangeUntilMove(isPossible_NormalBlock) || (ShuffleTryCount > 0 && Shuffle_ChangeNormalBlock());
    }
    state_.ShuffleDoneFlag = found;
    giveUps_ = found ? 0 : giveUps_ + 1;
    // The wait of 0.3 seconds outlasts the glide of 0.2.
    timeline_.restartFallAfter(kFallAfterShuffle, Node::kNoTag);
}

bool Shuffler::isHopeless() const {
    return giveUps_ >= kMostGiveUps;
}

// An exchanged coin is brought home by the settle that follows.
bool Shuffler::Check_Shuffle() {
    if (!Find_Match_Possible_Block_forStart(state_, ctx_.traits.match.moves)) return false;
    for (Cell cell : kAllCells) {
        const BlockType& block = state_[cell];
        if (!isPossible_NormalBlock(block) || !block.BlockSprite) continue;
        // Whatever was running may have left the block scaled or hidden, so both are restored
        // before it glides to its cell.
        block.BlockSprite->stopAllActions();
        block.BlockSprite->setScale(kBlockScale);
        block.BlockSprite->setVisible(true);
        startTrip(*block.BlockSprite, moveTo(kGlideSeconds, state_.CellPos[cell]));
    }
    return true;
}

bool Shuffler::exchangeUntilMove(bool (*takesPart)(const BlockType&)) {
    for (int pick = 0; pick < kShuffleSwaps; ++pick) {
        BlockType& first = state_[randomCell()];
        BlockType& second = state_[randomCell()];
        const bool exchanged = takesPart(first) && takesPart(second);
        // Whole blocks trade places, sprites included; the sprites stay where they were drawn
        // until Check_Shuffle sends them home.
        if (exchanged) std::swap(first, second);
        // The first pick is checked even without an exchange, since a recolouring just before may
        // have made a move. After that, an unchanged board needs no new check.
        if ((exchanged || pick == 0) && Check_Shuffle()) return true;
    }
    return false;
}

bool Shuffler::Shuffle_ChangeNormalBlock() {
    // Starting from 0, eleven failed calls bring the count to 11 and the twelfth replaces an
    // object. If there is none to replace, the count stays and the next call tries again.
    if (ShuffleChangeCount >= kFailuresBeforeReplacing) replaceOneObject();
    topUpColours();
    if (exchangeUntilMove(isPossible_NormalBlockAndCoin)) return true;
    ++ShuffleChangeCount;
    return false;
}

// The object counts as collected.
void Shuffler::replaceOneObject() {
    std::vector<Cell> cells;
    for (int type : {eMISSION_TYPE_PET_SNACK, eMISSION_TYPE_PIG, eMISSION_TYPE_COIN}) {
        for (Cell cell : board_.FindBlockPos_at_MissionType(type)) {
            if (isPossible_PigAndSnackAndCoin(state_[cell])) cells.push_back(cell);
        }
    }
    if (cells.empty()) return;

    const Cell cell = cells[randomIndex(cells)];
    // The kind is read before the recolouring overwrites it, as it decides which mission is
    // credited.
    const ENUM_BLOCK_TYPE kind = state_[cell].BlockKind;
    recolour(cell);
    ShuffleChangeCount = 0;
    if (kind == BLOCK_TYPE_PET_SNACK) return ctx_.collector.UpCount_PetSnack();
    if (kind == BLOCK_TYPE_PIG) return ctx_.collector.UpCount_SpecialPig();
    ctx_.collector.UpCount_BreakCoin();
}

// Recolours the plain blocks row by row, and stops after a row in which some colour came to have three.
void Shuffler::topUpColours() {
    // A board that already passes this test is not recoloured at all.
    bool enough = isBlockCountThree(state_);
    for (int pass = 0; pass < kMostTopUps && !enough; ++pass) {
        for (Cell cell : kAllCells) {
            if (enough && cell.x == 0) return;
            if (!isPossible_NormalBlock(state_[cell])) continue;
            recolour(cell);
            enough |= isBlockCountThree(state_);
        }
    }
}

void Shuffler::recolour(Cell cell) {
    ctx_.builder.MakeBlockSprite(cell, map_value::kRandomColour);
}

}  // namespace shoalkin
