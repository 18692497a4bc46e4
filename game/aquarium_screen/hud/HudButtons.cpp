/*
 * Decides whether a touch on a HUD button counts, and wires up the handlers that ask. A bound
 * opener gives press feedback on every phase, but runs its action only for a release that passes
 * the rule's gates and finds no popup pending. Linked buttons share their highlight and leave such
 * checks to their listener.
 */
#include "game/aquarium_screen/hud/HudButtons.h"

#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"

namespace shoalkin::hud {

bool popupIsPending() {
    const Node& root = gameRoot().rootNode();
    return root.hasAction(kDelayedAttendanceTag) || root.hasAction(kDelayedStarterOfferTag) ||
           root.hasAction(kDelayedReviewTag);
}

bool acceptRelease(const Node& button, const ButtonRule& rule) {
    // The sound comes after both checks, so a refused release stays silent.
    if (!passesGates(button, rule) || popupIsPending()) return false;
    if (!rule.sound.empty()) GameSound::getShareGameSound().fnPlaySoundEffect(rule.sound);
    return true;
}

void bindOpener(Button& button, std::function<void()> open, const ButtonRule& rule) {
    button.onTouch([&button, open = std::move(open), rule](Widget&, TouchPhase phase) {
        GameButtonMgr::fnChildrenScale(&button, phase, rule.feedback);
        if (phase == TouchPhase::Ended && acceptRelease(button, rule)) open();
    });
}

void link(const std::vector<Button*>& buttons, const std::function<void(TouchPhase)>& listener) {
    for (Button* button : buttons) {
        // The handler holds its own copies of the list and the listener, because it outlives this
        // call.
        button->onTouch([buttons, listener](Widget& sender, TouchPhase phase) {
            // A finger that slides off unlights the whole group, and so does the end of the touch.
            const bool lit = phase == TouchPhase::Began || (phase == TouchPhase::Moved && sender.isHighlighted());
            for (Button* partner : buttons) partner->setHighlighted(lit);
            listener(phase);
        });
    }
}

PressFeedback dippingAt(Vec2 home) {
    return {.force = true, .childHome = home, .keepButtonsAndEffects = true};
}

}  // namespace shoalkin::hud
