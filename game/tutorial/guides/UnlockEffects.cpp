/*
 * Stages the unlocking as timed actions that are all queued at once and then run by themselves.
 * For an item, the lock bursts and the button brightens while two glows turn, and then the HUD
 * tosses the icons; for the gauge, it pops up and a star with a trail flies into it. The steps are
 * held together only by their delays, so changing one duration means checking the others. The
 * tosses return their total length for the caller to wait on.
 */
#include "game/tutorial/guides/UnlockEffects.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/Particles.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameSound.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/tutorial/TutorialFish.h"
#include "game/tutorial/guides/GuideScene.h"
#include "game/tutorial/guides/ItemLesson.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr std::string_view kPlateName = "Tag_Front";
constexpr std::string_view kLockName = "Tag_Lock";
constexpr std::string_view kFreeBadgeName = "Tag_FreeImg";

constexpr float kWindUpSeconds = 0.4f;
// The lock's wind-up of 0.4, its shake of 1.2 and its burst of 0.1 seconds add up to this. A
// change to any of them must be made here too, or the plate goes before or after its lock.
constexpr float kLockGoneSeconds = 1.7f;
constexpr int kGaugeGainPerStar = 20;
constexpr int kItemsTossed = 3;
constexpr float kStarGlobalZ = 11001.f;

void playSound(std::string_view name) {
    GameSound::getShareGameSound().PlaySound_Effect_Sound(name);
}

// From side to side, faster and faster.
Action shake() {
    std::vector<Action> swings;
    float angle = 20.f;
    for (const auto& [count, seconds] : {std::pair{3, 0.2f}, {3, 0.1f}, {5, 0.05f}}) {
        // `exchange` hands out the current angle and stores its opposite, so the swings go 20,
        // -20, 20 and so on. The eleven swings take 0.6 + 0.3 + 0.25 seconds, and the return to 0
        // brings the whole to 1.2.
        for (int swing = 0; swing < count; ++swing) swings.push_back(rotateTo(seconds, std::exchange(angle, -angle)));
    }
    swings.push_back(rotateTo(0.05f, 0.f));
    return sequence(std::move(swings));
}

void burstLock(Node& button) {
    Node* plate = button.childByName(kPlateName);
    Node* lock = plate ? plate->childByName(kLockName) : nullptr;
    if (!lock) return;
    // The growth to 1.5 is over after 0.175 seconds, but the spawn lasts as long as the shake, so
    // the burst waits for it.
    lock->run(sequence(delay(kWindUpSeconds), spawn(shake(), scaleTo(0.175f, 1.5f)),
                       spawn(scaleTo(0.1f, 5.f), fadeOut(0.1f)), hide()));
    plate->run(sequence(delay(kLockGoneSeconds), hide()));
}

void addGlow(Node& button, float scale, float halfTurn, float lingerSeconds) {
    // The glow hangs on the button's parent, so it does not follow the button's own scale.
    Sprite* glow = addFrame(*button.parent(), "eff_daily.png", button.position());
    if (!glow) return;
    glow->setVisible(false);
    glow->setScale(0.5f);
    glow->setGlobalZ(button.globalZ() + 100.f);
    // This pulse between 80 and 20 percent opacity has no end of its own. It stops when the second
    // action removes the sprite.
    glow->run(forever(
        sequence(spawn(rotateBy(1.f, halfTurn), fadeTo(1.f, 204)), spawn(rotateBy(1.f, halfTurn), fadeTo(1.f, 51)))));
    glow->run(sequence(delay(kWindUpSeconds), show(), scaleTo(0.3f, scale), delay(lingerSeconds), removeSelf()));
}

float randomOffset(int low, int high) {
    return static_cast<float>(GameMath::fnRandom(low, high));
}

Action starFlight(Vec2 from, Vec2 to, float seconds) {
    // The turns fill the whole flight: for 1.6 seconds they are 0.4 + 0.4 and then two wobbles of
    // 0.4. Turn, size and path thus end together.
    const Action wobble = sequence(rotateBy(seconds / 8, 20.f), rotateBy(seconds / 8, -20.f));
    const Action spin = sequence(eased(ease::kSineIn, rotateBy(seconds / 4, 20.f)),
                                 eased(ease::kSineOut, rotateBy(seconds / 4, -40.f)), wobble, wobble);
    const float largest = rng().real(0.7f, 1.f);
    const Action size = sequence(scaleTo(seconds / 2, largest), scaleTo(seconds / 2, rng().real(0.3f, 0.5f)));

    const float firstLeft = randomOffset(100, 250);
    const float secondLeft = randomOffset(100, 200);
    const float firstUp = randomOffset(0, 250);
    const float secondUp = randomOffset(-150, 100);
    const Bezier path{from + Vec2{-firstLeft, firstUp}, from - to + Vec2{-secondLeft, secondUp}, to};
    return spawn(spin, size, eased(ease::kSineIn, bezierTo(seconds, path)));
}

Action badgeEntrance() {
    return spawn(eased(ease::kSineOut, scaleTo(0.1f, 1.f)), fadeIn(0.1f));
}

}  // namespace

void UnlockEffects::UnLockAction(Node& button, float glowScale) {
    scene_.layer().run(after(kWindUpSeconds, [] { playSound("sound/Trophy"); }));
    burstLock(button);
    // The lock needs only the button, while the glows need a parent to hang on.
    if (!button.parent()) return;
    // The glows turn opposite ways, and the second leaves 0.3 seconds before the first.
    addGlow(button, glowScale, -180.f, 1.f);
    addGlow(button, glowScale, 180.f, 0.7f);
}

