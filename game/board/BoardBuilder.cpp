/*
 * Builds an area in layers and takes it down again. FirstSetting_UseBlock comes first, because
 * later steps rely on its outline and colour count; then blocks are dealt, checked for a fair
 * start, and joined by ice, statues and marks. Dealing runs from stones to the block layer to
 * covers, each step respecting what is already there. Removal works from lists of sprites gathered
 * out of the records, so those lists must be made before the records are cleared.
 */
#include "game/board/BoardBuilder.h"

#include <algorithm>

#include "game/board/BlockRecipe.h"
#include "game/board/BlockRemover.h"
#include "game/board/BoardScenery.h"
#include "game/board/StartCheck.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/rules/MissionRules.h"
#include "game/board/specials/BigBlocks.h"
#include "game/board/specials/BottomLayer.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/HiddenStatues.h"
#include "game/board/specials/Pinwheels.h"
#include "game/board/specials/Stones.h"

namespace shoalkin {
namespace {

constexpr int kColoursInPlaceOfTooMany = 5;
// Seconds between one diagonal and the next.
constexpr float kWaveStep = 0.07f;
constexpr float kWaveFadeSeconds = 0.5f;

}  // namespace

void BoardBuilder::buildArea(Entrance entrance) {
    FirstSetting_UseBlock();
    ctx_.scenery.layFloor();
    dealBlocks(entrance);
    ctx_.startCheck.Check_Start_Blocks();
    ctx_.bottom.CreateMapObject_Ice(entrance);
    ctx_.statues.CreateMapObject_Statue();
    ctx_.scenery.CreateConnection_IN_Image();
    ctx_.scenery.CreateObjectOutGate_Image();
    state_.init_BlockMatchChecked();

    // The flags are worked out last, from the blocks as they stand after dealing and the start
    // check.
    state_.IsExistBush = state_.getBigBoxCount_at_BoxType(BLOCK_TYPE_PINKBOX) > 0;
    state_.IsCanBreakMagicHat = state_.getBlockCount(BLOCK_TYPE_MAGIC_HAT) > 0;
    state_.IsCoinMission = board_.header() && board_.header()->hasTarget(eMISSION_TYPE_COIN);
}

void BoardBuilder::rebuildBlocks() {
    // The list is gathered from the records, so this loop must come before they are emptied. Ice
    // and statues are not in it and stay in place.
    for (const Ref<Node>& sprite : blockSprites()) {
        board_.MatchAble_Action_Stop(*sprite);
        sprite->removeFromParent();
    }
    state_.BlockGrid = {};
    state_.BigBlocks.clear();
    dealBlocks(Entrance::AtOnce);
}

// Stones go first because CreateMapBlock fills only empty cells and so leaves them alone. Covers
// go last, over blocks that already exist.
void BoardBuilder::dealBlocks(Entrance entrance) {
    ctx_.stones.CreateMapObject_Stone(entrance);
    ctx_.stones.CreateMapObject_Stone_Crash(entrance);
    ctx_.stones.CreateMapObject_Stone_Butterfly(entrance);
    board_.CreateMapBlock(entrance);
    ctx_.covers.CreateMapBlock_ForTop();
}

// Without an area or a header it changes nothing and answers the colour count already stored.
int BoardBuilder::FirstSetting_UseBlock() {
    const MapData* area = board_.area();
    if (!area || !board_.header()) return state_.BlockColorCount;
    for (Cell cell : kAllCells) state_.UseBlock[cell] = area->BoardMask[cell] != 0;

    const int colours = board_.header()->Block_Kind_Count;
    const bool tooMany = ctx_.traits.layout.clampColours && colours > kColourCount;
    // With clampColours on, a count above kColourCount becomes 5 instead of the nearest limit. Any
    // other count is held between fewestColours and BLOCK_TYPE_BALLOON, and std::clamp needs the
    // first to be no greater than the second.
    state_.BlockColorCount = tooMany ? kColoursInPlaceOfTooMany
                                     : std::clamp<int>(colours, ctx_.traits.layout.fewestColours, BLOCK_TYPE_BALLOON);
    return state_.BlockColorCount;
}

void BoardBuilder::CreateMapBlock(Entrance entrance) {
    const MapData* area = board_.area();
    if (!area) return;
    for (Cell cell : kAllCells) {
        const int value = area->BlockLayer[cell];
        if (state_.UseBlock[cell] && state_[cell].empty() && value != map_value::kNoBlock) {
            MakeBlockSprite(cell, value, entrance);
        }
    }
}

// A value that makes nothing returns before the old sprite is discarded, so the cell keeps what it
// had. A big block also returns early, and the entrance is not passed on to it.
BlockType& BoardBuilder::MakeBlockSprite(Cell cell, int value, Entrance entrance) {
    BlockType& block = state_[cell];
    const BlockRecipe recipe = recipeFor(value, state_.BlockColorCount);
    if (recipe.kind == BLOCK_TYPE_NONE) return block;
    if (recipe.isBigBlock()) {
        ctx_.bigBlocks.Make_Big_Block(recipe.kind, cell);
        return block;
    }

    ctx_.remover.discardSprite(cell);
    Node& parent = board_.blockParent();
    const Vec2 centre = state_.CellPos[cell];
    Sprite& sprite = recipe.special == SPECIAL_BLOCK_TYPE_NONE
                         ? addSprite(parent, recipe.frame, centre, recipe.z)
                         : addSpecialSprite(parent, recipe.special, centre, ctx_.traits.layout.glintWait);
    sprite.setScale(recipe.restScale);
    // Replaces the whole record, so a cover noted there before is gone.
    block = {sprite, recipe.kind, Cover::None, recipe.special, recipe.hitPoints};

    if (recipe.kind == BLOCK_TYPE_PINWHEEL) ctx_.pinwheels.Make_PinWheel_Wing_setting(sprite);
    if (recipe.kind == BLOCK_TYPE_MAGIC_HAT) dressMagicHat(sprite, cell);
    // Runs after the resting scale is set: with the recipe's defaults the block grows from 0.2 to
    // kBlockScale.
    if (entrance == Entrance::PopIn) popIn(sprite, cell, recipe.startScale, recipe.restScale);
    return block;
}

// Cells alone do not lead to every sprite: a hat's companions are looked up under the block
// parent, and a big block's sprite belongs to its own record.
std::vector<Ref<Node>> BoardBuilder::blockSprites() const {
    std::vector<Ref<Node>> sprites;
    for (Cell cell : kAllCells) {
        if (state_[cell].BlockSprite) sprites.push_back(state_[cell].BlockSprite);
        for (Ref<Node>& companion : hatCompanions(board_.blockParent(), cell)) sprites.push_back(std::move(companion));
    }
    for (const auto& bigBlock : state_.BigBlocks) {
        if (bigBlock->sprite) sprites.push_back(bigBlock->sprite);
    }
    return sprites;
}

std::vector<Ref<Node>> BoardBuilder::cellSprites() const {
    std::vector<Ref<Node>> sprites = blockSprites();
    for (const Object_Ice_Type& object : state_.IceGrid) {
        if (object.sprite) sprites.push_back(object.sprite);
    }
    for (const Object_Statue& statue : state_.Statues) {
        if (statue.sprite) sprites.push_back(statue.sprite);
    }
    return sprites;
}

float BoardBuilder::SubMap_ChangeAction() {
    ctx_.scenery.hide();
    float lastStart = 0.f;
    for (Cell cell : kAllCells) {
        if (!state_[cell].BlockSprite) continue;
        // Cells with the same x + y start together: cell (3, 4) waits 7 × 0.07 = 0.49 seconds and
        // is gone at 0.99. Scaling takes 0.1 + 0.4 seconds, as long as the fade. With no sprites
        // at all the answer is still 0.5.
        const float start = static_cast<float>(cell.x + cell.y) * kWaveStep;
        state_[cell].BlockSprite->run(sequence(
            delay(start), spawn(fadeOut(kWaveFadeSeconds), sequence(scaleTo(0.1f, 0.6f), scaleTo(0.4f, 0.f)))));
        lastStart = std::max(lastStart, start);
    }
    return lastStart + kWaveFadeSeconds;
}

void BoardBuilder::tearDown() {
    for (Object_Statue& statue : state_.Statues) statue.initObjectStatue();
    // Both lists are complete before clearArea empties the records they come from.
    for (const std::vector<Ref<Node>>& sprites : {cellSprites(), ctx_.scenery.releaseAll()}) {
        for (const Ref<Node>& sprite : sprites) {
            board_.MatchAble_Action_Stop(*sprite);
            // What is still dissolving when the next area arrives must not be taken for part of it.
            sprite->setName({});
            // The delay is drawn anew for each sprite, so they do not all dissolve in step.
            dissolve(*sprite, ctx_.traits.layout.vanishDelay.draw());
        }
    }
    state_.clearArea();
    state_.bIsPlayGame = state_.BlockMoving = state_.IsStatueAction = false;
    state_.IsMakeEnding = state_.IsEnddingAction = state_.IsEnddingCrash = false;
    board_.Switch_Tick_Moving(false);
}

}  // namespace shoalkin
