/*
 * Wraps the sound, particle and bubble services in short calls, and keeps the pause on moods as a
 * timer in the run state, so that whoever sets it holds back every reader.
 */
#include "game/aquarium/TankEffects.h"

#include "engine/particles/Particles.h"
#include "game/aquarium/Chance.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr int kHeartBurstZ = 100;
constexpr float kMoodPauseSeconds = 5.f;

}  // namespace

void playTankSound(std::string_view name) {
    GameSound::getShareGameSound().fnPlaySoundEffect(name);
}

Particles* addPassingParticles(Node& parent, std::string_view file, Vec2 position, int localZ) {
    // The result is null if the particles could not be made, hence the check before they are told
    // to remove themselves.
    Particles* particles = place(parent, GameImageMgr::fnParticleCreateImg(file), position, localZ);
    if (particles) particles->setAutoRemove(true);
    return particles;
}

void addHeartBurst(Node& fish) {
    addPassingParticles(fish, "Particles/inAquarium_heart.plist", fish.contentSize().centre(), kHeartBurstZ);
}

void releaseBubble(Node* parent, Vec2 start, float height) {
    commonActions().fnFastUpBubble(parent, start,
                                   {.seconds = randomTenths(30, 50), .reversed = tossCoin(), .height = height});
}

void holdBackMoods() {
    // Sets the timer to the full 5 seconds, so a second arrival restarts the pause and does not
    // lengthen it beyond that.
    runState().setEMotionLockTimer(kMoodPauseSeconds);
}

bool moodsAreHeldBack() {
    return runState().getEMotionLockTimer() > 0.f;
}

}  // namespace shoalkin
