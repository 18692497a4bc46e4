/*
 * Turns each reward into an action sequence on an icon, built by one of three local helpers:
 * scatter, flyTwoLegs or flyBundle. The members choose the picture, the points of the curve and
 * the landing, which is the callback that refreshes a counter at the end of the flight. Scattered
 * icons stay in the member vectors, hidden after landing, until the next flight of that kind
 * replaces them; the other icons remove themselves. Coin and jewel flights also set a count in
 * RunState to zero at the start and raise it with each landing, and coinsOnDisplay works out the
 * number to show from the coin counts.
 */
#include "game/ui/RewardFlights.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

using Goods = tagInAppItemInfo::Item;
using Landing = std::function<void()>;

constexpr std::string_view kHeartImage = "popup/img/ico_heart.png";
// With the longest wait of one second, the last coin or jewel of a flock lands about 2.5 seconds
// after the start.
constexpr float kScatterSeconds = 1.5f;
// Higher than the global z of any icon made here, of which the single heart has the highest, 1001.
constexpr float kSparkleGlobalZ = 1002.f;

void playGetSound() {
    GameSound::getShareGameSound().fnPlaySoundEffect("sound/Get");
}

// Results move in steps of 0.1: a draw of 6 gives 0.6.
float randomTenths(int low, int high) {
    return static_cast<float>(GameMath::fnRandom(low, high)) / 10.f;
}

// The sparkle is a child at the icon's centre, so it travels with the icon. Gives null when the
// particles could not be made.
Particles* addSparkle(Node& icon) {
    Particles* sparkle =
        place(icon, GameImageMgr::fnParticleCreateImg("Particles/gem_ticle.plist"), icon.contentSize().centre(), 1);
    if (sparkle) sparkle->setGlobalZ(kSparkleGlobalZ);
    return sparkle;
}

// In a level the hearts are shown by the start popup, which may have gone by the time one lands.
Landing heartLanding() {
    // Which counter to refresh is settled once, when the flight starts; the popup itself is looked
    // up again at each landing.
    if (!runState().fnIsPuzzleGame()) return [] { uiMgr().fnUpdateHeartAction(true); };
    return [] {
        if (GamePopupBase* start = popups().find(ePOPUP_NUMBER_START_INFO)) start->fnUpdateHeartAction(true);
    };
}

void pulsePlayButton() {
    uiMgr().fnUpdateStartBtnAction(true);
}

void pulseInfiniteHearts() {
    uiMgr().fnUpdateInfHeartAction(true);
}

// One scatter flight. `curve` is called before `scatter` returns, so it may capture the caller's
// locals by reference. `landing` runs later from each icon's sequence, so it must not refer to
// them.
struct Flock {
    std::string_view image;
    int count;
    float scale;
    float globalZ;
    int longestWait;  // in hundredths of a second
    // Asked once for each icon.
    std::function<Action()> curve;
    Landing landing;
};

// Replaces `icons` with a new flock on its way.
void scatter(std::vector<Ref<Sprite>>& icons, Vec2 from, const Flock& flock) {
    playGetSound();
    // Landed icons are merely hidden and still hang on the root node, so they have to be taken off
    // it before the vector lets go of them.
    for (const Ref<Sprite>& old : icons) old->removeFromParent();
    icons.clear();
    for (int i = 0; i < flock.count; ++i) {
        Sprite* icon = addImage(gameRoot().rootNode(), flock.image, from, root_z::kRewardFlights);
        // A missing picture is skipped, so the vector never holds null and the loops over it can
        // use its entries unchecked.
        if (!icon) continue;
        icons.emplace_back(icon);
        icon->setScale(flock.scale);
        icon->setGlobalZ(flock.globalZ);
        icon->setVisible(false);
        const Action curve = eased(ease::kSineOut, flock.curve());
        // A draw of 45 is a wait of 0.45 seconds. The icon is hidden until its wait is over, so
        // the flock sets off one by one instead of in a heap.
        const float wait = static_cast<float>(GameMath::fnRandom(0, flock.longestWait)) / 100.f;
        icon->run(sequence(delay(wait), show(), curve, call(flock.landing), hide()));
    }
}

// A curve relative to the icon's start that ends exactly at `way`; just the two control points are
// random. For a way of (200, 400), draws of 3 and 1 put the first point at (60, 40).
Action tossCurve(Vec2 way) {
    const Vec2 first{way.x * randomTenths(0, 6), way.y * randomTenths(1, 2)};
    const Vec2 second{way.x * randomTenths(0, 5), way.y * randomTenths(3, 4)};
    return bezierBy(kScatterSeconds, {first, second, way});
}

