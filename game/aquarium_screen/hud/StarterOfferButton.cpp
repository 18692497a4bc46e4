/*
 * Offers the starter package at two points in the player's progress and shows a countdown while an
 * offer runs. A running offer gets its button back whenever the HUD is built. The owner calls
 * `Update_FirstPackage` to keep the time moving, and that call also removes the button when time
 * is up.
 */
#include "game/aquarium_screen/hud/StarterOfferButton.h"

#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/Progress.h"
#include "game/aquarium_screen/hud/HudButtons.h"
#include "game/ui/Countdown.h"
#include "game/ui/GameLabelMgr.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

constexpr float kCountdownSize = 25.f;
constexpr float kCountdownMargins = 28.f;

struct Offer {
    int clears;
    int stateBefore;
};
// The package is offered twice at most.
constexpr Offer kOffers[] = {{15, StarterOffer::kNeverOffered}, {60, StarterOffer::kOver}};

bool offerIsDue() {
    // The count is the index of the next offer. At 1, for example, the player needs 60 cleared
    // stages and a first offer that is over; from 2 on nothing is due.
    const int timesShown = userData().getFIrstPackageShowCount();
    if (timesShown < 0 || timesShown >= std::ssize(kOffers)) return false;
    const Offer& next = kOffers[timesShown];
    return stagesCleared() >= next.clears && userData().fnFirstPackageState() == next.stateBefore;
}

void CBFirstPackageBtn() {
    popups().fnGamePopupFirstPackage();
}

std::string timeLeftText(int seconds) {
    // Whole days, rounded down: a day and a half reads as 1 day, and anything below a day as a
    // running clock.
    const int days = seconds / kSecondsInCountdownDay;
    return days > 0 ? textOf(text_id::aquarium::kDaysLeft, days) : countdownText(seconds);
}

}  // namespace

StarterOfferButton::StarterOfferButton(Node& hud) : hud_(hud) {
    if (userData().fnFirstPackageState() == StarterOffer::kRunning) Create_FirstPackageUI();
}

void StarterOfferButton::fnFirstPackageTutorial() {
    if (!offerIsDue()) return;
    // The timer has to be set first, because creating the button reads the time left and removes
    // the button again if there is none.
    userData().fnFirstPackageTimerSetting();
    Create_FirstPackageUI();
    popups().fnGamePopupFirstPackage();
}

void StarterOfferButton::Update_FirstPackage() {
    if (!button_) return;
    const int secondsLeft = userData().fnFirtPackageTimer();
    // The label goes with its button and `countdown_` is not reset, so check `button_` before
    // using it.
    if (secondsLeft < 1) return removeAndReset(button_);
    const std::string text = timeLeftText(secondsLeft);
    // Fits the text only when it has changed, which spares the work while the days stay the same.
    if (text != countdown_->text()) fitText(*countdown_, text, kCountdownSize, button_->width() - kCountdownMargins);
}

void StarterOfferButton::removeIfTaken() {
    if (userData().getFirstPackageBuyCheck()) removeAndReset(button_);
}

void StarterOfferButton::Create_FirstPackageUI() {
    removeAndReset(button_);
    button_ = hud::addSmallIcon(hud_, "ico_package.png", 245.f);
    countdown_ = &hud::addCaptionLabel(*button_, "", kCountdownSize, hud::captionPointOf(*button_));

    // A copy of the shared rule, changed only so that the countdown dips with the button.
    ButtonRule rule = hud::kFreeScreen;
    rule.feedback = hud::dippingAt(countdown_->position());
    hud::bindOpener(*button_, CBFirstPackageBtn, rule);
    // Fills in the empty label at once instead of waiting for the owner's next update.
    Update_FirstPackage();
}

}  // namespace shoalkin
