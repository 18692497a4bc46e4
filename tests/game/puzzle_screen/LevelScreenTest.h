// The whole game around a stage and two tables of the test's own.
#pragma once

#include <string>

#include "game/board/PuzzlePlay.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "tests/support/ReturningPlayerTest.h"
#include "tools/playtest/bots/BoardMoves.h"
#include "tools/playtest/bots/DrawnStage.h"
#include "tools/playtest/bots/Invariants.h"

namespace shoalkin {

// Base for tests that play a real level. The constructor replaces the tables and the stage before
// the launch, and a test may do so again until it enters the aquarium. The helpers build on each
// other: enterLevel opens the start popup, presses Play and returns with the board at rest.
class LevelScreenTest : public ReturningPlayerTest {
protected:
    // Past every lesson, and neither hard nor opened by a demonstration.
    static constexpr int kStage = 25;
    static constexpr int kMoves = 20;

    LevelScreenTest() {
        // The last lesson is at level 23, which is why stage 25 is past them all.
        assets().substitute("data/TutoLevelData.csv",
                            "Type,Level\r\n0,13\r\n1,9\r\n2,10\r\n3,11\r\n4,14\r\n5,17\r\n6,19\r\n7,23\r\n");
        useReplayRows("1,20,0@0@0\r\n2,30,0@1@0\r\n3,40,0@1@1\r\n");
        useStage(kStage);
        store().setBool("isDonePresentTuto", true);
        store().setInt("LastTimeToMinusHeart", static_cast<int>(clock().seconds()));
    }

    // A test also fails when the game asked for an asset that was not there.
    void TearDown() override { EXPECT_THAT(missingAssets(), testing::IsEmpty()); }

    // These two come before the launch.
    void useReplayRows(const std::string& rows) {
        assets().substitute("data/RePlayGameData.csv", "losecount,jewelry,items\r\n" + rows);
    }
    // Writes a stage of nine rows. The caller may give the target and the top row, and the other
    // eight are plain.
    void useStage(int number, const std::string& targets = "target colour1 900",
                  const std::string& topRow = ". . . . . . . . .") {
        std::string text = "moves " + std::to_string(kMoves) + "\ncolours 5\nstars 100 200 300\n" + targets +
                           "\nblocks\n" + topRow + "\n";
        for (int row = 1; row < 9; ++row) text += ". . . . . . . . .\n";
        playtest::substituteStage(*this, number, text);
        // All earlier stages count as cleared, which makes this one the next to play.
        setClears(number - 1);
    }

    void enterAquarium() {
        launchToAquarium();
        wait(1);
    }

    void openStartPopup() {
        enterAquarium();
        popups().fnGamePopupStartInfo();
        wait(1);
    }

    void enterLevel() {
        openStartPopup();
        // With an ad button on show, the first Play belongs to it and is skipped.
        press("Play", withAdButton() ? 1 : 0);
        waitForPlay();
    }

    void waitForPlay() {
        // The board is tested first because it does not exist until the level screen does.
        ASSERT_TRUE(
            waitUntil([] { return level::board() && board().getbIsPlayGame() && !popups().fnPopupOpenCheck(); }, 20));
        settle();
    }

    void settle() { ASSERT_TRUE(playtest::waitForQuiet(*this, board())); }

    // Takes the first legal move and does not wait for its effects, so callers settle or wait for
    // a popup. With no legal move, at() throws.
    void makeMove() { playtest::perform(*this, board(), playtest::legalMoves(board().state()).at(0)); }

    void runOutOfMoves() {
        // The move that follows is the last of the 20 and the target is still open, so the fail
        // popup opens.
        board().setUserMoveCount(kMoves - 1);
        makeMove();
        waitForPopup(ePOPUP_NUMBER_FAIL);
    }

    // Returns once it has bounced in.
    void waitForPopup(ePOPUP_NUMBER number) {
        // Throws, so the test ends here and does not go on without its popup.
        if (!waitUntil([number] { return top() == number; }, 60))
            throw playtest::Failure("popup " + std::to_string(number) + " does not open");
        wait(0.6);
    }

    // Taps a caption on the top popup, where the ad button comes before its plain twin, and lets the popups settle.
    void press(std::string_view caption, int skipped = 0) {
        tap(find(playtest::NodeQuery::text(caption), skipped));
        wait(0.6);
    }
    void pressPicture(std::string_view picture) {
        tapPicture(picture);
        wait(0.6);
    }
    void closeShop() {
        // Closes the shop by its number, without needing its exit button on the screen.
        popups().fnClosePopup(ePOPUP_NUMBER_IN_APP_SHOP);
        wait(0.6);
    }
    void takeHundredJewels() {
        ASSERT_EQ(top(), ePOPUP_NUMBER_IN_APP_SHOP);
        // Lets the shop arrive before the tap. The longer wait afterwards is for the goods to fly.
        wait(0.5);
        tap(find(playtest::NodeQuery::name("product-5")));
        wait(4);
    }
    bool withAdButton() const { return showsPicture("ad_btn.png"); }

    // Both this and the HUD exist only while a level is on, so neither may be used before entering
    // one.
    static PuzzlePlay& board() { return *level::board(); }
    static GamePlayUI& hud() { return *level::hud(); }
    static ePOPUP_NUMBER top() { return popups().fnGetTopPopupKind(); }
    // Reads the saved value and not the one in memory, so it also shows that a change was stored.
    int storedJewels() { return store().getInt("JewelryCount"); }
    static int hearts() { return userData().getHeartCnt(); }
};

}  // namespace shoalkin