// Bows to either side, and visibly so even when the way is nearly straight up.
Action bowedCurve(Vec2 way) {
    // An offset of 4 becomes 40, while 12 stays as it is.
    const auto widened = [](float x) { return std::abs(x) < 10.f ? x * 10.f : x; };
    // Mirrors the control points for one of the two draws. The end point is not mirrored, so the
    // icon arrives at the same place either way.
    const float across = GameMath::fnRandom(1, 2) == 1 ? way.x : -way.x;
    const Vec2 first{widened(across * randomTenths(0, 13)), way.y * randomTenths(1, 4)};
    const Vec2 second{widened(across * randomTenths(0, 11)), way.y * randomTenths(6, 9)};
    return bezierBy(kScatterSeconds, {first, second, way});
}

// Two curves in absolute points. The last point of `out` is where `home` begins.
struct TwoLegs {
    Bezier out;
    Bezier home;
};

// Rises on the left of `from`. The five x values are those of the curves' points in the order of flight.
TwoLegs swingUp(Vec2 from, Vec2 to, const std::array<float, 5>& x) {
    // The height of the turn. From 200 to 800 it is 200 + 300 + 50 = 550. Because the distance is
    // taken without its sign, the turn lies above the start even when the target is lower.
    const float halfway = from.y + std::abs(from.y - to.y) / 2 + 50.f;
    return {{{x[0], from.y + 100.f}, {x[1], from.y + 150.f}, {x[2], halfway}},
            {{x[3], to.y - 100.f}, {x[4], to.y - 50.f}, to}};
}

// Without an icon the sound still plays, but `landing` is dropped and the counter is not
// refreshed.
void flyTwoLegs(Node* icon, Vec2 from, const TwoLegs& legs, float seconds, Landing landing) {
    playGetSound();
    if (!icon) return;
    const float scale = GameMath::fnScreenViewSizeScale();
    // An action still running on the icon could pull against the flight's own moves and scaling.
    icon->stopAllActions();
    icon->setPosition(from);
    // The icon slows into the turn and speeds up out of it. It grows or shrinks to the screen
    // scale on the first leg and to 0.4 of that on the second. The landing runs before the icon
    // removes itself, since the sequence belongs to the icon.
    icon->run(sequence(spawn(fadeIn(0.5f), eased(ease::kSineOut, bezierTo(seconds, legs.out)), scaleTo(seconds, scale)),
                       spawn(eased(ease::kSineIn, bezierTo(seconds, legs.home)), scaleTo(seconds, 0.4f * scale)),
                       call(std::move(landing)), removeSelf()));
}

// The two control points of a bundle flight, from its start.
struct Swerve {
    Vec2 first;
    Vec2 second;
    // A share of the screen scale: with a screen scale of 1.2 the default ends at 0.6.
    float endScale = 0.5f;
};
// Positive x bows the path to the right of the start, negative x to the left. The target is not
// part of a swerve; it comes from the caller.
constexpr Swerve kToPlayButton{{100.f, 100.f}, {200.f, 50.f}};
constexpr Swerve kToItemBar{{100.f, 100.f}, {200.f, 200.f}};
constexpr Swerve kToJewels{{-20.f, 0.f}, {-50.f, 0.f}};
constexpr Swerve kToHearts{{-100.f, 0.f}, {-200.f, 0.f}};
// The path of kToHearts, but the icon stays larger at the end.
constexpr Swerve kOneHeart{kToHearts.first, kToHearts.second, 0.7f};

// As in flyTwoLegs, a null icon leaves just the sound, and `landing` is not run.
void flyBundle(Node* icon, Vec2 from, Vec2 to, const Swerve& swerve, Landing landing) {
    playGetSound();
    if (!icon) return;
    // The shrinking takes 0.5 seconds and the path 0.8. The fade starts at 0.7 and lasts 0.1, so
    // the icon vanishes just as it arrives.
    icon->run(sequence(spawn(scaleTo(0.5f, swerve.endScale * GameMath::fnScreenViewSizeScale()),
                             eased(ease::kSineInOut, bezierTo(0.8f, {from + swerve.first, from + swerve.second, to})),
                             sequence(delay(0.7f), fadeOut(0.1f))),
                       call(std::move(landing)), removeSelf()));
}

void addBubblePuff(Vec2 position) {
    Particles* puff =
        place(gameRoot().rootNode(), GameImageMgr::fnParticleCreateImg("Particles/item_bubble.plist"), position, 1);
    if (!puff) return;
    puff->setScale(0.8f);
    // No pointer to the puff is kept, so it has to remove itself when it has finished.
    puff->setAutoRemove(true);
    puff->setGlobalZ(1000.f);
}

}  // namespace