void UnlockEffects::UnLockGauge(Node& gauge, float readyIn) {
    gauge.run(sequence(
        delay(readyIn - 1.f), scaleTo(0.f, 0.f), show(), call([](Node& self) { setGlobalZOrderTree(self, 1000.f); }),
        spawn(eased(ease::kSineOut, scaleTo(0.5f, GameMath::fnScreenViewSizeScale())),
              call([] { uiMgr().Init_Gage_Info_setting(true); })),
        delay(1.f), call([](Node& self) { setGlobalZOrderTree(self, GuideScene::kDimmerGlobalZ + 1.f); })));
}

void UnlockEffects::UnLockItem(Widget& button, float readyIn) {
    // With `kUnlockSeconds` of 1.4 the button brightens at 0.9, while the lock is still shaking.
    // `whileAlive` guards the captured reference, as the button may go before then.
    scene_.layer().run(after(readyIn - 0.5f, whileAlive(button, [&button] {
                                 button.setBright(true);
                                 if (auto* plate = button.childByName<Widget>(kPlateName)) plate->setBright(true);
                             })));
}

Vec2 UnlockEffects::tossPoint(float across) {
    const TutorialFish& seagull = scene_.seagull();
    // For a seagull 200 wide, 0.25 gives a point 50 to the right of its position and -0.25 one 50
    // to the left.
    return seagull.worldPosition() + Vec2{seagull.width() * across, 0.f};
}

float UnlockEffects::EmitterTossToGaugeFromTutoFish(Node& gauge, float wait) {
    UnLockGauge(gauge, wait);
    const Vec2 from = tossPoint(-0.25f);
    const float leavesAt = wait + 0.1f;
    const float seconds = rng().real(1.5f, 2.f);
    // Built once and run by both star and trail, so the random path is the same and the trail
    // stays on the star.
    const Action flight =
        sequence(delay(leavesAt), show(), starFlight(from, gauge.worldPosition(), seconds), removeSelf());
    const auto launch = [&flight](Node& thrown, float globalZ) {
        thrown.setVisible(false);
        thrown.setGlobalZ(globalZ);
        thrown.run(flight);
    };

    if (Sprite* star = addFrame(scene_.layer(), "eff_block_hor_03.png", from)) {
        star->setScale(0.2f);
        launch(*star, kStarGlobalZ);
    }
    if (Particles* trail = place(scene_.layer(), Particles::fromFile("Particles/trail_01.plist"), from)) {
        // The trail must not run dry before it lands; `removeSelf` at the end of the flight stops
        // it.
        trail->definition().duration = ParticleDefinition::kEndless;
        launch(*trail, kStarGlobalZ + 1.f);
    }
    // The gauge fills at the moment of landing. The HUD is looked up only then, since it may have
    // changed during the flight.
    scene_.layer().run(after(leavesAt + seconds, whileAlive(gauge, [&gauge] {
                                 if (GamePlayUI* hud = level::hud())
                                     hud->Effect_Action_For_Gage(&gauge, kGaugeGainPerStar);
                             })));
    // With a wait of 2 the star leaves at 2.1 and flies for 1.5 to 2 seconds, so this is between
    // 3.7 and 4.1.
    return leavesAt + seconds + 0.1f;
}

float UnlockEffects::EmitterTossToItemFromTutoFish(Widget& button, const ItemLesson& lesson) {
    UnLockAction(button, 2.5f);
    UnLockItem(button, kUnlockSeconds);
    GamePlayUI* hud = level::hud();
    // Without a HUD nothing is tossed, and only the bursting of the lock is left to wait for.
    if (!hud) return kLockGoneSeconds;

    const Vec2 from = tossPoint(0.25f);
    // Items count from 1, so item 3 gives the first slot plus 2. The item slots must stay
    // consecutive in the enum.
    const auto slot = static_cast<ePLAY_UI_FLY_TARGET>(ePLAY_UI_FLY_TARGET_ITEM_1 + lesson.item - 1);
    scene_.layer().run(after(kLockGoneSeconds, whileAlive(*hud, [hud, icon = lesson.icon, from, slot] {
                                 playSound("sound/Get");
                                 playSound("sound/Effect_result_getCoin");
                                 hud->Tuto_GetAction(icon, from, slot, kItemsTossed);
                             })));
    return kLockGoneSeconds + hud->CheckTime_GetAction(from, slot, kItemsTossed);
}

void UnlockEffects::CreateFree(Node& button, float wait) {
    Sprite* badge = addFrame(button, "play_item_free.png", button.contentSize().at(0.5f, 1.f));
    if (!badge) return;
    // `DeleteFree` finds the badge by this name.
    badge->setName(kFreeBadgeName);
    badge->setVisible(false);
    badge->setOpacity(0);
    badge->setGlobalZ(button.globalZ() + 1.f);
    badge->run(sequence(delay(wait), show(), badgeEntrance()));
}

void UnlockEffects::DeleteFree(Node& button, float wait) {
    // The badge is hidden, not removed, so it stays a child of the button under its name.
    if (Node* badge = button.childByName(kFreeBadgeName)) badge->run(sequence(delay(wait), badgeEntrance(), hide()));
}

}  // namespace shoalkin
