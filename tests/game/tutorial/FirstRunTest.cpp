/*
 * Takes a new player through the tutorial, straight through and with interruptions: a crash, a
 * skip, a declined skip, a cloud copy taking over, and random touches. Cases start by storing a
 * step and launching, because the tutorial decides at launch whether to begin again or to end.
 * playTutorialUntil then plays like an obedient pupil up to a given step, and it also serves as
 * the proof that a way on still exists. Whatever the route, the end must leave the finished step
 * in memory and in the store and no tutorial node on the screen.
 */
#include "engine/core/Random.h"
#include "engine/core/View.h"
#include "game/tutorial/GameTutorialMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "tests/support/ReturningPlayerTest.h"
#include "tools/playtest/driver/Pupil.h"

namespace shoalkin {
namespace {

using playtest::playTutorialUntil;

// The steps in the order of play. There is no 04, and 10 comes before 09, so comparing two enum
// values does not tell which of the late steps comes first.
constexpr eTUTORIAL_NUM kSteps[] = {eTUTORIAL_NUM_STEP_01, eTUTORIAL_NUM_STEP_02, eTUTORIAL_NUM_STEP_03,
                                    eTUTORIAL_NUM_STEP_05, eTUTORIAL_NUM_STEP_06, eTUTORIAL_NUM_STEP_07,
                                    eTUTORIAL_NUM_STEP_08, eTUTORIAL_NUM_STEP_10, eTUTORIAL_NUM_STEP_09};

class FirstRunTest : public ReturningPlayerTest {
protected:
    static eTUTORIAL_NUM step() { return tutorial().getTutorialNum(); }

    void launchAtStoredStep(int stored = 0) {
        // Loops call this repeatedly, so a running game is quit before the store is rewritten;
        // otherwise it would go on with the state it has already read.
        if (isLaunched()) quit();
        store().setInt(kTutorialStepKey, stored);
        store().setInt("CoinCount", 500);
        store().setString("AquariumFIsh", "");
        launchToAquarium();
    }

    void expectNoTraceOfTheTutorial() {
        EXPECT_EQ(step(), eTUTORIAL_NUM_FINISH);
        EXPECT_EQ(store().getInt(kTutorialStepKey), eTUTORIAL_NUM_FINISH);
        for (const char* name : {"TutorialFish", "PointerArrow", "TouchCatcher"})
            EXPECT_FALSE(showsNamed(name)) << name;
    }

    void openSkipQuestion() {
        // The skip button may still be on its way. A failed assertion in this helper returns from
        // the helper alone, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return showsPicture("skip.png"); }));
        tapPicture("skip.png");
        wait(0.7);
        ASSERT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_TUTORIAL_SKIP);
    }

    // Makes one random touch. A choice whose target is not on show falls through to a tap
    // anywhere, so tapping is by far the commonest act. The pause of up to 30 frames lets touches
    // fall into entrances and exits as well as into quiet moments.
    void fumble(Random& whim) {
        const Rect screen = view().visibleRect();
        const int choice = whim.between(0, 9);
        if (choice == 0) {
            pressBack();
        } else if (choice == 1 && showsPicture("skip.png")) {
            tapPicture("skip.png");
        } else if (choice == 2 && showsPicture("ui_shop.png")) {
            tapPicture("ui_shop.png");
        } else if (choice == 3 && showsNamed("PointerArrow")) {
            playtest::followArrow(*this);
        } else {
            tap(screen.origin + screen.size.at(whim.real(), whim.real()));
        }
        frames(whim.between(0, 30));
    }
};

TEST_F(FirstRunTest, TheWelcomeOpensWhenTheSeagullHasArrivedAndOnlyThenTakesATap) {
    launchAtStoredStep();
    wait(1.75);
    EXPECT_FALSE(showsNamed("SpeechBalloon"));
    wait(0.25);
    EXPECT_TRUE(showsText("Ahoy*"));
    // The text can already be read, but a tap this early must be ignored. The same tap 0.6 s later
    // goes on to the next step.
    tap({640, 600});
    EXPECT_EQ(step(), eTUTORIAL_NUM_STEP_01);
    wait(0.6);
    tap({640, 600});
    EXPECT_EQ(step(), eTUTORIAL_NUM_STEP_02);
}

TEST_F(FirstRunTest, EveryStepIsReportedOnceAndInOrder) {
    launchAtStoredStep();
    playTutorialUntil(*this, eTUTORIAL_NUM_FINISH);
    std::vector<std::string> reported;
    for (const auto& call : host().callsTo("fnFirebaseLogJNI")) {
        // Other events pass through the same host call, so the name in the first text picks out
        // the tutorial's, and the third text holds the step.
        if (call.texts()[0] == "tutorial_event") reported.push_back(call.texts()[2]);
    }
    EXPECT_THAT(reported, testing::ElementsAre("1", "2", "3", "5", "6", "7", "8", "10", "9"));
    expectNoTraceOfTheTutorial();
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_START_INFO);
}

