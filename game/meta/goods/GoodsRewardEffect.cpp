/*
 * Plays the show on nodes outside the popups. dimHud() lays a dark sheet over the HUD and, in the
 * aquarium, hides its buttons; Action_ForInApp() raises an icon to its resting point and then
 * passes it to RewardFlights for the last leg. The flights carry their own timing, so all are
 * launched at once and wait by themselves. Nothing here stores goods; that is up to the caller.
 */
#include "game/meta/goods/GoodsRewardEffect.h"

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "engine/particles/Particles.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/meta/MetaLayout.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/RewardFlights.h"

namespace shoalkin {
namespace {

constexpr int kDimZ = 3;
constexpr int kIconZ = 20;
constexpr float kIconGlobalZ = 10.f;
constexpr float kAmountGlobalZ = 11.f;
constexpr float kSparkleGlobalZ = 1002.f;
constexpr Vec2 kLaunchPoint{640.f, 200.f};
constexpr float kIconScale = 0.8f;
constexpr float kRiseSeconds = 0.5f;

// By the number of icons. They are laid out on the whole screen and then drawn toward its middle.
constexpr float kLayoutScale = 0.7f;
// Row `count - 1` holds the places for `count` icons. The entries after them are zero, so an index
// must stay below the count.
constexpr Vec2 kLayouts[Goods::ItemCount][Goods::ItemCount] = {
    {{640, 360}},
    {{740, 360}, {540, 360}},
    {{740, 210}, {640, 410}, {540, 210}},
    {{790, 210}, {790, 460}, {490, 210}, {490, 460}},
    {{780, 210}, {850, 460}, {640, 560}, {500, 210}, {430, 460}},
    {{900, 210}, {900, 460}, {640, 560}, {640, 100}, {380, 210}, {380, 460}},
    {{900, 210}, {900, 460}, {640, 560}, {640, 100}, {640, 360}, {380, 210}, {380, 460}},
    {{900, 210}, {900, 460}, {780, 360}, {640, 560}, {500, 360}, {640, 100}, {380, 210}, {380, 460}},
};

// The item buttons above the middle of the puzzle HUD's panel, for items 1 to 3.
constexpr float kItemButtonHeights[] = {125.f, 10.f, -105.f};
constexpr float kItemPanelScale = 1.1f;

void hideAquariumButtons(bool hidden) {
    // The HUD is looked up on each call, because delayed steps come here when it may have gone.
    if (AquariumHud* hud = uiMgr().getGameAquariumUI()) hud->setisInAppCurtain(hidden);
}

Vec2 counterInAquarium(Goods kind) {
    if (kind == Goods::Jewels) return uiMgr().fnJewerlyUpdateActionPosition();
    if (kind == Goods::FreeHeartSeconds) return uiMgr().fnHeartUpdateActionPosition();
    return uiMgr().fnItemsUpdateActionPosition();
}

// Items 1 to 3 fly to their button on the panel, everything else to the option button. Item 3 at a
// screen scale of 1 ends 105 * 1.1 = 115.5 below the panel's position. That position is in the
// parent's space, so the parent converts it.
Vec2 counterInLevel(Goods kind) {
    const GamePlayUI* hud = level::hud();
    const int item = itemNumber(kind);
    const Node* target = nullptr;
    if (hud) target = item != 0 ? static_cast<Node*>(hud->getBottomBackImage()) : hud->getBtn_InGame_Option();
    if (!target) return GameUIMgr::kNoCounterPosition;
    if (item == 0) return target->worldPosition();
    const float height = kItemButtonHeights[item - 1] * kItemPanelScale * GameMath::fnScreenViewSizeScale();
    return target->parent()->toWorld(target->position() + Vec2{0.f, height});
}

void addSparkles(Node& icon, float wait) {
    const Ref<Particles> sparkles = GameImageMgr::fnParticleCreateImg("Particles/gem_ticle.plist", true);
    if (!place(icon, sparkles, icon.contentSize().centre(), 1)) return;
    sparkles->setGlobalZ(kSparkleGlobalZ);
    // Stopped at once, or it could sparkle while the icon is still waiting unseen.
    sparkles->stop();
    sparkles->run(after(wait, [emitter = sparkles.get()] { emitter->restart(); }));
}

void addAmount(Node& icon, const GoodsFlight& flight) {
    Label& amount = addLabel(icon, std::to_string(flight.amount), {}, {.size = 50.f, .outline = Color{19, 164, 166}});
    amount.setPosition(icon.width() / 2, amount.height() / 4);
    amount.setOpacity(0);
    amount.setGlobalZ(kAmountGlobalZ);
    // The figure appears as the icon comes to rest and fades just after it leaves. With a delay of
    // 0.1 and a hold of 0.95 it shows from 0.6 s, the icon leaves at 1.55 s, and the fade starts
    // at 1.6 s.
    amount.run(
        sequence(delay(kRiseSeconds + flight.delay), fadeIn(0.05f), delay(flight.hold), fadeOut(0.05f), removeSelf()));
}

}  // namespace

void GoodsRewardEffect::playOverAquarium(const GoodsBundle& bundle) {
    dimHud();
    for (const GoodsFlight& flight : planFlights(bundle)) {
        if (flight.kind == Goods::FreeHeartSeconds) runState().setIsGetHeart(true);
        Action_ForInApp(flight, GameMath::fnScreenViewSizeScale());
    }
    popups().Clear_RestorationPopup();
    popups().fnAllClosePopup();
}

void GoodsRewardEffect::dimHud() {
    const bool inLevel = runState().fnIsPuzzleGame();
    Node* hud = inLevel ? static_cast<Node*>(uiMgr().getGamePlayUI()) : uiMgr().getGameAquariumUI();
    Sprite* dim =
        hud ? addFineFrame(*hud, "ui_bg_color.png", view().visibleSize(), view().visibleOrigin(), kDimZ) : nullptr;
    if (!dim) return;
    // Done only once the sheet exists, since the sheet's own sequence is what shows the buttons
    // again, 1.7 s later at the latest.
    if (!inLevel) hideAquariumButtons(true);
    dim->setAnchor(anchor::kBottomLeft);
    dim->setColor({51, 51, 51});
    dim->setOpacity(0);
    // Some rewards fly no icon, so the buttons cannot count on one to bring them back.
    dim->run(sequence(fadeTo(0.1f, 178), delay(1.5f), fadeOut(0.1f), call([] { hideAquariumButtons(false); }),
                      removeSelf()));
}

void GoodsRewardEffect::Action_ForInApp(const GoodsFlight& flight, float scale) {
    Sprite* icon = addFrame(gameRoot().rootNode(), goodsIcon(flight.kind), screenPoint(kLaunchPoint), kIconZ);
    if (!icon) return;
    icon->setScale(kIconScale * scale);
    icon->setOpacity(0);
    icon->setGlobalZ(kIconGlobalZ);
    addSparkles(*icon, flight.delay);
    if (flight.kind == Goods::Jewels) addAmount(*icon, flight);

    const Vec2 rest = screenPoint(restingPoint(flight.index, flight.count));
    // The target is fixed at launch as a plain point, so `flyOn` holds no pointer to a HUD node.
    const Vec2 counter = runState().fnIsPuzzleGame() ? counterInLevel(flight.kind) : counterInAquarium(flight.kind);
    const auto flyOn = [rest, counter, kind = flight.kind](Node& flying) {
        RewardFlights::fnInAppItemsAction(rest, counter, &flying, kind);
        hideAquariumButtons(false);
    };
    icon->run(sequence(delay(flight.delay),
                       eased(ease::kSineOut, spawn(moveTo(kRiseSeconds, rest), fadeIn(kRiseSeconds))),
                       delay(flight.hold), call(flyOn)));
}

// The place lies 70% of the way from the centre to the layout's point: with the centre at (640,
// 360), the first of two icons moves from x = 740 to 710. `count` must be 1 to 8.
Vec2 GoodsRewardEffect::restingPoint(int index, int count) {
    return lerp(kDesignSize.centre(), kLayouts[count - 1][index], kLayoutScale);
}

}  // namespace shoalkin
