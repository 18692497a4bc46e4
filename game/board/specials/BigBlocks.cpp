/*
 * Builds the big obstacles, counts the hits on them and takes them off the board. Make_Big_Block
 * checks the patch, fills it with placeholders and adds one shared record to state_.BigBlocks.
 * CrashBigBox_at_Point finds that record from any of its cells, lets setting_Bigbox_Sprite_Changer
 * count the hit, and on the last one calls remove and then breakApart. The hit points are kept
 * both in the record and in the first cell's BlockHp, and the two must change together.
 */
#include "game/board/specials/BigBlocks.h"

#include <algorithm>
#include <utility>

#include "engine/services/WallClock.h"
#include "game/board/BlockRemover.h"
#include "game/board/fx/BigBlockDebris.h"
#include "game/board/fx/BigBlockSprites.h"
#include "game/board/specials/DynamiteBlock.h"
#include "game/board/specials/Throwers.h"

namespace shoalkin {
namespace {

// The oven starts with 11 points. The first hit opens it and leaves 10, and each of the next ten
// adds one to BreakCabinetCount, the last of them bringing it to 0.
constexpr int kCookies = 10;
constexpr std::int64_t kDebounceMilliseconds = 100;

struct BigBlockKind {
    // What is asked for, as against the type that the record gets. White chocolate's three looks
    // share one type and differ in hit points: 3, 2 and 1.
    ENUM_BLOCK_TYPE look;
    ENUM_BLOCK_TYPE type;
    // The side of the square patch, in cells.
    int size;
    int hitPoints;
};
constexpr BigBlockKind kKinds[] = {{BLOCK_TYPE_STRONGBOX, BLOCK_TYPE_STRONGBOX, 2, 5},
                                   {BLOCK_TYPE_COOKIE_OVEN, BLOCK_TYPE_COOKIE_OVEN, 2, kCookies + 1},
                                   {BLOCK_TYPE_DOUGHNUT_OVEN, BLOCK_TYPE_DOUGHNUT_OVEN, 2, 5},
                                   {BLOCK_TYPE_PINKBOX, BLOCK_TYPE_PINKBOX, 2, 5},
                                   {BLOCK_TYPE_WHITE_CHOCO_1, BLOCK_TYPE_WHITE_CHOCO_1, 1, 3},
                                   {BLOCK_TYPE_WHITE_CHOCO_2, BLOCK_TYPE_WHITE_CHOCO_1, 1, 2},
                                   {BLOCK_TYPE_WHITE_CHOCO_3, BLOCK_TYPE_WHITE_CHOCO_1, 1, 1},
                                   {BLOCK_TYPE_CAKE, BLOCK_TYPE_CAKE, 2, DynamiteBlock::kSlices}};

// A blast reaches several cells of one block, and is to count once. An open cookie oven gives a cookie for each.
bool mergesHits(const BigBlockInfo& block) {
    // Still true at 10 points, so the rest of the blast that opened the oven does not take a
    // cookie as well. From 9 down every hit counts.
    if (block.type == BLOCK_TYPE_COOKIE_OVEN) return block.hitPoints >= kCookies;
    return block.type != BLOCK_TYPE_WHITE_CHOCO_1;
}

bool comesTooSoon(BigBlockInfo& block) {
    if (!mergesHits(block)) return false;
    const std::int64_t now = wallClock().milliseconds();
    // The time is stored even for a refused hit, so a stream of hits keeps the block closed: after
    // one that counts at 0 ms, those at 80 and 160 ms are both refused, each being 80 ms after the
    // last.
    const std::int64_t since = now - std::exchange(block.lastHitMilliseconds, now);
    // The exchange stands before the time test so that the waiver is used up by the next hit, even
    // one that would have counted anyway.
    return !std::exchange(block.skipDebounce, false) && since < kDebounceMilliseconds;
}

}  // namespace

bool BigBlocks::Make_Big_Block(ENUM_BLOCK_TYPE look, Cell anchor) {
    const auto kind = std::ranges::find(kKinds, look, &BigBlockKind::look);
    // A look that is not in the table builds nothing, which does not count as a failure to fit.
    if (kind == std::end(kKinds)) return true;

    // The cake needs its own class, since later hits recognise it by dynamic_cast.
    const auto cake = kind->type == BLOCK_TYPE_CAKE ? std::make_shared<DynamiteBlock>(board_) : nullptr;
    const std::shared_ptr<BigBlockInfo> block = cake ? cake : std::make_shared<BigBlockInfo>();
    block->type = kind->type;
    block->hitPoints = kind->hitPoints;
    // Must come before the picture is made, because it fills in the record's cells and centre. On
    // failure the record is dropped and never reaches the list.
    if (!init_Make_Big_Block(*block, anchor, kind->size)) return false;

    block->sprite = addBigBlockPicture(cake ? board_ : board_.blockParent(), *block);
    if (cake) cake->Init();
    state_.BigBlocks.push_back(block);
    return true;
}

bool BigBlocks::init_Make_Big_Block(BigBlockInfo& block, Cell anchor, int size) {
    // Row by row from the anchor: size 2 gives (0,0), (1,0), (0,1), (1,1). Other code relies on
    // the anchor being at the front and the opposite corner at the back.
    for (int i = 0; i < size * size; ++i) block.cells.push_back(anchor + Cell{i % size, i / size});
    const auto isFree = [this](Cell cell) { return state_.onBoard(cell) && !state_.getBigBlockInfo_at_MapPos(cell); };
    // The whole patch is tested before any cell is cleared, so a refusal leaves the board
    // unchanged.
    if (!std::ranges::all_of(block.cells, isFree)) return false;

    for (Cell cell : block.cells) {
        ctx_.remover.clearCell(cell);
        Sprite& placeholder =
            addSprite(board_.blockParent(), "icon_block_special_strongbox.png", state_.CellPos[cell], block_z::kBlock);
        placeholder.setVisible(false);
        // Only the anchor carries the block's own type. The other cells get the kind numbered one
        // higher.
        state_[cell] = {placeholder, cell == anchor ? block.type : kindOf(block.type + 1)};
    }
    state_[anchor].BlockHp = block.hitPoints;
    // Halfway between the first and last cells, which for size 1 is the cell itself.
    block.centre = lerp(state_.CellPos[anchor], state_.CellPos[block.cells.back()], 0.5f);
    return true;
}

void BigBlocks::CrashBigBox_at_Point(ENUM_BLOCK_TYPE type, Cell cell, ENUM_BLOCK_TYPE hitter) {
    BigBlockInfo* block = state_.getBigBlockInfo_at_MapPos(cell);
    if (!block || block->type != type || !setting_Bigbox_Sprite_Changer(*block, hitter)) return;
    // Copied because remove drops the list's pointer, which may free the record, while breakApart
    // still needs its cells and centre. By then the cells are already cleared.
    const BigBlockInfo broken = *block;
    remove(*block);
    breakApart(broken);
}

void BigBlocks::waiveDebounce(Cell cell) {
    BigBlockInfo* block = state_.getBigBlockInfo_at_MapPos(cell);
    if (block && mergesHits(*block)) block->skipDebounce = true;
}

// True when the hit has destroyed the block. A cake is never destroyed: it removes itself.
bool BigBlocks::setting_Bigbox_Sprite_Changer(BigBlockInfo& block, ENUM_BLOCK_TYPE hitter) {
    // A refused hit ends here, so it uses up neither a hit point nor a pending missile.
    if (comesTooSoon(block)) return false;
    if (block.pendingMissiles > 0) --block.pendingMissiles;
    auto* cake = dynamic_cast<DynamiteBlock*>(&block);
    // The cake decides by the hitter whether it loses a slice. If not, its points stay as they
    // are.
    if (cake && !cake->Crash(hitter)) return false;

    state_[block.cells.front()].BlockHp = --block.hitPoints;
    if (block.type == BLOCK_TYPE_COOKIE_OVEN && block.hitPoints < kCookies) ++state_.counters.BreakCabinetCount;
    throwBigBlockDebris(board_, block, knockedOffPart(block));
    // A cake at 0 points goes on to show its damage like any block that still stands.
    if (block.hitPoints <= 0 && !cake) return true;

    showBigBlockDamage(block);
    shakeBigBlock(block);
    return false;
}

void BigBlocks::breakApart(const BigBlockInfo& block) {
    switch (block.type) {
        case BLOCK_TYPE_STRONGBOX:
            burstStrongbox(board_, block.centre, ctx_.traits.obstacles.strongboxShards);
            if (ctx_.traits.obstacles.strongboxPulsesHud) ctx_.host.missionChanged(eMISSION_TYPE_STRONGBOX);
            return playSound("sound/Stone_Remove");
        case BLOCK_TYPE_COOKIE_OVEN: return playSound("sound/Stone_Remove");
        case BLOCK_TYPE_DOUGHNUT_OVEN: ctx_.throwers.releaseBirds(block); return playSound("sound/Vase_Remove");
        case BLOCK_TYPE_PINKBOX:
            if (ctx_.traits.obstacles.pinkBoxScattersWeeds) ctx_.throwers.scatterWeeds(block);
            return;
        default: return;
    }
}

void BigBlocks::remove(const BigBlockInfo& block) {
    for (Cell cell : block.cells) {
        ctx_.remover.clearCell(cell);
        // Frees the cells to be chosen as targets again.
        state_.TargetReserved[cell] = false;
    }
    block.sprite->removeFromParent();
    // Matched by address, so the caller must pass the listed record and not a copy. This stays
    // last, since `block` may no longer exist afterwards.
    std::erase_if(state_.BigBlocks, [&](const auto& each) { return each.get() == &block; });
}

bool BigBlocks::isCakeBusy() const {
    return std::ranges::any_of(state_.BigBlocks, [](const auto& block) {
        const auto* cake = dynamic_cast<const DynamiteBlock*>(block.get());
        return cake && cake->isBusy();
    });
}

}  // namespace shoalkin
