// A board with every element on it, and a frame from the middle of each blast, combination, item and obstacle's end.
#include "game/board/BlockRemover.h"
#include "game/board/BoardBuilder.h"
#include "game/board/PuzzlePlay.h"
#include "game/board/specials/Infection.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "tools/playtest/bots/BoardMoves.h"
#include "tools/playtest/bots/DrawnStage.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

// It teaches nothing, and has all the items and the gauge.
constexpr int kStage = 24;
constexpr Cell kMiddle{4, 4};
// The cell one column to the right of kMiddle, in the same row; stageAround writes its second word
// there.
constexpr Cell kBeside{5, 4};

// Nine words to a row and nine rows to a layer. A big block such as saf, ovn or cak is written in
// the lower left of its four cells, and the other three hold "_".
constexpr const char* kElements = R"(
target colour6 20
target pinwheel
target cookie 10
blocks
_   _   _   _   _   _   _   _   hat
saf _   ovn _   dnt _   pnk _   mbx
_   _   c1  c2  c3  vas pig $   snk
cak _   s1  s2  s3  s4  inf pin o
hat d1  d2  d3  b1  b2  b3  b4  key
!1  =2  *3  f4  @   1   2   3   key
1   2   3   4   5   6   1   1   2
3   4   5   1   2   3   4   5   1
1   2   3   4   5   1   2   3   4
bottom
.  .  .  .  .  .  .  .   .
.  .  .  .  .  .  .  .   .
.  .  .  .  .  .  .  .   .
.  .  .  .  .  .  .  .   .
.  .  .  .  .  .  .  .   .
.  .  .  .  .  .  .  .   .
i1 i2 i3 w1 w2 w3 .  .   .
h1 h2 .  h1 .  .  .  inf cln
h1 .  .  .  h2 .  .  inf cln
top
.   . . .   . .   .  .  .
.   . . .   . .   .  .  .
.   . . .   . .   .  .  .
.   . . .   . .   .  .  .
.   . . .   . .   .  .  x1
.   . . .   . web x2 x3 x4
.   . . .   . .   .  .  .
.   . . .   . .   .  .  .
2x2 . . 2x2 . .   .  .  .
)";

// Needs a puzzle in the run state, since the pointer is dereferenced as it comes. The stagings
// here call it after enter() has reached the level.
PuzzlePlay& board() {
    return *runState().getPuzzlePlay();
}

// Random blocks all round, and the words from the middle cell on. A big block takes the row above as well.
std::string stageAround(const std::string& middle, const std::string& beside, const std::string& target) {
    const std::string row = ". . . . . . . . .\n";
    // "_" beside the middle word marks a big block, which also needs columns 4 and 5 of the row
    // above left empty. With any other word that row stays random.
    const std::string above = beside == "_" ? ". . . . _ _ . . .\n" : row;
    // Three random rows and the row above come first, so the middle row has index 4 of nine and
    // its fifth word falls on kMiddle. The text ends with a finished line, so callers can append
    // another target or a layer.
    return "target " + target + "\nblocks\n" + row + row + row + above + ". . . . " + middle + " " + beside +
           " . . .\n" + row + row + row + row;
}

// Puts the stage text in place of kStage before enterLevel launches the game. The moves, colours
// and stars are added here, so the text passed in starts at its targets.
void enter(Scenario& game, const std::string& stage) {
    substituteStage(game, kStage, "moves 25\ncolours 5\nstars 1000 5000 9000\n" + stage);
    enterLevel(game, kStage);
    game.wait(1.5);
    popups().fnPopupDestroy();
    // Lets the word that starts the stage fade.
    game.wait(1.5);
}

// Enters the stage and runs CreateAction2_End before the staging acts on the board. startItems
// calls enter() and CreateAction2_End itself, because it has user data to set between the two.
void play(Scenario& game, const std::string& stage) {
    enter(game, stage);
    board().CreateAction2_End();
    game.wait(0.5);
}