void RewardFlights::fnCoinAction(Vec2 from, Vec2 to) {
    // Reset before the first coin can land, so that the landings count up from zero.
    runState().setCoinActionCount(0);
    GameSound::getShareGameSound().fnPlaySoundEffect("sound/Coins");
    const auto land = [] {
        uiMgr().fnUpdateCointAction(true);
        popups().fnUpdateCointAction();
        runState().setIsResultSuccess(false);
        // While this is below kCoinsPerFlight, coinsOnDisplay treats the flight as still under
        // way.
        runState().setCoinActionCount(runState().getCoinActionCount() + 1);
    };
    scatter(coins_, from,
            {.image = "popup/img/ico_coin.png",
             .count = RunState::kCoinsPerFlight,
             .scale = 0.7f * GameMath::fnScreenViewSizeScale(),
             .globalZ = 2.f,
             .longestWait = 100,
             .curve = [&] { return tossCurve(to - from); },
             .landing = land});
}

void RewardFlights::fnJewelryAction(Vec2 from, Vec2 to) {
    runState().setJewActionCount(0);
    const auto land = [] {
        uiMgr().fnUpdateJewlryAction_NotUpdate();
        runState().setJewActionCount(runState().getJewActionCount() + 1);
    };
    scatter(jewels_, from,
            {.image = "popup/img/ico_jewel.png",
             .count = RunState::kJewelsPerFlight,
             .scale = 1.1f * GameMath::fnScreenViewSizeScale(),
             .globalZ = 2.f,
             .longestWait = 100,
             .curve = [&] { return tossCurve(to - from); },
             .landing = land});
    // Must follow `scatter`, which has just refilled the vector with the new icons. As a child, a
    // sparkle stays unseen until its jewel is shown.
    for (const Ref<Sprite>& jewel : jewels_) addSparkle(*jewel);
}

void RewardFlights::fnHeartAction(Vec2 from, Vec2 to, int count) {
    // The control points have fixed x values of 200 and 100, wherever the flight starts. All
    // hearts share this one curve and are told apart by their waits of up to 0.3 seconds.
    const Bezier curve{{200.f, from.y + 50.f}, {100.f, from.y + 200.f}, to};
    scatter(hearts_, from,
            {.image = kHeartImage,
             .count = count,
             .scale = 0.7f,
             .globalZ = 100.f,
             .longestWait = 30,
             .curve = [&] { return bezierTo(kScatterSeconds, curve); },
             .landing = heartLanding()});
}

void RewardFlights::fnEventAction(Vec2 from, Vec2 to, int count) {
    // Unlike the hearts, each coin draws a curve of its own, so the flock spreads to both sides of
    // the way.
    scatter(eventCoins_, from,
            {.image = "popup/img/roulette_reward_1_2.png",
             .count = count,
             .scale = 0.7f,
             .globalZ = 2.f,
             .longestWait = 30,
             .curve = [&] { return bowedCurve(to - from); },
             .landing = [] { uiMgr().fnUpdateEventAction(true); }});
}

// Adds to the old amount an equal share for each coin landed. With 100 before, 125 now and a bag
// of 10, a share is 25 / 10 = 2, so 4 landed coins show 108. The remainder lost in the division
// appears when the flight is over and the full amount is returned.
int RewardFlights::coinsOnDisplay() {
    const RunState& run = runState();
    const int coins = userData().getCoinCount();
    // Either count falling short is enough: the coins of a bag or those of a plain flight.
    const bool inFlight = run.getCumulativeCoinActionCount() < run.getCumulativeTotalCoinCount() ||
                          run.getCoinActionCount() < RunState::kCoinsPerFlight;
    const bool fromBag = run.getisCumulativeCoins();
    const int flown = fromBag ? run.getCumulativeTotalCoinCount() : RunState::kCoinsPerFlight;
    const int landed = fromBag ? run.getCumulativeCoinActionCount() : run.getCoinActionCount();
    // Also keeps an empty bag from causing a division by zero below.
    if (!inFlight || flown <= 0) return coins;
    return run.getBeforeCoin() + (coins - run.getBeforeCoin()) / flown * landed;
}

void RewardFlights::skipCoinFlight() {
    for (const Ref<Sprite>& coin : coins_) {
        // Stopping the actions also cancels the landings still to come, so they cannot raise the
        // count set below.
        coin->stopAllActions();
        coin->setVisible(false);
    }
    runState().setCoinActionCount(RunState::kCoinsPerFlight);
}

void RewardFlights::fnCumulativeCoinStartAction(Node* bag) {
    if (!bag || !bag->isVisible()) return;
    // Hiding the bag makes a second call do nothing until the bag is shown again.
    bag->setVisible(false);
    fnCoinAction(bag->worldPosition(), uiMgr().fnCoinUpdateActionPosition());
}