TEST_F(FirstRunTest, TheGateLetsOnlyTheCurrentStepThrough) {
    store().setInt(kTutorialStepKey, eTUTORIAL_NUM_STEP_05);
    launch();
    frames(2);
    EXPECT_FALSE(tutorial().isFinished());
    // Stored but not yet resumed, the tutorial must not block anything, although it does not count
    // as finished either.
    EXPECT_TRUE(tutorial().fnTutorialTouchCheck(eTUTORIAL_NUM_STEP_09, false)) << "before the tutorial is resumed";

    playTutorialUntil(*this, eTUTORIAL_NUM_STEP_02);
    EXPECT_FALSE(tutorial().fnTutorialTouchCheck(eTUTORIAL_NUM_STEP_09, false));
    // Asking with noAdvance passes the gate and leaves the step alone. The same question without
    // it uses the step up and moves on from 02 to 03.
    EXPECT_TRUE(tutorial().fnTutorialTouchCheck(eTUTORIAL_NUM_STEP_02, /*noAdvance=*/true));
    EXPECT_EQ(step(), eTUTORIAL_NUM_STEP_02);
    EXPECT_TRUE(tutorial().fnTutorialTouchCheck(eTUTORIAL_NUM_STEP_02, false));
    EXPECT_EQ(step(), eTUTORIAL_NUM_STEP_03);
}

TEST_F(FirstRunTest, ACrashBeforeThePurchaseStartsOverAndOneAfterItEndsTheTutorial) {
    for (const eTUTORIAL_NUM crashedAt : kSteps) {
        SCOPED_TRACE(crashedAt);
        launchAtStoredStep();
        playTutorialUntil(*this, crashedAt);
        frames(2);
        kill();
        launchToAquarium();
        // Up to step 05 nothing has been bought, so the tutorial can start over. After it the fish
        // is already there, and a second round would sell it again, so the tutorial just ends.
        if (crashedAt <= eTUTORIAL_NUM_STEP_05) {
            EXPECT_EQ(step(), eTUTORIAL_NUM_STEP_01);
            playTutorialUntil(*this, eTUTORIAL_NUM_FINISH);
        }
        wait(0.5);
        expectNoTraceOfTheTutorial();
        EXPECT_TRUE(showsNamed("FishBase"));
    }
}

TEST_F(FirstRunTest, AStoredStepThatIsNoneEndsTheTutorial) {
    for (const int stored : {-3, 12, 9999}) {
        launchAtStoredStep(stored);
        expectNoTraceOfTheTutorial();
    }
}

TEST_F(FirstRunTest, ACloudCopyThatTakesOverDuringAStepLeavesNothingOfIt) {
    launchAtStoredStep();
    wait(3);
    // The store is changed before the manager is told, in the middle of the first step, so the
    // step's nodes must go at that call and not at the next launch.
    store().setInt(kTutorialStepKey, eTUTORIAL_NUM_FINISH);
    GameTutorialMgr::getShareGameTutorialMgr().setTutorialNum(eTUTORIAL_NUM_FINISH);
    expectNoTraceOfTheTutorial();
}

TEST_F(FirstRunTest, CanBeSkippedFromEveryStep) {
    for (const eTUTORIAL_NUM skippedAt : kSteps) {
        SCOPED_TRACE(skippedAt);
        launchAtStoredStep();
        playTutorialUntil(*this, skippedAt);
        wait(0.7);
        openSkipQuestion();
        EXPECT_FALSE(showsNamed("TutorialFish"));
        tapNamed("GamePopupTutorialSkip/Skip");
        wait(3);
        EXPECT_EQ(state(), eGAME_STATE_AQUARIUM);
        EXPECT_FALSE(popups().fnPopupOpenCheck());
        expectNoTraceOfTheTutorial();
        // Nothing is asserted here: the call must simply cope with a tutorial whose nodes are
        // gone.
        tutorial().fnChangeLanguage();
    }
}

