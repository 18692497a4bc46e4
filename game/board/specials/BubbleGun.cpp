/*
 * Fires one shot of the bubble gun at a cell picked by the missile targeting.
 * Serch_CrashBlock_for_BubbleGun sends a boat from the gauge if the board has a header, or a
 * bubble from the moves counter if it has none. Both end in landingOn, which hits the cell, while
 * a separate timer tells the host that the shot is over.
 */
#include "game/board/specials/BubbleGun.h"

#include "engine/skeleton/Skeleton.h"
#include "game/board/fx/BoardEffects.h"
#include "game/board/rules/MissileTargeting.h"
#include "game/board/specials/MissileFlight.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/SpineManager.h"

namespace shoalkin {
namespace {

constexpr float kVoyageSeconds = 1.f;
constexpr float kHitAfterArrival = 0.4f;
constexpr float kShotSeconds = 2.7f;
constexpr float kBlankShotSeconds = 2.5f;
constexpr float kShotGlobalZ = 1000.f;

// The boat always lifts its bow, whether the cell lies above or below.
float Action_BoatLookAt(Vec2 from, Vec2 to) {
    return -rotationAlong(to - from);
}

GameSound& sound() {
    return GameSound::getShareGameSound();
}

Particles& addWake(Node& board, std::string_view file, Vec2 at, int z) {
    Particles& wake = addParticles(board, file, at, z);
    // One below the boat, which is drawn at kShotGlobalZ.
    wake.setGlobalZ(kShotGlobalZ - 1.f);
    return wake;
}

}  // namespace

// A shot that was under way when the last stage was left has never reached its end.
void BubbleGun::setting_Mission_Info() {
    End_Action_BubbleGun();
    host_.resetGauge();
}

void BubbleGun::Serch_CrashBlock_for_BubbleGun() {
    const MissileTargeting targeting(state_, board_.area(), board_.header());
    auto cell = targeting.forBubbleGun();
    // With no cell that a target wants, any plain one will do.
    if (!cell) cell = targeting.anyPlainCell();

    if (cell && board_.header()) {
        sendBoat(*cell);
    } else if (cell) {
        sendBubble(*cell);
    }
    // Set even when no cell was found, so that the host still hears of the end, after 2.5 s.
    timeline_.after(cell ? kShotSeconds : kBlankShotSeconds, [this] { End_Action_BubbleGun(); });
}

void BubbleGun::sendBoat(Cell cell) {
    // Reserved from the launch on, since the hit is still 1.4 s away.
    state_.TargetReserved[cell] = true;
    const Vec2 from = board_.toLocal(host_.gaugePosition());
    const Vec2 to = play_.missiles.aimAt(cell);
    const float heading = Action_BoatLookAt(from, to);
    const Action voyage = spawn(eased(ease::kSineIn, moveTo(kVoyageSeconds, to)), rotateTo(0.5f, heading));

    Sprite& boat = addSprite(board_, "gauge_06.png", from, kOverBoardZ + 1);
    boat.setScale(0.5f);
    boat.setGlobalZ(kShotGlobalZ);
    // The voyage takes 1 s, the longer of its two moves, so the hit comes at 1.4 s and the gauge's
    // boat is back at 2.4 s, before the shot ends at 2.7 s.
    boat.run(sequence(showGaugeBoat(false), voyage, hide(), delay(kHitAfterArrival), landingOn(cell), delay(1.f),
                      showGaugeBoat(true), removeSelf()));
    addWake(board_, "Particles/boat_wave.plist", from, 999)
        .run(sequence(voyage, delay(kHitAfterArrival), removeSelf()));

    // Appears as the flying sprite hides, at the same spot and turned the same way.
    Skeleton& arrival = SpineManager::getShareSpineManager().MakeSpine_Delay(
        "spine/effect/", "boat", board_, {.z = 100001, .position = to, .endScale = 0.72f, .delay = kVoyageSeconds});
    arrival.setRotation(heading);
    arrival.setGlobalZ(kShotGlobalZ);

    sound().PlaySound_Effect_Sound_ForMakeBoat(false);
    timeline_.aside(kVoyageSeconds, [] { sound().PlaySound_Effect_Sound_ForArriveBoat(false); });
}

// What a board without targets shoots in place of the boat.
void BubbleGun::sendBubble(Cell cell) {
    const Vec2 from = board_.toLocal(host_.movesCounterPosition()) + Vec2{30.f, -40.f};
    const BonusStreak bubble = addStreak(board_, from, state_.CellPos[cell]);
    // Here the hit follows the flight at once, without the boat's pause.
    bubble.sprite.run(sequence(bubble.flight, landingOn(cell), removeSelf()));
    addWake(board_, "Particles/bubble_gun_effect_2.plist", from, 1000).run(bubble.flight);
    sound().PlaySound_Effect_Sound_ForMakeBubble(false);
}

Action BubbleGun::landingOn(Cell cell) {
    return callIfSet(timeline_.guard([this, cell] { Delay_Remove_Block_at_BubbleGun(cell); }));
}

Action BubbleGun::showGaugeBoat(bool shown) {
    return callIfSet(whileAlive(board_, [this, shown] { host_.showGaugeBoat(shown); }));
}

void BubbleGun::Delay_Remove_Block_at_BubbleGun(Cell cell) {
    play_.missiles.hitAndRefill(cell, "sound/RoketEffect", 0.15f);
}

}  // namespace shoalkin
