/*
 * Flies an icon for each prize won on the roulette to the counter it belongs to. A table ties each
 * prize to its picture, its mark in `RunState` and a route, and the route knows the target and the
 * flight. Each icon waits unseen at the start point while bubbles and a sparkle are set off, then
 * appears and is handed to the flight function. A new prize needs a row in the table and, if it
 * goes somewhere new, a route.
 */
#include "game/aquarium_screen/hud/PrizeFlights.h"

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/ui/GameImageMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/RewardFlights.h"

namespace shoalkin {
namespace {

constexpr float kEffectDelay = 1.f;
constexpr float kLegSeconds = 1.f;

// How one kind of prize travels.
struct Route {
    // A pointer to a member function, so that a constant table can name a counter before there is
    // any HUD to ask.
    Vec2 (AquariumHud::*target)() const;
    void (*fly)(Vec2 from, Vec2 to, Node* icon);
    float iconScale;
    // Counted from the launch and not from the sparkle, so it must not be less than
    // `kEffectDelay`, which is subtracted from it. Jewels wait 1.25 - 1 = 0.25 seconds after the
    // sparkle, the others not at all.
    float delay = 1.f;
    bool scaledToScreen = true;
};

// Fits the jewel flight, which also takes a duration, to the signature that `Route` expects.
void flyJewel(Vec2 from, Vec2 to, Node* icon) {
    RewardFlights::fnJewelryActionReal(from, to, icon, kLegSeconds);
}

void flyEventCoin(Vec2 from, Vec2 to, Node* icon) {
    RewardFlights::fnEventCoinActionReal(from, to, icon, kLegSeconds);
}

constexpr Route kToJewels{&AquariumHud::fnJewelryUpdateActionPosition, flyJewel, 0.7f, 1.25f};
constexpr Route kToHearts{&AquariumHud::fnHeartUpdateActionPosition, RewardFlights::fnInfHeart_Action, 0.5f};
constexpr Route kToSupplies{&AquariumHud::fnItemsUpdateActionPosition, RewardFlights::fnAll_ItemsAction, 0.5f};
constexpr Route kToEventCoins{&AquariumHud::fnEventUpdateActionPosition, flyEventCoin, 1.f, 1.f, false};

struct Prize {
    std::string_view picture;
    // A reference is enough, since the routes are constants that last as long as the program. The
    // delayed call in `launch` relies on that too.
    const Route& route;
    bool (RunState::*isWon)() const;
    void (RunState::*setWon)(bool) = nullptr;  // null: the landing clears it
};

constexpr Prize kPrizes[] = {
    {"eff_ico_jewel.png", kToJewels, &RunState::getIsGetJew},
    {"eff_ico_heart.png", kToHearts, &RunState::getIsGetHeart},
    {"eff_ico_bomb_02.png", kToSupplies, &RunState::getIsGetBooster_1, &RunState::setIsGetBooster_1},
    {"eff_ico_bomb_01.png", kToSupplies, &RunState::getIsGetBooster_2, &RunState::setIsGetBooster_2},
    {"eff_ico_special.png", kToSupplies, &RunState::getIsGetBooster_3, &RunState::setIsGetBooster_3},
    {"eff_ico_item_01.png", kToSupplies, &RunState::getIsGetItem_1, &RunState::setIsGetItem_1},
    {"eff_ico_item_02.png", kToSupplies, &RunState::getIsGetItem_2, &RunState::setIsGetItem_2},
    {"eff_ico_item_03.png", kToSupplies, &RunState::getIsGetItem_3, &RunState::setIsGetItem_3},
    {"roulette_reward_1_2.png", kToEventCoins, &RunState::getIsGetEventCoin, &RunState::setIsGetEventCoin},
};

void addBubbles(Node& hud, Vec2 position) {
    Particles* bubbles = place(hud, GameImageMgr::fnParticleCreateImg("Particles/item_bubble.plist"), position, 1);
    // The effect is mere decoration, so the prize flies on without it.
    if (!bubbles) return;
    bubbles->setScale(0.8f);
    bubbles->setAutoRemove(true);
}

void addSparkle(Node& icon) {
    Particles* sparkle =
        place(icon, GameImageMgr::fnParticleCreateImg("Particles/gem_ticle.plist"), icon.contentSize().centre(), 1);
    if (sparkle) sparkle->setGlobalZ(1002.f);
}

void launch(AquariumHud& hud, Vec2 start, const Prize& prize) {
    const Route& route = prize.route;
    // Even without its picture the icon flies, because the landing is what releases the counter.
    Sprite& icon = *place(hud, make<Sprite>(SpriteFrame::named(prize.picture)), start, 20);
    // Event coins keep a scale of 1 on every screen; the other icons follow the screen's scale.
    icon.setScale(route.iconScale * (route.scaledToScreen ? GameMath::fnScreenViewSizeScale() : 1.f));
    icon.setOpacity(80);
    icon.setGlobalZ(10.f);
    // Hidden but already running its actions; `show` in the sequence below reveals it when the
    // flight starts.
    icon.setVisible(false);

    // Runs on the HUD and not on the icon, as the bubbles stay at the start point.
    hud.run(after(kEffectDelay, [&hud, start] { addBubbles(hud, start); }));
    icon.run(sequence(
        delay(kEffectDelay), call(addSparkle), delay(route.delay - kEffectDelay), show(),
        call([&route, to = (hud.*route.target)()](Node& self) { route.fly(self.worldPosition(), to, &self); })));
}

}  // namespace

void launchRoulettePrizes(AquariumHud& hud, Vec2 start) {
    RunState& run = runState();
    for (const Prize& prize : kPrizes) {
        if ((run.*prize.isWon)()) launch(hud, start, prize);
        // Cleared after the launch has read it, so that the same prize does not fly again at the
        // next call. Jewels and hearts have no setter and keep their marks.
        if (prize.setWon) (run.*prize.setWon)(false);
    }
}

}  // namespace shoalkin
