/*
 * Plays the lessons that run inside a stage and then checks the board, the item buttons and the
 * saved flags. A test allows the guides it wants and opens a stage; where a demonstration popup
 * comes first, it closes that before the guided swap starts. It then follows the guide or touches
 * something else on purpose, and a shared check confirms that ordinary play has resumed. Opening
 * another stage restarts the game, but the store stays, so a flag left by one round can affect the
 * next.
 */
#include "engine/core/Random.h"
#include "game/board/PuzzlePlay.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/Texts.h"
#include "tests/game/tutorial/GuideTest.h"

namespace shoalkin {
namespace {

class InLevelGuidesTest : public GuideTest {
protected:
    // Needs an open stage. The board is looked up on each call because a test may quit and launch
    // again, which replaces it.
    static PuzzlePlay& board() { return *level::board(); }
    static Vec2 at(Cell cell) { return board().conver_for_BlockPos(cell); }

    // The next stage is one more than the number of clears, so stage 9 is entered with 8 clears.
    void enterStage(int stage) {
        launchWithClears(stage - 1);
        changeToPuzzle();
    }

    void closeDemonstration() {
        ASSERT_TRUE(waitUntil([] { return popups().fnPopupCompareCheck(ePOPUP_NUMBER_TUTORIAL); }));
        wait(1);
        tapText(textOf(text_id::kOk));
        wait(1.2);
    }

