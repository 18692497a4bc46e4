/*
 * Carries out a sale in two stages: the creature is marked and the net swings at once, then after
 * kSaleSeconds the coins are paid and the creature is removed. Both Action_Sell overloads work out
 * the point to aim at and how to remove their creature, and leave the rest to sell. The delayed
 * stage holds only weak handles and copied values, and first checks that the creature is still in
 * the same tank.
 */
#include "game/aquarium_screen/parting/CreatureSale.h"

#include "engine/actions/Actions.h"
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium_screen/shop/CreatureTrade.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/RewardFlights.h"

namespace shoalkin {
namespace {

constexpr float kNetScale = 1.2f;
// From the net's left end to the middle of its hoop.
constexpr float kHoopInset = 60.f;

// `aim` is in `floor`, the creature's parent.
void swingNet(const Node& floor, Vec2 aim) {
    Aquarium* tank = runState().getAquarium();
    Sprite* net = tank ? addFrame(*tank, "eff_fish_inven.png", {}, 10000) : nullptr;
    if (!net) return;
    const float scale = kNetScale * GameMath::fnScreenViewSizeScale();
    // The net is anchored at its right end, so it is set off from the aim by its own size, less
    // the inset. A net of 160 by 100 at a scale of 1.2 sits 120 to the right and 120 above.
    net->setPosition(floor.toWorld(aim + Vec2{net->width() - kHoopInset, net->height()} * scale));
    net->setGlobalZ(1000.f);
    net->setAnchor(anchor::kRight);
    net->setRotation(-90.f);
    net->setScale(0.f);
    // Growing and the first swing take 0.5 + 1 = 1.5 seconds, which is kSaleSeconds, so the coins
    // are paid just as the net begins to fade.
    net->run(sequence(scaleTo(0.5f, scale), eased(ease::kSineIn, rotateTo(1.f, -35.f)),
                      spawn(fadeOut(0.25f), eased(ease::kSineOut, rotateTo(0.25f, 10.f))), delay(0.1f), removeSelf()));
}

void pay(int value, Vec2 from, Vec2 counter) {
    runState().setisCumulativeCoins(false);
    // Must come before fnCoinUpdate, so that it holds the balance without this sale.
    runState().setBeforeCoin(userData().getCoinCount());
    userData().fnCoinUpdate(value, true);
    rewardFlights().fnCoinAction(from, counter);
}

void sell(CreatureBase& creature, Vec2 aim, int value, std::function<void()> takeAway) {
    // The mark makes a second call for the same creature return here, so it is paid for once.
    // Being in the scene also matters because the parent is used below.
    if (creature.isSold() || !creature.isInScene()) return;
    creature.markSold();
    swingNet(*creature.parent(), aim);

    // A change of theme is stored well before the old tank goes, and the records are kept by theme.
    const auto isStillHome = [handle = Weak(&creature), theme = userData().getAquariumTheme()] {
        return handle && handle->isInScene() && userData().getAquariumTheme() == theme;
    };
    // Both ends of the coin flight are fixed now, while the creature is sure to have a parent.
    const Vec2 from = creature.parent()->toWorld(aim);
    const Vec2 counter = uiMgr().fnCoinUpdateActionPosition();
    // Run by the root node, so the wait does not depend on the creature's own actions. If the
    // creature is gone by then, isStillHome ends the sale without payment.
    gameRoot().rootNode().run(after(kSaleSeconds, [=, takeAway = std::move(takeAway)] {
        if (!isStillHome()) return;
        pay(value, from, counter);
        takeAway();
    }));
}

}  // namespace

void Action_Sell(FishBase& fish, eWHERE_SELL_CREATURE origin) {
    // Halts the fish first, so that it does not swim away from the point the net is aimed at.
    fish.setisAllStop(true);
    sell(fish, fish.position(), sellValue(*fish.getFishData()),
         [handle = Weak(&fish), origin] { tankAccess().Sell_Fish(handle.get(), origin); });
}

void Action_Sell(DecoBase& deco, eWHERE_SELL_CREATURE origin) {
    // One that stands is anchored at its foot, and one that hangs at its top.
    const float toMiddle = (deco.isFixed() ? -0.5f : 0.5f) * deco.height() * deco.scaleY();
    // For example, a fixed decoration 100 high at a scale of 0.5 is aimed at 25 below its
    // position.
    sell(deco, deco.position() + Vec2{0.f, toMiddle}, sellValue(*deco.getDecoData()),
         [handle = Weak(&deco), origin] { tankAccess().Sell_Deco(handle.get(), origin); });
}

}  // namespace shoalkin
