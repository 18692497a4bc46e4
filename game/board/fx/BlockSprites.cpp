/*
 * Picks the picture for each kind of block and puts together the sprites that need more than one
 * part. A magic hat gets a front as its child and two companions beside it in the same parent,
 * which are found again later by a name made from the cell. Make_Block_Action and resetToRest
 * bring a sprite back to its resting look, the second by way of the first.
 */
#include "game/board/fx/BlockSprites.h"

#include "engine/core/Log.h"
#include "game/board/rules/BlockCatalog.h"

namespace shoalkin {
namespace {

constexpr float kFishRotation = 45.f;

void addGlint(Sprite& rainbow, float wait) {
    Sprite& glint = addSpriteAtCentre(rainbow, "eff_block_spe_front.png", 0);
    glint.setBlend(kGlowBlend);
    glint.run(forever(sequence(fadeOut(0.3f), delay(wait), fadeIn(0.2f), delay(0.2f))));
}

// Row first, then column: x 5 and y 3 give a name ending in 35. Both companions of a hat share it,
// and hatCompanions relies on the same text.
std::string hatCompanionName(Cell cell) {
    return stringf("Name_MagicHat_Dummy_%d%d", cell.y, cell.x);
}

// The companion goes into the hat's own parent, so the hat must already have been added to one. As
// a sibling it can lie before or behind the hat, and its wheel goes along as its child.
void addHatCompanion(Sprite& hat, Cell cell, int z, std::string_view wheelName, bool onOpeningSide) {
    Sprite& companion = addSprite(*hat.parent(), hat.frame(), hat.position(), z);
    companion.setName(hatCompanionName(cell));
    companion.setOpacity(0);
    companion.setScale(kBlockScale);
    addSprite(companion, "block_special_magichat_02.png", {onOpeningSide ? 55.f : 115.f, 45.f}, 1).setName(wheelName);
}

}  // namespace

std::string plainBlockFrame(ENUM_BLOCK_TYPE kind) {
    // The balloon has a picture of its own, so it is taken out before the fallback for kinds that
    // are not colours.
    if (kind == BLOCK_TYPE_BALLOON) return "block_special_balloon.png";
    return stringf("block_basic%04d.png", kColours.has(kind) ? kind : BLOCK_TYPE_COLOR_1);
}

const char* specialFrame(ENUM_SPECIAL_BLOCK_TYPE special) {
    switch (special) {
        case SPECIAL_BLOCK_TYPE_WIDTH: return "block_vec_rocket0003.png";
        case SPECIAL_BLOCK_TYPE_HEIGHT: return "block_vec_rocket0000.png";
        case SPECIAL_BLOCK_TYPE_EQUAL: return "block_spe.png";
        case SPECIAL_BLOCK_TYPE_SQUARE: return "block_rocket0000.png";
        default: return "block_bomb0000.png";
    }
}

Sprite& addSpecialSprite(Node& parent, ENUM_SPECIAL_BLOCK_TYPE special, Vec2 position, Range glintWait) {
    Sprite& sprite = addSprite(parent, specialFrame(special), position, block_z::kBlock);
    sprite.setScale(kBlockScale);
    if (special == SPECIAL_BLOCK_TYPE_SQUARE) sprite.setRotation(kFishRotation);
    // Only the rainbow draws from glintWait; for the other specials the range has no effect.
    if (special == SPECIAL_BLOCK_TYPE_EQUAL) addGlint(sprite, glintWait.draw());
    return sprite;
}

// The picture faces left unless flipped, so hat and front are flipped together for cells with x
// below 5. The right wheel goes in front at order 21 and the left one behind at 0. Facing left,
// the left wheel sits at x 55 and the right one at 115; facing right, they swap.
void dressMagicHat(Sprite& hat, Cell cell) {
    const bool facesLeft = hatFacesLeft(cell);
    Sprite& front = addSpriteAtCentre(hat, "block_special_magichat_01_b.png", 5);
    front.setName(kHatFrontName);
    front.setFlippedX(!facesLeft);
    hat.setFlippedX(!facesLeft);
    addHatCompanion(hat, cell, block_z::kTallBlock + 1, kRightWheelName, !facesLeft);
    addHatCompanion(hat, cell, block_z::kFloor, kLeftWheelName, facesLeft);
}

std::vector<Ref<Node>> hatCompanions(const Node& parent, Cell cell) {
    const std::string name = hatCompanionName(cell);
    std::vector<Ref<Node>> companions;
    for (const Ref<Node>& child : parent.children()) {
        if (child->name() == name) companions.push_back(child);
    }
    return companions;
}

void Make_Block_Action(const BlockType& block) {
    if (!block.BlockSprite) return;
    Sprite& sprite = *block.BlockSprite;
    sprite.setScale(kBlockScale);
    if (block.covered() || !block.isWaitingBomb()) return;
    // Stopped first so that repeated calls do not pile up several tints on one sprite.
    sprite.stopAction(sprite_tag::kWaitingBomb);
    sprite.run(forever(sequence(tintTo(0.2f, kWhite), tintTo(0.2f, rgb(50, 50, 50)))), sprite_tag::kWaitingBomb);
}

// Needs a block that has a sprite, as it is used without a check. The stop has to come before
// Make_Block_Action, or it would end the waiting bomb's throb that has just begun.
void resetToRest(const BlockType& block, Vec2 cellCentre) {
    Sprite& sprite = *block.BlockSprite;
    sprite.stopAllActions();
    sprite.setVisible(true);
    sprite.setPosition(cellCentre);
    sprite.setRotation(block.SpecialType == SPECIAL_BLOCK_TYPE_SQUARE ? kFishRotation : 0.f);
    Make_Block_Action(block);
}

}  // namespace shoalkin
