/*
 * Follows the popup that demonstrates a new element on a small board of its own before a stage
 * begins. openOn brings it up and sets the clock to zero, and advanceTo and expectFrom then move
 * to moments counted from there, so times within one run must rise. The scripted board repeats its
 * run: blocks appear, a move is shown, the board is cleared and drawn afresh. Beside the timing,
 * the cases guard the level waiting behind the popup, whose board, score, hud and stored values a
 * demonstration must not touch. The last case plays every script against a table of what it has to
 * show.
 */
#include "engine/core/View.h"
#include "engine/render/DrawList.h"
#include "game/board/PuzzlePlay.h"
#include "game/board/fx/EffectLayer.h"
#include "game/core/data/GameData.h"
#include "game/tutorial/GamePopupTutorial.h"
#include "game/tutorial/demo_board/PuzzlePlaytuto.h"
#include "game/ui/Texts.h"
#include "tests/game/tutorial/GuideTest.h"
#include "tools/bake/stages/MapFiles.h"

namespace shoalkin {
namespace {

constexpr const char* kHand = "play/tutorial_icon_hand.png";
// Two frames either way of a moment that a test names.
constexpr double kSlack = 0.04;

class GamePopupTutorialTest : public GuideTest {
protected:
    // Returns on the frame in which the popup's board is first built.
    void openOn(int stage) {
        launchWithClears(stage - 1);
        // Finishes the lessons of all features, so that none of them steps in before the
        // demonstration.
        for (int feature = 0; feature < kFeatureCount; ++feature)
            userData().finishLesson(static_cast<Feature>(feature));
        popups().fnPopupDestroy();
        changeToPuzzle();
        // An exception ends the test from inside this helper, where a fatal assertion would merely
        // return to the caller.
        if (!waitUntil(isOpen)) throw playtest::Failure("the demonstration does not open");
        now_ = 0;
    }

    static bool isOpen() { return popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_TUTORIAL); }
    // Looks the popup up again on each call, so it may be used only while the popup is open.
    static PuzzlePlaytuto& demo() { return *popups().find<GamePopupTutorial>(ePOPUP_NUMBER_TUTORIAL)->board(); }
    static BlockType& block(int x, int y) { return demo().state()[{x, y}]; }
    static PuzzlePlay& level() { return *runState().getPuzzlePlay(); }
    // No block in use means that a run is over. The board stays like this until the next run draws
    // it again.
    static bool isCleared() { return demo().getUseBlockCount() == 0; }

    // The hearts' clock runs on by itself.
    SettingValues storedValues() {
        SettingValues values = store().values();
        values.erase("LastTimeToMinusHeart");
        return values;
    }

    // Moves to an absolute time. The frame number is rounded from the start of the run and not
    // from the last stop, so rounding errors do not add up over many calls. Going back is not
    // possible, since an earlier time would give a negative number of frames.
    void advanceTo(double seconds) {
        const int due = static_cast<int>(std::lround(seconds * kFramesPerSecond));
        frames(due - std::exchange(now_, due));
    }

    // Pins a change to its moment: for 2.25 s the condition must fail at 2.21 s and hold at 2.29
    // s. It therefore has to be false until then, and the clock is left just after the given time.
    void expectFrom(double seconds, const std::function<bool()>& condition) {
        advanceTo(seconds - kSlack);
        EXPECT_FALSE(condition()) << "before " << seconds << " s";
        advanceTo(seconds + kSlack);
        EXPECT_TRUE(condition()) << "after " << seconds << " s";
    }

