#pragma once

namespace shoalkin {

// The one thing, at most, that greets a player who arrives on the aquarium screen.
enum class AquariumOffer { None, Attendance, CreatureListGuide, FirstRouletteGuide, RouletteGoalGuide, StarterPackage };

// All that the choice rests on.
struct AquariumOfferFacts {
    int clears = 0;
    bool attendanceDue = false;
    bool popupOpen = false;

    bool secondFishOpen = false;
    bool creatureListGuideSeen = false;
    bool firstRouletteGuideSeen = false;
    bool rouletteGoalGuideSeen = false;
    bool firstSpinWaiting = false;

    bool starterPackageTaken = false;
    int starterPackageShowings = 0;
    // One of the constants of `StarterOffer`.
    int starterPackageState = 0;
};

AquariumOffer chooseOffer(const AquariumOfferFacts& facts);

}  // namespace shoalkin
