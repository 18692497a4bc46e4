/*
 * Wraps a button's action in shared touch handling. Each phase drives the press feedback, but only
 * a release asks the gates, and only if they all pass do the sound and the action follow. The
 * first gate to refuse ends the asking, so the later ones are not consulted.
 */
#include "game/ui/ButtonBinding.h"

#include "game/core/services/GameSound.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

namespace {

bool isInCoveredPopup(const Node& sender) {
    for (const Node* node = &sender; node; node = node->parent()) {
        // The nearest popup above the sender decides, even if that one sits inside another.
        if (const auto* popup = dynamic_cast<const GamePopupBase*>(node)) return !popup->isOnTop();
    }
    return false;
}

bool tutorialAllows(eTUTORIAL_NUM step) {
    // During the tutorial, a button without a step is refused before the tutorial is asked.
    return tutorial().isFinished() || (step != eTUTORIAL_NUM_NONE && tutorial().fnTutorialTouchCheck(step, false));
}

}  // namespace

bool passesGates(const Node& sender, const ButtonRule& rule) {
    if (rule.onTop && isInCoveredPopup(sender)) return false;
    if (rule.afterTutorial && !tutorialAllows(rule.tutorialStep)) return false;
    if (rule.noGuide && guides().isGuide()) return false;
    return !(rule.noPopup && popups().fnPopupOpenCheck());
}

void bindButton(Button* button, std::function<void()> action, const ButtonRule& rule) {
    if (!button) return;
    button->onTouch([button, action = std::move(action), rule](Widget&, TouchPhase phase) {
        GameButtonMgr::fnChildrenScale(button, phase, rule.feedback);
        if (phase != TouchPhase::Ended || !passesGates(*button, rule)) return;
        if (!rule.sound.empty()) GameSound::getShareGameSound().fnPlaySoundEffect(rule.sound);
        action();
    });
}

}  // namespace shoalkin
