/*
 * Picks the aquarium's greeting from the gathered facts alone, without side effects. The order of
 * the tests is the priority: the first that holds wins, and the others get their turn on a later
 * visit if they still hold.
 */
#include "game/core/app/AquariumOffer.h"

#include "game/core/user/Offers.h"

namespace shoalkin {
namespace {

constexpr int kClearsForRoulette = 3;
constexpr int kClearsForFirstStarterOffer = 15;
constexpr int kClearsForSecondStarterOffer = 60;

// Two showings at most: the first from 15 clears, the second from 60. With one showing and 40
// clears nothing is due, and a second showing also needs the first offer to be over.
bool isStarterPackageDue(const AquariumOfferFacts& facts) {
    if (facts.popupOpen || facts.starterPackageTaken) return false;
    if (facts.starterPackageShowings == 0)
        return facts.clears >= kClearsForFirstStarterOffer && facts.starterPackageState == StarterOffer::kNeverOffered;
    return facts.starterPackageShowings == 1 && facts.clears >= kClearsForSecondStarterOffer &&
           facts.starterPackageState == StarterOffer::kOver;
}

}  // namespace

AquariumOffer chooseOffer(const AquariumOfferFacts& facts) {
    if (facts.attendanceDue) return AquariumOffer::Attendance;
    if (!facts.creatureListGuideSeen && facts.secondFishOpen) return AquariumOffer::CreatureListGuide;
    if (!facts.firstRouletteGuideSeen && facts.clears >= kClearsForRoulette) return AquariumOffer::FirstRouletteGuide;
    if (!facts.rouletteGoalGuideSeen && facts.firstSpinWaiting) return AquariumOffer::RouletteGoalGuide;
    return isStarterPackageDue(facts) ? AquariumOffer::StarterPackage : AquariumOffer::None;
}

}  // namespace shoalkin
