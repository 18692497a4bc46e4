/*
 * Runs a feeding from the tap on the button to the reward. The tin's action sequence drops pellets
 * at each shake, and every pellet calls a fish when it lands. From then on the tick watches the
 * pellets and the fishes' states, fades what is left, and completes the feeding. A pellet's
 * opacity is the shared signal: 0 means eaten. Two flags keep the leftovers from being faded twice
 * and the reward from being paid twice, and both are reset when a new feeding starts.
 */
#include "game/aquarium/tank/TankFeeding.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/Chance.h"
#include "game/aquarium/TankEffects.h"
#include "game/aquarium/fish/FishRuns.h"
#include "game/aquarium/tank/TankFloor.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/RewardFlights.h"

namespace shoalkin {
namespace {

constexpr int kRewardCoins = 50;
constexpr int kShakes = 2;
constexpr int kPelletPictures = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr float kTinGlobalZ = 1.f;

bool fnTutorialFeedCoinRelease() {
    return tutorial().isFinished();
}

bool isEaten(const Ref<Node>& pellet) {
    return pellet->opacity() == 0;
}

}  // namespace

void TankFeeding::fnFishFeeding(Node* button) {
    // The fish must forget their food before the pellets they were sent to are taken away.
    callOffFish();
    for (const Ref<Node>& pellet : pellets_) pellet->removeFromParent();
    pellets_.clear();
    faded_ = paid_ = false;
    if (Node* floor = tank_.floor().node(); floor && button) pourFrom(*button, *floor);
}

void TankFeeding::pourFrom(Node& button, Node& floor) {
    // The pellets and the tin are children of the floor, so the button's place is turned into the
    // floor's space.
    const Vec2 home = floor.toLocal(button.worldPosition());
    Sprite* tin = addImage(floor, kFoodTinPicture, home);
    // Checked before the HUD is touched: without a tin no feeding would follow to show the timer
    // again.
    if (!tin) return;
    button.stopAllActions();
    uiMgr().fnFeedTimerVisible(false);

    const float unit = GameMath::fnScreenViewSizeScale();
    const Vec2 raised = floor.contentSize().at(0.6f, 0.7f);
    const Vec2 lowered = floor.contentSize().centre();
    const float tip = GameMath::fnDegreeOfPointInPoint(raised, lowered) + 90.f - 360.f;
    // The food falls at the low point of each shake, about 1.3 and 1.7 seconds after the tin
    // appears. The callback holds a bare pointer to this object, which must outlive the tin.
    const Action shake = sequence(eased(ease::rateIn(0.5f), moveTo(0.1f, lowered)),
                                  call([this] { fnFishFoodImgCreate(); }), moveTo(0.3f, raised));
    tin->setScale(0.6f * unit);
    tin->setGlobalZ(kTinGlobalZ);
    tin->run(sequence(scaleTo(0.3f, 2.1f * unit), scaleTo(0.1f, 1.9f * unit), scaleTo(0.1f, 2.f * unit),
                      spawn(eased(ease::kSineOut, moveTo(0.4f, raised)), rotateBy(0.4f, tip)), delay(0.3f),
                      repeat(shake, kShakes), spawn(eased(ease::kSineOut, moveTo(0.4f, home)), rotateTo(0.4f, 0.f)),
                      scaleTo(0.3f, 0.6f * unit), removeSelf()));
}

// The two shakes together drop one pellet for each fish that the tank can hold.
void TankFeeding::fnFishFoodImgCreate() {
    playTankSound("sound/Feeding");
    const int limit = tank_.getThemeInfo()->fishLimit;
    // An empty list marks the first shake. With a limit of 10 it drops 1 to 5 pellets, and if that
    // was 3, the second drops the other 7. The limit has to be at least 2 for the range to hold.
    const int count = pellets_.empty() ? GameMath::fnRandom(1, limit / 2) : limit - static_cast<int>(pellets_.size());
    for (int i = 0; i < count; ++i) dropPellet(*tank_.floor().node());
}

void TankFeeding::dropPellet(Node& floor) {
    const Vec2 source = floor.contentSize().centre();
    const Vec2 spread = floor.contentSize().at(0.3f, 0.4f);
    // Pellets land between 0.275 and 0.575 of the floor's width and between 0.1 and 0.5 of its
    // height.
    const Vec2 target{source.x - 0.75f * spread.x + randomWhole(0, static_cast<int>(spread.x)),
                      source.y - spread.y + randomWhole(0, static_cast<int>(spread.y))};
    const std::string picture = stringf("aquarium/food/ico_feed_%02d.png", GameMath::fnRandom(1, kPelletPictures));
    Sprite* pellet = addImage(floor, picture, source);
    if (!pellet) return;
    pellet->run(sequence(eased(ease::rateIn(0.2f), moveTo(0.2f, target)),
                         call([this](Node& landed) { fnFishFoodMove(landed); })));
    pellets_.emplace_back(pellet);
}

void TankFeeding::fnFishFoodMove(Node& pellet) {
    for (const Ref<FishBase>& fish : residents_.fish) {
        const eFISH_ACTION_STATE state = fish->getActionState();
        // Only the first fish that is not already on its way or eating is sent. If all are busy,
        // the pellet calls nobody.
        if (state != eFISH_ACTION_STATE_ARRIVE && state != eFISH_ACTION_STATE_FEED)
            return fish->runs().fnFeeding(pellet);
    }
}

void TankFeeding::tick() {
    if (faded_ || pellets_.empty()) return;
    // This branch is taken again on every tick while pellets remain, which is harmless because
    // payment happens once.
    if (residents_.fish.count() == 0) return fnFishFoodComplete();
    // Waiting for a first eaten pellet keeps the feeding from ending before any fish has started
    // to eat.
    if (std::ranges::any_of(pellets_, isEaten) && residents_.fishIn(eFISH_ACTION_STATE_FEED).empty()) fadeLeftovers();
}

void TankFeeding::fadeLeftovers() {
    for (const Ref<Node>& pellet : pellets_) {
        if (!isEaten(pellet)) pellet->run(fadeOut(kFadeSeconds));
    }
    // Completion is timed to the end of the fade, and the flag below stops the tick from starting
    // another meanwhile.
    tank_.run(after(kFadeSeconds, [this] { fnFishFoodComplete(); }));
    callOffFish();
    faded_ = true;
}

void TankFeeding::fnFishFoodComplete() {
    uiMgr().fnFeedTimerVisible(true);
    // Hides them all, which also makes each one count as eaten.
    for (const Ref<Node>& pellet : pellets_) pellet->setOpacity(0);
    if (!std::exchange(paid_, true)) pay();
}

void TankFeeding::pay() {
    playTankSound("sound/Coins");
    // The old balance has to be recorded before the coins are added.
    runState().setBeforeCoin(userData().getCoinCount());
    userData().fnCoinUpdate(kRewardCoins, true);
    // The coins are credited by now; only their flight needs a pellet to start from.
    if (pellets_.empty()) return;

    const Node& source = *pellets_.front();
    GameCommonActionMgr::fnGetCoinAction(source.parent(), source.position(), kRewardCoins);
    rewardFlights().fnCoinAction(source.worldPosition(), uiMgr().fnCoinUpdateActionPosition());
}

void TankFeeding::fnFeedCoinRelease(Node* coin) {
    GameCommonActionMgr::fnDestroyImg(coin);
    tank_.run(after(2.f, fnTutorialFeedCoinRelease));
}

void TankFeeding::callOffFish() {
    for (const Ref<FishBase>& fish : residents_.fish) fish->runs().forgetFood();
}

}  // namespace shoalkin