void RewardFlights::fnJewelryActionReal(Vec2 from, Vec2 to, Node* icon, float legSeconds) {
    const float x = from.x;
    // Swings out 750 to 900 units to the left of the start before it turns home. The flags below
    // keep their values while the jewel is in the air, and also when there is no icon.
    flyTwoLegs(icon, from, swingUp(from, to, {x - 750.f, x - 850.f, x - 850.f, x - 900.f, x - 880.f}), legSeconds, [] {
        runState().setisFirstClearSuccess(false);
        runState().setIsGetJew(false);
        uiMgr().fnUpdateJewelryAction(true);
    });
}

void RewardFlights::fnEventCoinActionReal(Vec2 from, Vec2 to, Node* icon, float legSeconds) {
    const float x = from.x;
    // The same swing as the jewel's, but kept closer, 650 to 780 units to the left.
    flyTwoLegs(icon, from, swingUp(from, to, {x - 650.f, x - 750.f, x - 750.f, x - 780.f, x - 750.f}), legSeconds,
               [] { uiMgr().fnUpdateEventAction(true); });
}

void RewardFlights::fnFreeBoosterActionReal_ForAtt(Vec2 from, Vec2 to, Node* icon, float legSeconds, float shiftX) {
    // Rounds a positive shift to a whole unit: 12.6 becomes 13.
    const float x = from.x + std::trunc(shiftX + 0.5f);
    // This flight turns below its start, not above it, and swings to the right. From 800 to 200
    // the turn is at 800 - 150 - 50 = 600.
    const float turnY = from.y - std::abs(from.y - to.y) / 4 - 50.f;
    const TwoLegs legs{{{x + 200.f, from.y}, {x + 580.f, from.y - 50.f}, {x + 580.f, turnY}},
                       {{x + 590.f, to.y + 50.f}, {x + 580.f, to.y + 10.f}, to}};
    flyTwoLegs(icon, from, legs, legSeconds, pulsePlayButton);
}

void RewardFlights::fnFreeHeartActionReal(Vec2 from, Vec2 to, Node* icon, float legSeconds) {
    // These x values are fixed positions, not offsets from the start as in the jewel and event
    // coin flights.
    flyTwoLegs(icon, from, swingUp(from, to, {100.f, 60.f, 60.f, 30.f, 30.f}), legSeconds, pulseInfiniteHearts);
}

void RewardFlights::fnInAppItemsAction(Vec2 from, Vec2 to, Node* icon, Goods goodsKind) {
    if (goodsKind == Goods::FreeHeartSeconds) return fnInfHeart_Action(from, to, icon);
    if (goodsKind == Goods::Jewels) {
        // The counter holds the old amount until the count is full again.
        if (icon) runState().setJewActionCount(0);
        // Filling the count comes before the refresh, so the counter can show the new amount.
        // Without an icon this landing never runs, which is why the count is emptied just for a
        // flight that has one.
        return flyBundle(icon, from, to, kToJewels, [] {
            runState().setJewActionCount(RunState::kJewelsPerFlight);
            uiMgr().fnUpdateJewelryAction(true);
        });
    }
    // Relies on the booster enumerators standing together, from Booster3 up to Booster1. A kind
    // inserted between them would be taken for a booster.
    const bool isBooster = goodsKind >= Goods::Booster3 && goodsKind <= Goods::Booster1;
    // The choice changes just the bow of the path; the icon ends at `to` in both cases.
    flyBundle(icon, from, to, !isBooster && runState().fnIsPuzzleGame() ? kToItemBar : kToPlayButton, pulsePlayButton);
}

void RewardFlights::fnAll_ItemsAction(Vec2 from, Vec2 to, Node* icon) {
    flyBundle(icon, from, to, kToPlayButton, pulsePlayButton);
}

void RewardFlights::fnInfHeart_Action(Vec2 from, Vec2 to, Node* icon) {
    flyBundle(icon, from, to, kToHearts, pulseInfiniteHearts);
}

void RewardFlights::fnHeart_Action(Vec2 from, Vec2 to) {
    Sprite* heart = addImage(gameRoot().rootNode(), kHeartImage, from, 20);
    if (heart) {
        heart->setScale(0.9f * GameMath::fnScreenViewSizeScale());
        heart->setGlobalZ(1001.f);
        addBubblePuff(from);
        addSparkle(*heart);
    }
    // Called even when the heart could not be made, so that the sound is still heard.
    flyBundle(heart, from, to, kOneHeart, heartLanding());
}

}  // namespace shoalkin
