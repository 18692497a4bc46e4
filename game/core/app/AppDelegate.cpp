/*
 * Starts the game and handles its trips to the background and back. Going away stores the time and
 * whether an ad was the cause; coming back uses both to decide on a resume ad.
 */
#include "game/core/app/AppDelegate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "engine/services/WallClock.h"
#include "game/core/app/MainScene.h"
#include "game/core/app/Wiring.h"
#include "game/core/host/GameADSMgr.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {
namespace {

constexpr const char* kViewName = "Brinemoor";

// An earlier pause time comes from a clock that has not been set.
constexpr std::int64_t kEarliestPauseTime = 10001;
constexpr std::int64_t kSecondsAwayBeforeAd = 30;
constexpr std::int64_t kSecondsBetweenAds = 120;

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    view().setName(kViewName);
    view().setDesignSize(kDesignSize);
    // Comes before the scene is created, so that the scene finds the services connected.
    wireGame();
    Engine::current().runScene(MainScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Engine::current().stopAnimation();
    GameSound::getShareGameSound().fnPauseSoundEffect();
    nPauseTime = wallClock().seconds();
    // An ad can itself send the game to the background. Returning from one must not bring up
    // another.
    bResume = !runState().getADSInAppPuase();
}

void AppDelegate::applicationWillEnterForeground() {
    Engine::current().startAnimation();
    uiMgr().fnGamePlayHintActionInit();
    GameSound::getShareGameSound().fnResumeSoundEffect();
    if (!tutorial().isFinished()) return;

    // Cleared only now, since the pause had to read it first.
    runState().setADSInAppPuase(false);
    if (bResume) offerResumeAd();
}

void AppDelegate::offerResumeAd() {
    logInfo("*********Resume************** 1");
    const std::int64_t now = wallClock().seconds();
    // Paused at 20000, a return at 20030 is too soon and one at 20031 counts. The gap between ads
    // works the same way, with 120 seconds.
    const bool tookABreak = nPauseTime >= kEarliestPauseTime && now > nPauseTime + kSecondsAwayBeforeAd;
    if (!tookABreak || now <= tResumeADSTime + kSecondsBetweenAds) return;

    logInfo("*********Resume************** 2");
    GameADSMgr::getShareGameADSMgr().fnWatchResumeADS();
    tResumeADSTime = now;
}

}  // namespace shoalkin
