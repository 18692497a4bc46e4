/*
 * Brings the game to single tutorial steps and guides so that each can be pictured. Step shots
 * reset the stored step, launch and play the tutorial forward to the one wanted. Guide shots clear
 * the guide's stored flag, run a lead-up that launches the game and goes where the guide appears,
 * then wait for it. The store is written before the launch in both cases, and lead-ups are built
 * from one another to reach later guides.
 */
#include "engine/core/Log.h"
#include "game/tutorial/StageHandOver.h"
#include "game/ui/GamePopupMgr.h"
#include "tools/playtest/driver/Pupil.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

// Kind 2 sets "guide02" to false. Call it before the lead-up launches the game.
void allow(Scenario& game, std::initializer_list<int> kinds) {
    for (const int kind : kinds) game.store().setBool(stringf("guide%02d", kind), false);
}

void reachStep(Scenario& game, int step) {
    // The device holds a returning player, so the step goes back to 0 for the tutorial to run from
    // its start.
    game.store().setInt(kTutorialStepKey, 0);
    game.launch();
    game.perform("wait until state == aquarium within 20s");
    playTutorialUntil(game, static_cast<eTUTORIAL_NUM>(step));
}

// Waits for whichever the step shows last.
Shot stepShot(int step, const std::string& subject, const std::string& shownLast) {
    // Step 2 with "list-button" is named "tutorial-step-02-list-button"; the padding keeps the
    // names in step order.
    return {stringf("tutorial-step-%02d-", step) + subject, [=](Scenario& game) {
                reachStep(game, step);
                game.perform("wait until shown " + shownLast);
            }};
}

void skipQuestion(Scenario& game) {
    reachStep(game, eTUTORIAL_NUM_STEP_02);
    game.tapPicture("skip.png");
}

// The wait for the guide comes last, so the settle time counts from when it is there and not from
// the end of the lead-up.
Shot guideShot(int kind, const std::string& subject, Shot::Staging leadUp, double settleSeconds = 1) {
    return {stringf("tutorial-guide-%02d-", kind) + subject,
            [=](Scenario& game) {
                allow(game, {kind});
                leadUp(game);
                waitForGuide(game, static_cast<eGUIDE_KIND>(kind));
            },
            settleSeconds};
}

Shot::Staging inAquarium(
    int clears, std::function<void(Scenario&)> action = [](Scenario&) {}) {
    return [=](Scenario& game) {
        storeClears(game, clears);
        enterAquarium(game);
        action(game);
    };
}

// Stage 14 needs 13 clears, so that the start popup opens for stage 14.
Shot::Staging atStartOf(int stage) {
    return inAquarium(stage - 1, [](Scenario&) { popups().fnGamePopupStartInfo(); });
}

// Clears the flag of the lesson's first guide besides the one guideShot clears. The shot of guide
// 5 on stage 9 passes 4 here, so guides 4 and 5 are both allowed and the lesson can run from one
// to the other.
Shot::Staging inLessonOn(int stage, int firstGuide) {
    return [=](Scenario& game) {
        allow(game, {firstGuide});
        enterLevel(game, stage);
    };
}

Shot::Staging afterItemPress(int stage, int firstGuide) {
    return [=](Scenario& game) {
        // inLessonOn returns a staging, which is run at once; following the arrow then moves the
        // lesson on to its next guide.
        inLessonOn(stage, firstGuide)(game);
        followArrow(game);
    };
}

void gaugeStars(Scenario& game) {
    inLessonOn(13, eGUIDE_KIND_02)(game);
    game.perform("wait until guide == 3 within 20s");
}

// These shots share one guide kind, so the stage goes into the subject to keep their names apart.
Shot swapShot(int stage) {
    return guideShot(eGUIDE_KIND_21, stringf("swap-on-stage-%02d", stage), overLevel(stage, startStageOrLesson), 1.5);
}

// Both roulette values have to be stored before inAquarium launches the game.
void withSpinEarned(Scenario& game) {
    game.store().setBool("RouletteFirstOpen", true);
    game.store().setInt("RouletteCount", 3);
    inAquarium(6)(game);
}

const Shots kShots{
    stepShot(1, "welcome", "SpeechBalloon"),
    stepShot(2, "list-button", "PointerArrow"),
    stepShot(3, "fish-row", "PointerArrow"),
    stepShot(5, "buy-button", "PointerArrow"),
    stepShot(6, "bubble", "PointerArrow"),
    {"tutorial-step-07-zoom", [](Scenario& game) { reachStep(game, eTUTORIAL_NUM_STEP_07); }},
    stepShot(8, "first-fish", "SpeechBalloon"),
    stepShot(10, "coins", "PointerArrow"),
    stepShot(9, "play-button", "PointerArrow"),
    {"tutorial-skip-question", skipQuestion},

    guideShot(0, "themes", inAquarium(30, [](Scenario&) { popups().fnThemePopup(); })),
    guideShot(1, "decoration", inAquarium(5, [](Scenario& game) { game.perform("admit deco 1"); })),
    guideShot(2, "gauge", inLessonOn(13, 2)),
    {"tutorial-guide-03-gauge-stars", gaugeStars, 2.5},
    guideShot(4, "item-1", inLessonOn(9, 4), 0.5),
    guideShot(5, "item-1-button", inLessonOn(9, 4)),
    guideShot(6, "item-1-target", afterItemPress(9, 4)),
    guideShot(7, "idle", inAquarium(2)),
    guideShot(8, "item-2", inLessonOn(10, 8), 0.5),
    guideShot(9, "item-2-button", inLessonOn(10, 8)),
    guideShot(10, "item-2-target", afterItemPress(10, 8)),
    guideShot(11, "second-fish", inAquarium(2)),
    guideShot(12, "item-3", inLessonOn(11, 12), 0.5),
    guideShot(13, "item-3-button", inLessonOn(11, 12)),
    guideShot(14, "item-3-target", afterItemPress(11, 12)),
    guideShot(15, "booster-1", atStartOf(14)),
    guideShot(16, "booster-2", atStartOf(17)),
    guideShot(17, "booster-3", atStartOf(19)),
    guideShot(18, "roulette", inAquarium(3)),
    guideShot(19, "first-spin", withSpinEarned),
    guideShot(20, "streak-gift", atStartOf(23), 1.5),
    swapShot(1),
    swapShot(2),
    swapShot(3),
    swapShot(4),
    swapShot(5),
    swapShot(6),
    swapShot(61),
};

}  // namespace
}  // namespace playtest