// A move that starts and ends on kMiddle stands for a tap. The staging captures by value because
// it is kept in kShots and runs long after this call has returned.
Shot::Staging tapped(std::string special) {
    return [=](Scenario& game) {
        play(game, stageAround(special, ".", "colour1 90"));
        perform(game, board(), {kMiddle, kMiddle});
    };
}

// The moved block starts on kBeside and is dragged left onto the other. For swapped("f1", "=2")
// the board holds =2 at column 4 and f1 at column 5, and f1 makes the move.
Shot::Staging swapped(std::string moved, std::string other) {
    return [=](Scenario& game) {
        play(game, stageAround(other, moved, "colour1 90"));
        perform(game, board(), {kBeside, kMiddle});
    };
}

Shot::Staging item(int number) {
    return [=](Scenario& game) {
        play(game, stageAround("2", ".", "colour1 90"));
        // The item has to be selected before the tap, so that the tap on the plain block uses it.
        board().Use_Item_Mode_Change(number);
        perform(game, board(), {kMiddle, kMiddle});
    };
}

// Hits the object on kMiddle a number of times. The pause comes before each hit but the first, so
// 5 hits take 4 pauses, 2.4 seconds, and the shot's settle time counts from the last hit. Changing
// the number of hits therefore leaves the settle time valid.
Shot::Staging struck(std::string object, std::string beside, std::string target, int hits) {
    return [=](Scenario& game) {
        play(game, stageAround(object, beside, target) + "target colour1 90\n");
        for (int hit = 0; hit < hits; ++hit) {
            if (hit > 0) game.wait(0.6);
            board().context().remover.Delete_Block_Action(kMiddle);
        }
    };
}

Shot::Staging startItems(int presents, bool boosters) {
    return [=](Scenario& game) {
        enter(game, stageAround(".", ".", "colour1 90"));
        // The presents and boosters are written before CreateAction2_End, the call that play()
        // would already have made.
        userData().setPresentStack(presents);
        for (int booster : {1, 2, 3}) userData().SaveUserData_IsUsedStartItem(booster, boosters);
        board().CreateAction2_End();
    };
}

void showElements(Scenario& game) {
    play(game, kElements);
    board().context().builder.rebuildBlocks();
}

void blastElements(Scenario& game) {
    showElements(game);
    game.wait(1);
    // The cells are crashed in one go with no wait between them, so the short settle time catches
    // the blasts together.
    for (Cell cell : kAllCells) board().context().remover.CrashBlock_at_Point(cell);
}

void sendBoat(Scenario& game) {
    play(game, stageAround("s1", ".", "stone") + "target colour1 90\n");
    board().Serch_CrashBlock_for_BubbleGun();
}

// A layer of a stage source with one word, on the middle cell.
std::string layerWith(const std::string& name, const std::string& middle) {
    // Four rows, the middle row and four more make nine, with the word fifth in its row, so it
    // lies on the same cell as the middle word of stageAround.
    const std::string row = ". . . . . . . . .\n";
    const std::string half = row + row + row + row;
    return name + "\n" + half + ". . . . " + middle + " . . . .\n" + half;
}

// Removes the block over the statue, then waits for the statue's own action to begin. The settle
// time thus counts from that moment and not from the removal, and a statue that never starts fails
// the shot instead of giving a wrong picture.
void uncoverStatue(Scenario& game) {
    play(game, stageAround(".", ".", "statue2x2") + layerWith("bottom", "h1") + layerWith("top", "2x2"));
    board().context().remover.Delete_Block_Action(kMiddle);
    board().BlockMove_EmptyPos();
    if (!game.waitUntil([] { return board().getIsStatueAction(); })) throw Failure("the statue stays covered");
}

