/*
 * Plays the shop as a budget: clears stages one after another, adds what each pays and buys fish
 * and decorations from the real game data. One test buys each kind once in the order of unlocking,
 * the other buys the cheapest look whenever the coins allow. Both fail when the wait between
 * purchases grows too long.
 */
#include <algorithm>

#include "game/core/data/GameData.h"
#include "game/core/user/ClearCoins.h"
#include "game/core/user/GameUserData.h"
#include "tests/support/GameTest.h"
#include "tools/campaign/generator/Syllabus.h"

namespace shoalkin {
namespace {

// A player who has the first coins and what the stages pay, and no gift, prize or coin from a board.
class EconomyTest : public GameTest {
protected:
    struct Ware {
        int unlockStage;
        int price;
        int looks;  // its sizes or colours
    };

    EconomyTest() {
        launch();
        frames();
        coins_ = userData().getCoinCount();
        // The price of one colour and size stands for all looks of a kind. Daily and event fish
        // are left out, and a kind marked `only` has one look to buy instead of three.
        for (const auto* fish : gameData().allFish()) {
            const int price = fish->cell(eAQUARIUM_COLOR_KIND_AD, eAQUARIUM_FISH_SIZE_KIND_M)->price;
            if (!fish->daily && !fish->event) wares_.push_back({fish->unlockStage, price, fish->only ? 1 : 3});
        }
        for (const auto* deco : gameData().allDecos()) {
            wares_.push_back({deco->unlockStage, deco->cell(eAQUARIUM_COLOR_KIND_AD)->price, deco->only ? 1 : 3});
        }
    }

    void clearStage() {
        constexpr int kUsualMoves = 20;
        ClearCoins reward;
        // The number passed is the count of clears before this one, so the first stage cleared is
        // 0.
        reward.award(clears_++, kUsualMoves, 0);
        coins_ += reward.total();
    }

    std::vector<Ware> wares_;
    int coins_ = 0;
    int clears_ = 0;
};

TEST_F(EconomyTest, ACollectorCanPayForEachKindWithinAFewStagesOfItsUnlock) {
    std::ranges::sort(wares_, {}, &Ware::unlockStage);
    // Coins carry over from one ware to the next, so an early expensive kind can delay later ones.
    // A kind that unlocks at 10 and is paid for after 14 clears waited 4 stages and fails.
    for (const Ware& ware : wares_) {
        while (clears_ < ware.unlockStage || coins_ < ware.price) clearStage();
        coins_ -= ware.price;
        EXPECT_LE(clears_ - ware.unlockStage, 3) << "the kind that unlocks at " << ware.unlockStage;
    }
}

TEST_F(EconomyTest, ASpenderCanAffordAKindSizeOrColourThatIsNewEveryFewStages) {
    // Sorted by price, so the first match that `find_if` meets is the cheapest look on sale.
    std::ranges::sort(wares_, {}, &Ware::price);
    for (int lastPurchase = 0; clears_ < campaign::kStageCount; clearStage()) {
        const auto cheapest = std::ranges::find_if(
            wares_, [&](const Ware& ware) { return ware.looks > 0 && ware.unlockStage <= clears_; });
        if (cheapest != wares_.end() && cheapest->price <= coins_) {
            coins_ -= cheapest->price;
            --cheapest->looks;
            lastPurchase = clears_;
        }
        ASSERT_LT(clears_ - lastPurchase, 5) << "after " << clears_ << " stages";
    }
}

}  // namespace
}  // namespace shoalkin
