/*
 * Keeps the built popups in `slots_` by number, the order of the open ones in `open_`, and those
 * that stepped aside in `hidden_`. `open` reuses or builds a popup, fills it, pushes its number
 * and then has `fnZOrderValue` hand out depth and touch again. `hidden_` works as a stack, so the
 * popup hidden last comes back first.
 */
#include "game/ui/popup/PopupLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/Makers.h"
#include "game/ui/popup/PopupTraits.h"

namespace shoalkin {

namespace {

// The tutorial points at one row of the creature list, which must therefore stay where it is.
bool isPinnedByTutorial(ePOPUP_NUMBER number) {
    return number == ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST &&
           settings().getInt(kTutorialStepKey) <= eTUTORIAL_NUM_STEP_05;
}

}  // namespace

bool PopupLayer::fnPopupOpenCheckAtIndex(ePOPUP_NUMBER number) const {
    return std::ranges::find(open_, number) != open_.end();
}

bool PopupLayer::fnPopupOpenCheck() const {
    // A child that is still visible counts as open even when its number has already left `open_`.
    return !open_.empty() || std::ranges::any_of(children(), [](const Ref<Node>& child) { return child->isVisible(); });
}

GamePopupBase* PopupLayer::find(ePOPUP_NUMBER number) const {
    return number >= 0 && number < kPopupNumberCount ? slots_[number].get() : nullptr;
}

GamePopupBase* PopupLayer::GetPopupAtIndex(ePOPUP_NUMBER number) const {
    return fnPopupOpenCheckAtIndex(number) ? find(number) : nullptr;
}

// Depth follows the place in `open_`, and only the last entry takes touches: of three, the third
// gets 2 plus its `raisedBy`. Touch must be set before `fnScrollEnable`, which reads it. A popup
// pinned by the tutorial keeps its depth and touch state and only loses scrolling.
void PopupLayer::fnZOrderValue() {
    for (std::size_t place = 0; place < open_.size(); ++place) {
        GamePopupBase* popup = find(open_[place]);
        if (!popup) continue;
        if (isPinnedByTutorial(open_[place])) {
            popup->fnScrollDisable();
            continue;
        }
        popup->setLocalZ(static_cast<int>(place) + traitsOf(open_[place]).raisedBy);
        popup->setTouchEnabled(place + 1 == open_.size());
        popup->fnScrollEnable();
    }
}

void PopupLayer::fnReleasePopup(ePOPUP_NUMBER number, StackEntries entries) {
    if (entries == StackEntries::Remove) std::erase(open_, number);
    if (!find(number)) return;
    // This has to precede the reset below, since the slot's reference is what the entries are
    // compared with.
    std::erase(hidden_, slots_[number]);
    removeAndReset(slots_[number]);
}

void PopupLayer::fnPopupDestroy() {
    open_.clear();
    hidden_.clear();
    for (Ref<GamePopupBase>& slot : slots_) removeAndReset(slot);
}

void PopupLayer::Insert_RestorationPopup(GamePopupBase* popup) {
    if (!popup) return;
    popup->Action_Restoration(false);
    hidden_.emplace_back(popup);
}

GamePopupBase* PopupLayer::Get_RestorationPopup() const {
    return hidden_.empty() ? nullptr : hidden_.back().get();
}

void PopupLayer::Clear_RestorationPopup() {
    while (!hidden_.empty()) popHidden()->setVisible(false);
}

void PopupLayer::Action_RestorationPopup() {
    if (hidden_.empty()) return;
    if (runState().fnIsPuzzleGame()) userData().fnUpdate_Jewelry();
    popHidden()->Action_Restoration(true);
}

void PopupLayer::Action_RestorationPopupAll() {
    while (!hidden_.empty()) Action_RestorationPopup();
}

bool PopupLayer::open(ePOPUP_NUMBER number, const Opening& opening) {
    if (fnPopupCompareCheck(number) && !opening.evenOnTop) return false;
    GamePopupBase* popup = find(number) ? find(number) : build(number, opening);
    // A popup still in its close action is not reopened; the caller gets false and `open_` stays
    // as it was.
    if (!popup || popup->getCloseAction()) return false;

    // A reused popup gets its new arguments here, while `build` sets them earlier because `fnInit`
    // may read them.
    popup->setArgs(opening.args);
    if (opening.showing == Showing::BeforeFill) popup->setVisible(true);
    popup->fnFill();
    if (opening.showing == Showing::AfterFill) popup->setVisible(true);
    open_.push_back(number);
    fnZOrderValue();
    return true;
}

GamePopupBase* PopupLayer::build(ePOPUP_NUMBER number, const Opening& opening) {
    const auto maker = singleton<PopupMakers>().byNumber.at(number);
    if (!maker) {
        logInfo("no class is registered for popup %d", number);
        return nullptr;
    }
    const Ref<GamePopupBase> popup = maker();
    // The slot is filled before `fnInit`, so `find` already returns the popup while it builds
    // itself.
    slots_[number] = popup;
    popup->setPopupNumber(number);
    popup->setArgs(opening.args);
    if (opening.beforeInit) opening.beforeInit(*popup);
    popup->fnInit();
    if (popup->hasContent()) {
        addChild(popup);
    } else {
        // A popup without content is dropped again, so `find` below gives null, `open` fails and
        // the next attempt builds afresh.
        slots_[number].reset();
    }
    return find(number);
}

void PopupLayer::hideLowest(ePOPUP_NUMBER number) {
    hide(number);
    // The search starts at the bottom and erases one entry: from 3, 5, 3, removing 3 leaves 5, 3.
    const auto entry = std::ranges::find(open_, number);
    if (entry != open_.end()) open_.erase(entry);
}

void PopupLayer::hideTop() {
    const ePOPUP_NUMBER top = fnGetTopPopupKind();
    hide(top);
    if (fnPopupCompareCheck(top)) open_.pop_back();
}

void PopupLayer::restoreHiddenPopups() {
    // Once the tutorial is finished one popup comes back at a time; before that, the whole stack
    // does.
    if (tutorial().getTutorialNum() == eTUTORIAL_NUM_FINISH) return Action_RestorationPopup();
    Action_RestorationPopupAll();
}

void PopupLayer::hide(ePOPUP_NUMBER number) {
    if (GamePopupBase* popup = find(number)) popup->setVisible(false);
}

// `hidden_` must not be empty, which each caller checks. The reference is moved out first, so the
// popup outlives its entry.
Ref<GamePopupBase> PopupLayer::popHidden() {
    Ref<GamePopupBase> popup = std::move(hidden_.back());
    hidden_.pop_back();
    return popup;
}

}  // namespace shoalkin