// Starts with an infection as a block on kBeside and another in the bottom layer under kMiddle.
// Both kinds are then spread three times without a wait, so the picture shows the spreads
// together.
void spreadInfections(Scenario& game) {
    play(game, stageAround(".", "inf", "colour1 90") + layerWith("bottom", "inf"));
    for (int turn = 0; turn < 3; ++turn) {
        board().context().infection.Create_Ice_Infection_Object();
        board().context().infection.Create_Stone_Infection_Object();
    }
}

void popBalloon(Scenario& game) {
    play(game, stageAround(".", ".", "balloon 9"));
    // The balloon replaces the random block on kMiddle here, as the stage text only names it as a
    // target. The crash must follow, since it acts on whatever the cell holds.
    board().context().builder.MakeBlockSprite(kMiddle, BLOCK_TYPE_BALLOON);
    board().context().remover.CrashBlock_at_Point(kMiddle);
}

// The last number picks the frame: seconds from the end of the staging to the screenshot, or 1
// where it is left out. One staging can serve several frames, as popBalloon does at 0.65 and 1.05.
// A change to an animation's timing, or to the waits inside a staging, means choosing these
// numbers again.
const Shots kShots{
    {"specials-elements", showElements},
    {"specials-elements-hit", blastElements, 0.2},

    {"specials-row", tapped("=1"), 0.38},
    {"specials-column", tapped("!1"), 0.45},
    {"specials-bomb", tapped("*1"), 0.65},
    {"specials-rainbow", tapped("@"), 0.9},
    {"specials-fish", tapped("f1"), 0.9},
    {"specials-boat", sendBoat, 0.8},

    {"specials-pair-lines", swapped("=1", "!2"), 1.05},
    {"specials-pair-line-bomb", swapped("=1", "*2"), 2},
    {"specials-pair-bombs", swapped("*1", "*2"), 1},
    {"specials-pair-fish", swapped("f1", "f2"), 1.6},
    {"specials-pair-fish-row", swapped("f1", "=2"), 1.2},
    {"specials-pair-fish-column", swapped("f1", "!2"), 2.95},
    {"specials-pair-fish-bomb", swapped("f1", "*2"), 2.6},
    {"specials-pair-rainbow-plain", swapped("@", "2"), 1.2},
    {"specials-pair-rainbow-line", swapped("@", "=2"), 2.6},
    {"specials-pair-rainbow-bomb", swapped("@", "*2"), 4.2},
    {"specials-pair-rainbow-fish", swapped("@", "f2"), 5},
    {"specials-pair-rainbows", swapped("@", "@"), 3},

    {"specials-item-hammer", item(1), 1.55},
    {"specials-item-cross", item(2), 1.55},
    {"specials-item-wand", item(3), 2.6},
    {"specials-start-boosters", startItems(0, true), 0.8},
    {"specials-start-gift", startItems(3, false), 1},

    {"specials-end-strongbox", struck("saf", "_", "strongbox", 5), 0.15},
    {"specials-end-cookie-oven", struck("ovn", "_", "cookie 10", 11), 0.2},
    {"specials-end-doughnut-oven", struck("dnt", "_", "drop1 3", 5), 0.5},
    {"specials-end-pink-box", struck("pnk", "_", "weeds", 5), 0.25},
    {"specials-cake-half-eaten", struck("cak", "_", "cake 8", 4)},
    {"specials-end-cake", struck("cak", "_", "cake 8", 8), 1.9},
    {"specials-end-hat", struck("hat", ".", "colour6 10", 3), 0.7},
    {"specials-end-pinwheel", struck("pin", ".", "pinwheel", 5), 0.8},
    {"specials-end-butterfly", struck("b1", ".", "butterfly", 1), 0.7},
    {"specials-balloon-swells", popBalloon, 0.65},
    {"specials-end-balloon", popBalloon, 1.05},
    {"specials-end-statue", uncoverStatue, 0.6},
    {"specials-infection-spreads", spreadInfections, 0.25},
};

}  // namespace
}  // namespace playtest
