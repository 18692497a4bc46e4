/*
 * Pairs each port with the class that answers it, grouped by area of the game. In every pair the
 * first type is the interface that callers ask for and the second is the class behind it.
 * `wireGame` runs the groups, and some of them hand on to the wiring function of their own area.
 */
#include "game/core/app/Wiring.h"

#include "game/aquarium_screen/AquariumScreenWiring.h"
#include "game/core/app/CoreAdapters.h"
#include "game/core/app/GameBase.h"
#include "game/core/app/ScreenAdapters.h"
#include "game/core/app/TankForwarder.h"
#include "game/meta/MetaWiring.h"
#include "game/puzzle_screen/PuzzleScreenWiring.h"
#include "game/tutorial/GamePopupTutorial.h"
#include "game/tutorial/first_run/GamePopupTutorialSkip.h"
#include "game/ui/Makers.h"
#include "game/ui/UiWiring.h"

namespace shoalkin {
namespace {

void wireCore() {
    // One class answers both of these ports, so state kept for the run and requests to change it
    // meet in `GameBase`.
    connectSingleton<RunState, GameBase>();
    connectSingleton<GameRoot, GameBase>();
    connectSingleton<PlayerProgress, GameUserData>();
    connectSingleton<SoundOptions, PlayerSoundOptions>();
    connectSingleton<HostPlayer, PlayerForHost>();
    connectSingleton<DataHost, HostForData>();
}

void wirePuzzle() {
    connectSingleton<StageTally, BoardTally>();
    wirePuzzleScreen();
}

void wireAquarium() {
    connectSingleton<TankAccess, TankForwarder>();
    connectSingleton<TankLoader, TankForwarder>();
    wireAquariumScreen();
}

void wireTutorial() {
    connectSingleton<TutorialPort, GameTutorialMgr>();
    connectSingleton<GuidePort, GameGuideMgr>();
    connectSingleton<TutorialProgress, TutorialForPlayer>();
    // Registered under a number, so a popup can be asked for without naming its class.
    registerPopup<GamePopupTutorialSkip>(ePOPUP_NUMBER_TUTORIAL_SKIP);
    registerPopup<GamePopupTutorial>(ePOPUP_NUMBER_TUTORIAL);
}

}  // namespace

void wireGame() {
    wireCore();
    wireUi();
    wirePuzzle();
    wireAquarium();
    wireMeta();
    wireTutorial();
}

}  // namespace shoalkin