    // Each part of what the board draws, cut down to where it can be seen.
    static std::vector<Rect> seenOfTheBoard() {
        DrawList list;
        list.begin(view().visibleRect(), 1.f);
        // Draws the demonstration's board alone, placed by its parent's transform, so that the
        // popup's other parts do not enter the result.
        demo().visit(list, demo().parent()->toWorldTransform(), kWhite);
        list.finish();
        std::vector<Rect> seen;
        for (const DrawList::Batch& batch : list.batches()) {
            // Starts as an empty rectangle at the batch's first vertex. One at the origin would
            // stretch the result to the corner of the screen.
            Rect drawn{list.vertices()[batch.first].position, {}};
            for (std::uint32_t vertex = batch.first; vertex < batch.first + batch.count; ++vertex)
                drawn = drawn.including(list.vertices()[vertex].position);
            const bool clipped = batch.clip != DrawList::kNone;
            // A batch without a clip is limited by the screen only, so a blast that escapes the
            // frame keeps its full reach here and is noticed.
            seen.push_back(drawn.intersection(clipped ? list.clips()[batch.clip].scissor : list.visibleRect()));
        }
        return seen;
    }

private:
    int now_ = 0;
};

TEST_F(GamePopupTutorialTest, TheFirstStageShowsARunOfThreeOverAndOverUntilOkStartsTheGuidedSwap) {
    allow(eGUIDE_KIND_21);
    openOn(1);
    expectFrom(1.3, [] { return block(2, 2).BlockSprite->isVisible() && block(2, 2).BlockSprite->actionCount() == 0; });
    for (int text : {800, 801, text_id::kOk}) EXPECT_TRUE(showsText(textOf(text))) << text;
    // One run in order: the hand appears, the swap scores its 30, the board is cleared at 4 s and
    // stands anew with a score of 0 at 5.5 s.
    expectFrom(1.6, [this] { return showsPicture(kHand); });
    expectFrom(2.25, [] { return demo().getScore() == 30; });
    expectFrom(4, isCleared);
    expectFrom(5.5, [] { return !isCleared() && demo().getScore() == 0; });

    tapText(textOf(text_id::kOk));
    EXPECT_FALSE(isOpen());
    waitForGuide(eGUIDE_KIND_21);
}

TEST_F(GamePopupTutorialTest, ARocketIsMadeAndThenTapped) {
    openOn(2);
    // The run that makes the rocket scores 80 and leaves it at {4, 4}, where the hand then taps
    // it.
    expectFrom(2.25, [] { return block(4, 4).SpecialType == SPECIAL_BLOCK_TYPE_HEIGHT && demo().getScore() == 80; });
    expectFrom(3.6, [this] { return showsPicture(kHand); });
    expectFrom(4, [] { return block(4, 4).empty(); });
    advanceTo(4.2);
    // The rocket clears along its column, so the cells above and below {4, 4} are empty shortly
    // after the tap.
    for (int y = 2; y <= 6; ++y) EXPECT_TRUE(block(4, y).empty()) << y;
    expectFrom(7, isCleared);
    expectFrom(8.5, std::not_fn(isCleared));
}

TEST_F(GamePopupTutorialTest, ARainbowClearsTheColourThatItIsSwappedWith) {
    openOn(4);
    advanceTo(1);
    EXPECT_TRUE(showsText(textOf(805)));
    // Read early, because by 4 s the rainbow itself stands in this cell and the block to be
    // swapped with it has moved.
    const ENUM_BLOCK_TYPE colour = block(4, 3).BlockKind;
    expectFrom(4, [] { return block(4, 3).isRainbow(); });
    expectFrom(5.3, [colour] { return demo().getBlockCount(colour) == 0; });
    expectFrom(6.35, [] { return demo().getMoving(); });
}

TEST_F(GamePopupTutorialTest, AFishFliesToAnotherCellWhileTheBlocksFall) {
    openOn(5);
    // A cell stays reserved while a fish is on its way to it, so the flight lasts from about 4.25
    // s to about 6.05 s.
    const auto flying = [] { return demo().state().TargetReserved.contains(true); };
    expectFrom(4.25, flying);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_FALSE((demo().state().TargetReserved[{4, 3}]));
    expectFrom(6.05, std::not_fn(flying));
    expectFrom(9.5, std::not_fn(isCleared));
}

TEST_F(GamePopupTutorialTest, TheBlastsOfTwoSpecialsAreSeenOnlyWithinTheFrameAndTheWholeFrameIsSeen) {
    openOn(6);
    advanceTo(1.3);
    ASSERT_TRUE(demo().picture());
    const Rect frame = demo().toWorldTransform().bounds(*demo().picture());
    // First the other half of the claim: at rest, the parts together must reach all four edges of
    // the frame, to within one unit, so that a clip set too tight fails as well.
    Rect atRest = seenOfTheBoard().front();
    for (const Rect& part : seenOfTheBoard())
        atRest = atRest.including(part.origin).including({part.maxX(), part.maxY()});
    EXPECT_NEAR(atRest.minX(), frame.minX(), 1.f);
    EXPECT_NEAR(atRest.maxX(), frame.maxX(), 1.f);
    EXPECT_NEAR(atRest.minY(), frame.minY(), 1.f);
    EXPECT_NEAR(atRest.maxY(), frame.maxY(), 1.f);

    // Samples the blasts every quarter of a second, from 2.5 s to 5.75 s.
    for (double moment = 2.5; moment < 6.; moment += 0.25) {
        advanceTo(moment);
        for (const Rect& part : seenOfTheBoard()) {
            // A part that is clipped away altogether leaves an empty rectangle, whose position
            // says nothing about what is seen.
            if (part.size.width <= 0.f || part.size.height <= 0.f) continue;
            EXPECT_GE(part.minX(), frame.minX() - 0.01f) << moment << " s";
            EXPECT_LE(part.maxX(), frame.maxX() + 0.01f) << moment << " s";
            EXPECT_GE(part.minY(), frame.minY() - 0.01f) << moment << " s";
            EXPECT_LE(part.maxY(), frame.maxY() + 0.01f) << moment << " s";
        }
    }
}

TEST_F(GamePopupTutorialTest, OkAndTheBackKeyStartTheStageAndATouchOutsideDoesNot) {
    for (const bool byKey : {false, true}) {
        openOn(21);
        advanceTo(1);
        tap({30.f, 30.f});
        EXPECT_TRUE(isOpen());
        EXPECT_FALSE(level().getbIsPlayGame());

        byKey ? pressBack() : tapText(textOf(text_id::kOk));
        // The level must be playable almost at once, with its hint on show, whichever way the
        // popup was closed.
        EXPECT_TRUE(waitUntil([] { return showsHint(level()); }, 0.1));
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(level().getbIsPlayGame());
        EXPECT_FALSE(runState().hasPlayActionFlag());
    }
}

TEST_F(GamePopupTutorialTest, ClosingInTheMiddleOfABurstFreesTheBoardAndLeavesTheLevelAlone) {
    allow(eGUIDE_KIND_21);
    openOn(61);
    // Marks the third booster as used for this level, so that there is something to be brought in
    // after the popup has gone.
    userData().SaveUserData_IsUsedStartItem(3, true);
    advanceTo(2.3);
    // Makes sure that the moment is right: with no effect running, closing would prove nothing.
    // The effect layer is shared with the level, so effects left there by the demonstration would
    // outlive it.
    ASSERT_GT(effectLayer().getEffectActionCount(), 0);
    // A weak handle does not keep the board alive, so it turns empty if closing has really freed
    // it.
    const Weak<PuzzlePlaytuto> board = demo();
    tapText(textOf(text_id::kOk));
    wait(6);
    EXPECT_FALSE(board);
    EXPECT_EQ(effectLayer().getEffectActionCount(), 0);
    EXPECT_EQ(level().getScore(), 0);

    // The level still has to work after the wait: a move is made, the booster comes in and its
    // rainbow lands on the board.
    drag(level().conver_for_BlockPos({4, 6}), level().conver_for_BlockPos({4, 5}));
    EXPECT_TRUE(waitUntil([this] { return showsNamed("BackGroundPlay/*"); }, 20)) << "the booster is brought in";
    EXPECT_TRUE(waitUntil([] { return level().getBlockCount(BLOCK_TYPE_NONE, SPECIAL_BLOCK_TYPE_EQUAL) > 0; }));
}

// The script clears the board while the bonus of such a map is still to come.
TEST_F(GamePopupTutorialTest, AClearedRunNeitherReachesIntoTheNextNorTakesTheLevelsHudAway) {
    const std::string gap = "- - - - - - - - -\n";
    // Swapping the upper 1 with the 4 below it makes a run of three, whose 30 points pass the
    // target of 10 at once while moves are left over. That brings on the ending with its bonus.
    // Nothing spawns, so no chance cascade can disturb the timing.
    const std::string source = "moves 3\ncolours 6\nstars 1 2 3\ntarget score 10\nblocks\n" + gap + gap + gap +
                               "- - - 2 1 3 - - -\n- - - 1 4 1 - - -\n" + gap + gap + gap + gap + "spawn none\n";
    const bake::StageSource map = bake::readStage({"drawn.stage", "drawn.stage", source});
    for (const bake::Asset& file : bake::mapFiles(map, {1, true})) assets().substitute(file.path, file.bytes);
    openOn(1);
    advanceTo(3.9);
    ASSERT_TRUE(demo().getIsMakeEnding());
    // The second run has been under way since about 5.5 s, so an ending or a bonus special seen
    // now would have leaked out of the first.
    advanceTo(7.4);
    EXPECT_FALSE(demo().getIsEnddingAction());
    // This count takes in the cells without a special, empty ones too, so a single special would
    // lower it.
    EXPECT_EQ(demo().getBlockCount(BLOCK_TYPE_NONE), kCellCount) << "no special was made";

    // Left to itself, the next run plays its clear out.
    advanceTo(7.6);
    // Dropping the script's remaining steps keeps it from clearing the board, and the score of 10
    // then meets the target, so the ending runs to its own finish.
    demo().dropPendingSteps();
    demo().Switch_Tick_Moving(true);
    demo().setScore(10);
    ASSERT_TRUE(waitUntil(isCleared, 30));
    wait(1);
    EXPECT_NEAR(find(playtest::NodeQuery::picture("eff_wave.png")).worldPosition().x, 640.f, 0.1f);
    // The level's hud must still show the level's moves after the demonstration's ending has
    // cleared up.
    EXPECT_TRUE(showsText(std::to_string(level().getMoveCount())));
}

TEST_F(GamePopupTutorialTest, AStageWithoutATutorialMapShowsAnEmptyPopupThatStillCloses) {
    launchWithClears(14);
    changeToPuzzle();
    wait(6);
    // Opened by hand, because a stage without a map of this kind does not bring the popup up by
    // itself.
    popups().fnGamePopupTutorial();
    wait(3);
    EXPECT_TRUE(isCleared());
    pressBack();
    EXPECT_FALSE(isOpen());
}

// What each demonstration is there to show, as it stands at some moment of a run.
struct Lesson {
    int stage;
    // A plain function pointer, so a check sees nothing but the board it is given; the templates
    // below turn their limits into such functions.
    bool (*isShown)(const BoardState&);
};

template <ENUM_BLOCK_TYPE Kind, int Most>
bool atMost(const BoardState& state) {
    return state.getBlockCount(Kind) <= Most;
}

template <int Most>
bool bigBlockDownTo(const BoardState& state) {
    // Without a big block nothing has been shown, and the test for empty has to come first because
    // front() needs an element. The limit must thus be reached while the block still stands.
    return !state.BigBlocks.empty() && state.BigBlocks.front()->hitPoints <= Most;
}

// One entry for each script. The checks that allow at most some number of blocks hold on an empty
// board too, so they mean something only while a run is under way.
constexpr Lesson kLessons[] = {
    {1, [](const BoardState& state) { return state.Score >= 30; }},
    {2, [](const BoardState& state) { return state.counters.BreakSpecialLineHeight > 0; }},
    {3, [](const BoardState& state) { return state.counters.BreakSpecialBoom > 0; }},
    {4, [](const BoardState& state) { return state.counters.BreakSpecialFiveCrash > 0; }},
    {5, [](const BoardState& state) { return state.TargetReserved.contains(true); }},
    {6, [](const BoardState& state) { return state.IsEqualCrashAction && state.Score > 200; }},
    {7, [](const BoardState& state) { return state.counters.BreakIceObject >= 3; }},
    {8, [](const BoardState& state) { return state.IsStatueAction; }},
    {12, atMost<BLOCK_TYPE_MISSION_A, 0>},
    {21, bigBlockDownTo<9>},
    {31, [](const BoardState&) { return effectLayer().getEffectActionCount() >= 2; }},
    {41, atMost<BLOCK_TYPE_PET_SNACK, 0>},
    // New blocks now and then break the chain of cascades that would colour all four wings.
    {51,
     [](const BoardState& state) {
         return calculator_success_count(state[{4, 2}].BlockHp) >= 2;
     }},
    {61, atMost<BLOCK_TYPE_BALLOON, 0>},
    {71, atMost<BLOCK_TYPE_WHITE_CHOCO_1, 4>},
    {81, bigBlockDownTo<3>},
    {91, [](const BoardState& state) { return state.getIceBlockCount(OBJECT_ICE_INFECT_GOOD) >= 12; }},
    {101, bigBlockDownTo<4>},
    {121, [](const BoardState& state) { return state.counters.BreakButterFly.total() > 0; }},
    {141, [](const BoardState& state) { return state.counters.BreakBoxObject.total() > 0; }},
    {161, [](const BoardState& state) { return state.counters.BreakIceInfectionObject >= 3; }},
    {181, bigBlockDownTo<3>},
    {201, atMost<BLOCK_TYPE_PIG, 0>},
    {261, atMost<BLOCK_TYPE_INFECTION, 3>},
    {291, atMost<BLOCK_TYPE_VASE, 0>},
    {321, [](const BoardState& state) { return state.hatBallsInFlight == 3; }},
    {351, bigBlockDownTo<6>},
};

std::vector<const Sprite*> spritesOf(const BoardState& state) {
    std::vector<const Sprite*> sprites;
    // The pointers serve as identities and are compared cell by cell, so a sprite that was
    // replaced or moved to another cell shows up as a difference.
    for (const BlockType& block : state.BlockGrid) sprites.push_back(block.BlockSprite.get());
    return sprites;
}

bool liesAsDrawn(const PuzzlePlaytuto& board) {
    return std::ranges::all_of(kAllCells, [&](Cell cell) {
        const int value = board.area()->BlockLayer[cell];
        // Compares only the cells whose drawn value lies between 1 and BLOCK_TYPE_BALLOON; the
        // others are accepted with whatever they hold.
        return value < 1 || value > BLOCK_TYPE_BALLOON || board.state()[cell].BlockKind == value;
    });
}

TEST_F(GamePopupTutorialTest, EveryDemonstrationShowsItsElementInEveryRunAndTouchesNothingElse) {
    constexpr int kRuns = 4;
    // A script added without a lesson, or the reverse, fails here before any time is spent on
    // playing.
    ASSERT_EQ(std::size(kLessons), demoScripts().size());
    for (const Lesson& lesson : kLessons) {
        SCOPED_TRACE(lesson.stage);
        // The stage number as seed makes the random blocks of a run the same each time, while
        // different stages get different ones.
        setSeed(lesson.stage);
        openOn(lesson.stage);
        // Both snapshots are taken after the popup has opened, so that changes made by launching
        // and entering the level do not count.
        const auto stored = storedValues();
        const auto levelSprites = spritesOf(level().state());

        for (int run = 0; run < kRuns; ++run) {
            ASSERT_TRUE(waitUntil(std::not_fn(isCleared)));
            EXPECT_TRUE(liesAsDrawn(demo())) << "the start check has shuffled it";
            bool shown = false;
            ASSERT_TRUE(waitUntil([&] {
                // Looked at on every check until the board is cleared, since many of these states
                // last for a moment only. The board that has just been cleared is left out,
                // because a limit of zero blocks would hold there by itself.
                shown |= !isCleared() && lesson.isShown(demo().state());
                return isCleared();
            }));
            EXPECT_TRUE(shown) << "in run " << run;
            EXPECT_EQ(demo().getUserMoveCount(), 0) << "a swap was taken back";
        }
        // Stops the repetition, so that after the wait whatever the runs created for a while must
        // have removed itself.
        demo().dropPendingSteps();
        wait(5);
        EXPECT_EQ(demo().children().size(), 1u) << "only the timeline's clock stays";
        EXPECT_EQ(storedValues(), stored);
        EXPECT_EQ(spritesOf(level().state()), levelSprites);
        EXPECT_EQ(level().getScore(), 0);
        EXPECT_THAT(missingAssets(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace shoalkin