    // Waits up to 20 seconds for the guide and the play action to end. The nodes are checked as
    // well, because a guide could report its end and still leave an arrow, a balloon or a clipping
    // node on the screen.
    void expectPlayToGoOn() {
        EXPECT_TRUE(waitUntil([] { return running() == eGUIDE_KIND_NONE && !gameRoot().getIsGame_PlayAction(); }, 20));
        wait(0.3);
        EXPECT_TRUE(board().getbIsPlayGame());
        EXPECT_FALSE(isDimmed());
        for (const char* name : {"PointerArrow", "SpeechBalloon", "tag_Clipper"})
            EXPECT_FALSE(showsNamed(name)) << name;
    }
};

// Each row gives the two cells to swap, the corners of the lit rectangle, both included, and the
// specials of which one must appear. Stage 1 lights four cells, 3,4 to 6,4, and expects no
// special; stage 2 lights eight cells in two rows and accepts either of two.
TEST_F(InLevelGuidesTest, EachGuidedSwapIsLitAndMakesWhatItsStageTeaches) {
    const struct {
        int stage;
        Cell from, to, litLow, litHigh;
        std::vector<ENUM_SPECIAL_BLOCK_TYPE> makesOneOf;
    } swaps[] = {
        {1, {3, 4}, {4, 4}, {3, 4}, {6, 4}, {}},
        {2, {4, 5}, {4, 4}, {3, 4}, {6, 5}, {SPECIAL_BLOCK_TYPE_WIDTH, SPECIAL_BLOCK_TYPE_HEIGHT}},
        {3, {3, 6}, {4, 6}, {3, 5}, {6, 7}, {SPECIAL_BLOCK_TYPE_BOOM}},
        {4, {4, 6}, {4, 5}, {2, 5}, {6, 6}, {SPECIAL_BLOCK_TYPE_EQUAL}},
        {5, {4, 6}, {3, 6}, {2, 5}, {4, 6}, {SPECIAL_BLOCK_TYPE_SQUARE}},
        {6, {4, 4}, {4, 3}, {4, 3}, {4, 4}, {}},
        {61, {4, 6}, {4, 5}, {3, 5}, {5, 6}, {}},
    };
    // Set once for all fourteen launches, so the guide must still be allowed after it has been
    // played.
    allow(21);
    for (const auto& swap : swaps) {
        for (const bool withTheHand : {true, false}) {
            SCOPED_TRACE(testing::Message() << "stage " << swap.stage << (withTheHand ? "" : ", against the hand"));
            enterStage(swap.stage);
            closeDemonstration();
            ASSERT_EQ(running(), eGUIDE_KIND_21);
            const Rect lit = find(playtest::NodeQuery::picture("ui_tutorial_02.png")).worldBoundingBox();
            // The whole board is checked, so a rectangle that also lights a cell too many fails.
            for (const Cell cell : kAllCells) {
                const bool inside = cell.x >= swap.litLow.x && cell.x <= swap.litHigh.x && cell.y >= swap.litLow.y &&
                                    cell.y <= swap.litHigh.y;
                EXPECT_EQ(lit.contains(at(cell)), inside) << cell.x << "," << cell.y;
            }

            drag(at(withTheHand ? swap.from : swap.to), at(withTheHand ? swap.to : swap.from));
            const auto isMade = [](ENUM_SPECIAL_BLOCK_TYPE special) {
                return std::ranges::any_of(
                    kAllCells, [special](Cell cell) { return board().state()[cell].SpecialType == special; });
            };
            EXPECT_TRUE(waitUntil(
                [&] { return swap.makesOneOf.empty() || std::ranges::any_of(swap.makesOneOf, isMade); }, 1.5));
            EXPECT_TRUE(waitUntil([] { return board().getScore() > 0; }));
            EXPECT_EQ(board().getUserMoveCount(), 1);
            EXPECT_TRUE(board().getbIsPlayGame());
            EXPECT_EQ(running(), eGUIDE_KIND_NONE);
        }
    }
}

// Stage 1 lights 3,4 to 6,4, so the drag from 6,6 to 6,5 stays outside. It has to end the guide
// without counting as a move, while the back key before it must leave guide 21 running.
TEST_F(InLevelGuidesTest, AnyOtherTouchEndsTheGuidedSwapWithoutAMove) {
    allow(21);
    enterStage(1);
    closeDemonstration();
    EXPECT_EQ(dimming(), 130);
    const Size hole = find(playtest::NodeQuery::picture("ui_tutorial_02.png")).worldBoundingBox().size;
    EXPECT_NEAR(hole.width, 283.6f, 0.01f);
    EXPECT_NEAR(hole.height, 78.4f, 0.01f);
    pressBack();
    ASSERT_EQ(running(), eGUIDE_KIND_21);
    drag(at({6, 6}), at({6, 5}));
    expectPlayToGoOn();
    EXPECT_EQ(board().getUserMoveCount(), 0);
}

// The launch and the change to the puzzle are separate steps here, because guide 7 must already be
// running in the aquarium when the level cuts it short.
TEST_F(InLevelGuidesTest, AnIdleHintThatALevelCutsShortLeavesTheGuidedSwapItsHand) {
    allow(7);
    allow(21);
    launchWithClears(1);
    waitForGuide(7);
    changeToPuzzle();
    EXPECT_FALSE(showsNamed("SpeechBalloon"));
    closeDemonstration();
    EXPECT_EQ(running(), eGUIDE_KIND_21);
    EXPECT_TRUE(waitUntil([this] { return showsPicture("tutorial_icon_hand02.png"); }, 1));
}

TEST_F(InLevelGuidesTest, ABoosterBroughtToAGuidedSwapIsPlacedAfterIt) {
    allow(21);
    for (const bool swaps : {true, false}) {
        SCOPED_TRACE(swaps);
        enterStage(61);
        userData().SaveUserData_IsUsedStartItem(3, true);
        closeDemonstration();
        const auto rainbows = [] { return board().getBlockCount(BLOCK_TYPE_NONE, SPECIAL_BLOCK_TYPE_EQUAL); };
        EXPECT_EQ(rainbows(), 0);
        // Stage 61 lights 3,5 to 5,6, so the tap on 1,1 leaves the guide without a swap. The
        // booster's rainbow must arrive either way.
        swaps ? drag(at({4, 6}), at({4, 5})) : tap(at({1, 1}));
        EXPECT_TRUE(waitUntil([&] { return showsNamed("BackGroundPlay/*"); }, 20));
        EXPECT_TRUE(waitUntil([&] { return rainbows() > 0; }));
        expectPlayToGoOn();
    }
}

// No guide is allowed, so stage 1 shows its demonstration but no guided swap. Stage 9 has no popup
// to close; the seven seconds give an unwanted lesson time to show itself.
TEST_F(InLevelGuidesTest, AStageWhoseGuideIsRefusedStartsPlainly) {
    enterStage(1);
    closeDemonstration();
    expectPlayToGoOn();

    enterStage(9);
    wait(7);
    expectPlayToGoOn();
}

TEST_F(InLevelGuidesTest, EachItemIsTriedOnceForFreeAndThreeAreGiven) {
    // The lesson of item n is on stage 8 + n and starts with guide 4n. Item 2 has stage 10: guide
    // 9 waits for its button and guide 10 for the cell 4,4.
    for (const auto& [item, firstGuide] : {std::pair{1, 4}, {2, 8}, {3, 12}}) {
        SCOPED_TRACE(item);
        allow(firstGuide);
        enterStage(8 + item);
        waitForGuide(firstGuide + 1);
        wait(0.6);
        EXPECT_TRUE(showsPicture("play_item_free.png"));
        // item % 3 + 1 gives the button of another item: 2 for 1, 3 for 2 and 1 for 3.
        tap(*level::hud()->itemButton(item % 3 + 1));
        tap(at({4, 4}));
        ASSERT_EQ(running(), firstGuide + 1);

        tap(*level::hud()->itemButton(item));
        waitForGuide(firstGuide + 2);
        wait(1);
        EXPECT_EQ(find(playtest::NodeQuery::picture("ui_tutorial_02.png")).contentSize(), (Size{100, 100}));
        // The neighbouring cell and a point 25 units beside the centre of 4,4 must both be
        // refused. The count would be 3 if either had completed the lesson.
        tap(at({4, 3}));
        tap(at({4, 4}) + Vec2{25, 0});
        EXPECT_EQ(userData().itemCount(item), 0);

        tap(at({4, 4}));
        expectPlayToGoOn();
        EXPECT_EQ(userData().itemCount(item), 3);
        EXPECT_EQ(board().getUserMoveCount(), 0);
        EXPECT_FALSE(showsPicture("play_item_free.png"));
        EXPECT_EQ(level::hud()->itemButton(item)->globalZ(), 0.f);
        EXPECT_TRUE(level::hud()->itemButton(item)->isEnabled());
        EXPECT_TRUE(store().getBool("isDoneInGameItemTuto_" + std::to_string(item)));
    }
}

TEST_F(InLevelGuidesTest, ABoosterBroughtToAnItemsLessonIsPlacedAfterIt) {
    allow(4);
    enterStage(9);
    userData().SaveUserData_IsUsedStartItem(3, true);
    playtest::followArrow(*this);
    waitForGuide(6);
    wait(1);
    tap(at({4, 4}));
    EXPECT_TRUE(waitUntil([] { return board().getBlockCount(BLOCK_TYPE_NONE, SPECIAL_BLOCK_TYPE_EQUAL) > 0; }, 20));
    expectPlayToGoOn();
}

TEST_F(InLevelGuidesTest, NoFumblingStopsAnItemsLesson) {
    allow(12);
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Random whim(seed);
        // The round before completed the lesson, so its flag is cleared, with the game closed,
        // before the stage is opened again.
        if (isLaunched()) quit();
        store().setBool("isDoneInGameItemTuto_3", false);
        enterStage(11);
        const auto fumbleFor = [&](int touches) {
            // Stops once play has begun, so that random drags do not become moves in the stage.
            // The seed makes a failing round repeatable.
            for (int touch = 0; touch < touches && !board().getbIsPlayGame(); ++touch) {
                const int choice = whim.between(0, 5);
                if (choice == 0) pressBack();
                if (choice == 1) tap(*level::hud()->itemButton(whim.between(1, 3)));
                if (choice == 2) tap(*level::hud()->getBtn_InGame_Option());
                if (choice > 2)
                    drag({whim.real(0, 1280), whim.real(0, 720)}, {whim.real(0, 1280), whim.real(0, 720)}, 0.05);
                frames(whim.between(0, 20));
            }
        };
        ASSERT_TRUE(waitUntil([] { return running() == eGUIDE_KIND_12; }));
        fumbleFor(90);
        // The random touches may already have pressed the right button, so the arrow is followed
        // only if guide 13 is still waiting.
        if (running() == eGUIDE_KIND_13) playtest::followArrow(*this);
        wait(4);
        tap(at({4, 4}));
        EXPECT_TRUE(userData().isLessonDone(Feature::Item3));
        expectPlayToGoOn();
    }
}

TEST_F(InLevelGuidesTest, TheGaugeLessonFillsAllButTheLastBlockAndStartsTheStage) {
    allow(2);
    enterStage(13);
    waitForGuide(2);
    EXPECT_TRUE(showsText("Here comes*"));
    ASSERT_TRUE(waitUntil([] { return running() == eGUIDE_KIND_03; }, 1.6));
    wait(2);
    EXPECT_EQ(playtest::NodeQuery::picture("eff_block_hor_03.png").matches(scene()).size(), 10u);
    EXPECT_FALSE(board().getbIsPlayGame());

    expectPlayToGoOn();
    EXPECT_TRUE(showsHint(board()));
    EXPECT_EQ(board().getDeleteBlockCount(), 84);
    EXPECT_TRUE(userData().getisDoneGaugeTuto());
    const Button& gauge = *level::hud()->getGage_BubbleGunBack();
    EXPECT_TRUE(gauge.isShown() && gauge.isEnabled());
    EXPECT_EQ(gauge.globalZ(), 0.f);
}

TEST_F(InLevelGuidesTest, ALockedItemSwellsUnderTheFingerAndSaysWhenItOpens) {
    enterStage(10);
    wait(7);
    const Button& locked = *level::hud()->itemButton(3);
    // The touch is split into its two phases because the scale has to be read while the finger is
    // still down. After the release the button settles at 1.1, not at 1.
    touch(TouchPhase::Began, playtest::centreOf(locked));
    wait(0.2);
    EXPECT_FLOAT_EQ(locked.scale(), 1.2f);
    touch(TouchPhase::Ended, playtest::centreOf(locked));
    wait(0.3);
    EXPECT_FLOAT_EQ(locked.scale(), 1.1f);
    EXPECT_TRUE(showsText("Unlocks at*11"));
}

}  // namespace
}  // namespace shoalkin
