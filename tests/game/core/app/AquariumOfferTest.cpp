/*
 * chooseOffer is a plain function from facts to one offer, so these tests need no running game.
 * They fix the order in which offers take precedence and the numbers of clears at which they
 * begin.
 */
#include <gtest/gtest.h>

#include "game/core/app/AquariumOffer.h"

namespace shoalkin {
namespace {

TEST(AquariumOfferTest, OffersOnlyTheFirstThingThatIsDue) {
    // Everything is due at once. Each step then settles only the offer that just won, which brings
    // the next in line to light.
    AquariumOfferFacts facts{.clears = 15, .attendanceDue = true, .secondFishOpen = true, .firstSpinWaiting = true};
    EXPECT_EQ(chooseOffer(facts), AquariumOffer::Attendance);
    facts.attendanceDue = false;
    EXPECT_EQ(chooseOffer(facts), AquariumOffer::CreatureListGuide);
    facts.creatureListGuideSeen = true;
    EXPECT_EQ(chooseOffer(facts), AquariumOffer::FirstRouletteGuide);
    facts.firstRouletteGuideSeen = true;
    EXPECT_EQ(chooseOffer(facts), AquariumOffer::RouletteGoalGuide);
    facts.rouletteGoalGuideSeen = true;
    EXPECT_EQ(chooseOffer(facts), AquariumOffer::StarterPackage);
    // The starter package is still due here, but an open popup holds back every offer.
    facts.popupOpen = true;
    EXPECT_EQ(chooseOffer(facts), AquariumOffer::None);
}

TEST(AquariumOfferTest, IntroducesTheRouletteAfterThreeClears) {
    EXPECT_EQ(chooseOffer({.clears = 2}), AquariumOffer::None);
    EXPECT_EQ(chooseOffer({.clears = 3}), AquariumOffer::FirstRouletteGuide);
}

TEST(AquariumOfferTest, OffersTheStarterPackageTwiceAtMost) {
    // The first showing needs 15 clears. The second needs 60 clears and state 2, so 59 clears or
    // state 1 are refused. After two showings, or once the package is taken, nothing more is
    // offered.
    const struct {
        int clears, showings, state;
        bool taken, offered;
    } cases[] = {
        {14, 0, 0, false, false}, {15, 0, 0, false, true}, {15, 0, 0, true, false}, {59, 1, 2, false, false},
        {60, 1, 1, false, false}, {60, 1, 2, false, true}, {60, 1, 2, true, false}, {99, 2, 2, false, false},
    };
    for (const auto& [clears, showings, state, taken, offered] : cases) {
        // The roulette guide is marked as seen because it is due from three clears on and would
        // win over the package.
        const AquariumOffer offer = chooseOffer({.clears = clears,
                                                 .firstRouletteGuideSeen = true,
                                                 .starterPackageTaken = taken,
                                                 .starterPackageShowings = showings,
                                                 .starterPackageState = state});
        EXPECT_EQ(offer == AquariumOffer::StarterPackage, offered)
            << clears << " clears, shown " << showings << ", state " << state;
    }
}

}  // namespace
}  // namespace shoalkin
