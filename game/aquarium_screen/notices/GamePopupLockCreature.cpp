/*
 * Shows a creature with a message, and lets its button start the puzzle game that goes with it.
 * fnPuzzleGame fills the popup and remembers the game, which may be null. The creature is scaled
 * to fit an invisible square holder, by rules that differ for fish and decorations. On OK, CBOKBtn
 * checks the lock, closes the popups and hands over to fnPuzzleGameOpen.
 */
#include "game/aquarium_screen/notices/GamePopupLockCreature.h"

#include <algorithm>

#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

// The one game that this popup can start.
constexpr int kPlayableGame = 12;

// For the decorations whose art lies off their middle.
struct DecoPose {
    // `across` is a share of the holder's width, `shift` is a distance added to it, and
    // `enlargement` multiplies a scale that had to be reduced to fit.
    eAQUARIUM_DECO_KIND kind = 0;
    float across = 0.5f;
    float shift = 0.f;
    float enlargement = 1.f;
};
constexpr DecoPose kOddPoses[] = {{7, 0.37f}, {13, 0.66f}, {27, 0.f, -15.f, 2.f}};

// A kind that is not in the table gets the default pose: in the middle, unshifted and not
// enlarged.
DecoPose poseOf(eAQUARIUM_DECO_KIND kind) {
    const auto* found = std::ranges::find(kOddPoses, kind, &DecoPose::kind);
    return found == std::end(kOddPoses) ? DecoPose{} : *found;
}

// The tighter side decides, so the body fits whole: 400 by 200 in a room of 200 by 200 gives
// min(0.5, 1) = 0.5. It can also enlarge. An empty body keeps scale 1, which avoids a division by
// zero.
float scaleToFill(Size body, Size room) {
    return body.empty() ? 1.f : std::min(room.width / body.width, room.height / body.height);
}

// Without this share every fish would fill the holder alike, and small ones would look as big as
// large ones.
float shareOfRoom(eAQUARIUM_FISH_SIZE_KIND size) {
    if (size == eAQUARIUM_FISH_SIZE_KIND_S) return 0.8f;
    return size == eAQUARIUM_FISH_SIZE_KIND_M ? 0.9f : 1.f;
}

void showFish(Node& holder, const CreatureKindArgs& creature) {
    FishBase* fish = FishBase::addForDisplay(holder, creature.fish, creature.color, creature.size);
    if (!fish) return;
    fish->setPosition(holder.contentSize().centre());
    fish->setScale(scaleToFill(fish->fnGetFishRect().size, holder.contentSize()) * shareOfRoom(creature.size));
}

void showDeco(Node& holder, const CreatureKindArgs& creature) {
    DecoBase* deco = DecoBase::addForDisplay(holder, creature.deco, creature.color);
    if (!deco) return;
    const DecoPose pose = poseOf(creature.deco->kind);
    // Using the decoration's own vertical anchor as the height share lines its edge up with the
    // holder's: one anchored at its foot stands on the lower edge.
    deco->setPosition(holder.contentSize().at(pose.across, deco->anchor().y) + Vec2{pose.shift, 0.f});
    const float fitting = scaleToFill(deco->fnGetDecoRect().size, holder.contentSize());
    // A decoration that fits at its own scale keeps it. With an own scale of 0.8 and a fitting one
    // of 0.5, kind 27 is drawn at 0.5 * 2 = 1, and a kind outside the table at 0.5.
    deco->setScale(fitting < creature.deco->scale ? fitting * pose.enlargement : creature.deco->scale);
}

// Either way is enough: enough clears in the game named by limitPuzzle, or an opening reported by
// fnPuzzleGameOpenAtCoin.
bool isUnlocked(const tagPUZZLEGAMEINFO& game) {
    return userData().fnGetGameClearAddCount(game.limitPuzzle) >= game.limitLevel ||
           userData().fnPuzzleGameOpenAtCoin(game.index);
}

}  // namespace

void GamePopupLockCreature::fnInit() {
    buildPlain(text_id::aquarium::kLockedCreatureTitle, text_id::kGetIt);
    bindButton(OKBtn, [this] { CBOKBtn(); });
}

void GamePopupLockCreature::fnPuzzleGame(const LockCreatureArgs& wanted) {
    game_ = wanted.game;
    clearContent();
    setTitle(wanted.title);
    if (OneBtnLB) {
        fitText(*OneBtnLB, textOf(game_ ? text_id::aquarium::kGo : text_id::kGetIt), kCaptionSize,
                OKBtn->width() - 36.f);
    }

    const bool hasCreature = wanted.creature.fish || wanted.creature.deco;
    if (hasCreature) showCreature(wanted.creature, !wanted.subMessage.empty());
    // With no creature above it, the message moves up from 181 to 281.
    const float lift = hasCreature ? 0.f : 100.f;
    const Label& message = addLine(wanted.message, 181.f + lift, 34.f);
    if (wanted.subMessage.empty()) return;
    // Anchored by its lower edge above the message's box, so a message that wraps onto more lines
    // does not run into it.
    addLine(wanted.subMessage, message.boundingBox().maxY() + 20.f + lift, 40.f, {91, 173, 175})
        .setAnchor(anchor::kBottom);
}

void GamePopupLockCreature::showCreature(const CreatureKindArgs& creature, bool leaveRoomBelow) {
    // A second line of text needs room, so the holder then shrinks from 200 to 160 and moves up by
    // 40.
    Node& holder = *place(content(), make<Node>(), {kTallFrame.width / 2, leaveRoomBelow ? 384.f : 344.f});
    holder.setAnchor(anchor::kMiddle);
    holder.setContentSize(leaveRoomBelow ? Size{160.f, 160.f} : Size{200.f, 200.f});
    creature.fish ? showFish(holder, creature) : showDeco(holder, creature);
}

// Without a game the button merely closes the popup. With a game that is still locked it does
// nothing, and the popup stays open.
void GamePopupLockCreature::CBOKBtn() {
    if (!game_) return close();
    if (!isUnlocked(*game_)) return;
    // First, or the congratulation that may follow would be closed with the rest.
    popups().fnAllClosePopup();
    fnPuzzleGameOpen();
    runState().setPuzzleGameInState(ePUZZLE_IN_STATE_LOCK_CREATURE);
}

// A game whose stages are all cleared brings up the congratulation instead. For the rest the touch
// is recorded, but only kPlayableGame changes the screen.
void GamePopupLockCreature::fnPuzzleGameOpen() {
    if (userData().fnGetGameClearCount(game_->index) >= game_->stageTotalCount)
        return popups().fnGamePopupCongrats(textOf(game_->puzzleName), false);
    userData().fnNewOpenRedDotAtGameTouch(game_, true);
    if (game_->index == kPlayableGame) gameRoot().fnViewChangeCreate(eGAME_STATE_PUZZLE, eCHANGE_SCREEN_CHANGE);
}

}  // namespace shoalkin
