/*
 * Tests the armed item against the tapped cell and ends in one of two ways: a refusal with a
 * notice, or a locked board with the landing scheduled on the timeline. The flight is started
 * last, once any guide has been closed and the item put away.
 */
#include "game/board/play/ItemAiming.h"

#include "game/board/specials/Boosters.h"

namespace shoalkin {
namespace {

// Seconds from the tap to the landing, for items 1 to 3.
constexpr float kLandingSeconds[] = {1.45f, 2.f, 1.9f};
constexpr float kFallAfterLanding = 0.3f;

}  // namespace

void ItemAiming::aimAt(Cell cell) {
    const int item = state_.UseItemIndex;
    if (!isInLevelItem(item)) return;
    const BlockType& block = state_[cell];
    if (kDropObjects.has(block.BlockKind)) return refuse(false);
    if (item == kWandItem) {
        if (!kMatchingKinds.has(block.BlockKind) || block.hasSpecial()) return refuse(host_.isGuidingItem(item));
        // A covered block puts the wand away without the notice that refuse shows.
        if (block.covered()) return host_.leaveItemUse();
    }
    use(item, cell);
}

void ItemAiming::missedTheBoard() {
    const int item = state_.UseItemIndex;
    if (isInLevelItem(item) && !host_.isGuidingItem(item)) host_.leaveItemUse();
}

void ItemAiming::refuse(bool repeatGuide) {
    if (repeatGuide) {
        host_.repeatItemGuide(state_.UseItemIndex);
    } else {
        host_.leaveItemUse();
    }
    host_.showItemNotUsable();
}

void ItemAiming::use(int item, Cell cell) {
    host_.setBusy(PlayAction::Both, true);
    state_.ItemActionLock = true;
    // aimAt has let only items 1 to 3 through, so the index is 0 to 2. Item 1 lands after 1.45
    // seconds and its fall restarts after 1.75.
    const float landing = kLandingSeconds[item - 1];
    // The wand's beams take as long as there are blocks to clear, so it restarts the fall itself.
    if (item != kWandItem) timeline_.restartFallAfter(landing + kFallAfterLanding);
    timeline_.after(landing, [this, item, cell] { play_.boosters.Play_Item_Action(item, cell); });

    if (host_.isGuidingItem(item)) {
        host_.finishItemLesson(item);
        state_.startItemsOwed = host_.hasStartItems();
    }
    host_.leaveItemUse();
    play_.boosters.Make_ItemUseAction(item, cell);
}

}  // namespace shoalkin