TEST_F(FirstRunTest, GoesOnFromEveryStepWhenTheSkipIsDeclined) {
    // One launch serves the whole loop, so a step that a declined skip has left stuck makes the
    // next round fail.
    launchAtStoredStep();
    for (const eTUTORIAL_NUM askedAt : kSteps) {
        SCOPED_TRACE(askedAt);
        playTutorialUntil(*this, askedAt);
        if (askedAt == eTUTORIAL_NUM_STEP_07) continue;  // over before the question could be answered
        wait(askedAt == eTUTORIAL_NUM_STEP_09 ? 3 : 0.7);
        openSkipQuestion();
        tapText("No");
        wait(0.7);
    }
    playTutorialUntil(*this, eTUTORIAL_NUM_FINISH);
}

// The question hides the arrow. Declined, it brings the arrow back only once the step itself has shown it.
TEST_F(FirstRunTest, ADeclinedSkipBringsTheArrowBackOnlyOnceItsStepHasShownIt) {
    // The step counts as under way while its tagged action runs on the tutorial layer.
    const auto stepUnderWay = [] { return tutorial().layer().hasAction(TutorialPort::kStepActionTag); };
    launchAtStoredStep();
    playTutorialUntil(*this, eTUTORIAL_NUM_STEP_02);
    openSkipQuestion();
    tapText("No");
    wait(0.6);
    ASSERT_TRUE(stepUnderWay());
    EXPECT_FALSE(showsNamed("PointerArrow"));
    ASSERT_TRUE(waitUntil([&] { return !stepUnderWay(); }));
    EXPECT_TRUE(showsNamed("PointerArrow"));

    openSkipQuestion();
    EXPECT_FALSE(showsNamed("PointerArrow"));
    tapText("No");
    wait(0.6);
    EXPECT_TRUE(showsNamed("PointerArrow"));
}

TEST_F(FirstRunTest, TheListButtonUnderTheSkipQuestionDoesNotUseUpItsStep) {
    launchAtStoredStep();
    playTutorialUntil(*this, eTUTORIAL_NUM_STEP_02);
    // Measured before the question covers the button. The back key then starts to close the
    // question, and the tap lands on that spot while it is still leaving. If that used up the
    // step, the tutorial could not be played to its end.
    const Vec2 listButton = playtest::centreOf(find(playtest::NodeQuery::picture("ui_shop.png")));
    openSkipQuestion();
    pressBack();
    tap(listButton);
    wait(1);
    playTutorialUntil(*this, eTUTORIAL_NUM_FINISH);
}

TEST_F(FirstRunTest, NoFumblingLeavesThePlayerWithoutAWayOn) {
    for (int seed = 1; seed <= 18; ++seed) {
        SCOPED_TRACE(seed);
        Random whim(seed);
        launchAtStoredStep();
        // Eighteen seeds over nine steps start the fumbling at each step twice; seeds 9 and 18
        // take the first one.
        playTutorialUntil(*this, kSteps[seed % std::size(kSteps)]);
        for (int touch = 0; touch < 25 && step() != eTUTORIAL_NUM_FINISH; ++touch) fumble(whim);
        wait(1);
        // A question left open by the last touches would stand in the way of the pupil, so it is
        // declined first.
        if (popups().fnPopupCompareCheck(ePOPUP_NUMBER_TUTORIAL_SKIP)) pressBack();
        wait(1);
        EXPECT_NO_THROW(playTutorialUntil(*this, eTUTORIAL_NUM_FINISH));
    }
}

TEST_F(FirstRunTest, AnArrowOutsideTheStepsWaitsAndKeepsItsSizeOnAScaledNode) {
    launchToAquarium();
    Node& target = scene().add<Node>();
    target.setScale(0.5f);
    GameTutorialMgr::fnOtherArrowAction(target, 1.2f);
    const Node& arrow = *target.childByName("PointerArrow");
    // The delay is 1.2 s, so the arrow is still hidden at 1.1 s and visible at 1.3 s.
    wait(1.1);
    EXPECT_FALSE(arrow.isVisible());
    wait(0.2);
    EXPECT_TRUE(arrow.isVisible());
    // The arrow is a child of a node scaled to 0.5, so it needs a scale of 2 to keep its size on
    // the screen.
    EXPECT_FLOAT_EQ(arrow.scale(), 2.f);
    wait(1.2);
    // The arrow's movement stretches it by a tenth one way and squeezes it by a tenth the other,
    // taken from its own scale of 2 and not from 1: 2.2 and 1.8.
    EXPECT_NEAR(arrow.scaleX(), 2.2f, 0.01f);
    EXPECT_NEAR(arrow.scaleY(), 1.8f, 0.01f);
}

}  // namespace
}  // namespace shoalkin
