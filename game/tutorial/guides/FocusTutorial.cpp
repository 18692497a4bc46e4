/*
 * Runs the guided swap of certain stages from a table that is searched by the board's map index.
 * Starting dims the screen and, after a short delay, places the hand and the lit area; touches are
 * then compared with the table's drag until one fits, and the release hides the spotlight and lets
 * the board play on. The table row is looked up anew in each step, so that a board that has gone
 * or changed in between is noticed. The one thing remembered here is whether the swap may still be
 * made.
 */
#include "game/tutorial/guides/FocusTutorial.h"

#include "game/board/PuzzlePlay.h"
#include "game/core/services/RunState.h"
#include "game/tutorial/guides/GuideScene.h"
#include "game/tutorial/guides/Spotlight.h"

namespace shoalkin {
namespace {

constexpr float kShowDelay = 0.2f;
// A drag counts from within this distance of one cell to within it of the other.
constexpr float kReach = 70.f;
// In board units, a little less than half a cell and a little more than a cell; and in world units.
constexpr float kHalfStep = 36.5f;
constexpr float kLitCell = 76.f;
constexpr Size kLitMargin{10.f, 10.f};

struct Drag {
    Cell from;
    Cell to;

    constexpr Drag reversed() const { return {to, from}; }
};

struct FocusStage {
    int stage;
    Drag hand;
    Cell litAround;
    Vec2 halfStepsOff;
    Size litCells;
    // A drag that fits both ways counts as against the hand, not with it.
    bool triesReverseFirst = false;
    // The board is given the drag's cells the other way round.
    bool movesInReverse = false;
};

// An axis with an even count of lit cells needs half a step, since the middle of the lit area then
// falls between two cells; an odd count stays on the cell. Stage 1 lights 4 by 1 and so moves by
// {1, 0}, stage 3 lights 4 by 3 and does the same, and stage 2 lights 4 by 2 and moves by {1, 1}.
constexpr FocusStage kFocusStages[] = {
    {1, {{3, 4}, {4, 4}}, {4, 4}, {1, 0}, {4, 1}},
    {2, {{4, 5}, {4, 4}}, {4, 4}, {1, 1}, {4, 2}},
    {3, {{3, 6}, {4, 6}}, {4, 6}, {1, 0}, {4, 3}},
    {4, {{4, 6}, {4, 5}}, {4, 5}, {0, 1}, {5, 2}},
    {5, {{4, 6}, {3, 6}}, {3, 5}, {0, 1}, {3, 2}},
    {.stage = 6,
     .hand = {{4, 4}, {4, 3}},
     .litAround = {4, 3},
     .halfStepsOff = {0, 1},
     .litCells = {1, 2},
     .movesInReverse = true},
    {.stage = 61,
     .hand = {{4, 6}, {4, 5}},
     .litAround = {4, 5},
     .halfStepsOff = {0, 1},
     .litCells = {3, 2},
     .triesReverseFirst = true},
};

PuzzlePlay* board() {
    return runState().getPuzzlePlay();
}

const FocusStage* currentStage() {
    for (const FocusStage& focus : kFocusStages) {
        if (board() && focus.stage == board()->getMapIndex()) return &focus;
    }
    return nullptr;
}

// Needs a board. Its callers have a row from currentStage first, which is null without one.
Vec2 centreOf(Cell cell) {
    return board()->getWorldPos_at_MapXY(cell.x, cell.y);
}

// Just the two ends count, each nearer than 70; the way between them is free.
bool runsAlong(const Touch& touch, Drag drag) {
    return touch.startLocation.distanceTo(centreOf(drag.from)) < kReach &&
           touch.location.distanceTo(centreOf(drag.to)) < kReach;
}

}  // namespace

bool FocusTutorial::isFocusTutorial() {
    return currentStage() != nullptr;
}

// The guide already runs during the delay before the spotlight, so the index alone is not enough.
bool FocusTutorial::isShown() const {
    return spotlight_.isShown() && scene_.guideIndex == eGUIDE_KIND_21;
}

void FocusTutorial::start() {
    if (!runState().fnIsPuzzleGame() || !isFocusTutorial()) return;
    scene_.begin(eGUIDE_KIND_21);
    scene_.dim();
    scene_.later(kShowDelay, [this] { setting_tutorial(); });
    scene_.arriveAfter(kShowDelay);
}

void FocusTutorial::setting_tutorial() {
    const FocusStage* focus = currentStage();
    if (!focus) return;
    swapArmed_ = true;
    const float scale = board()->scale();
    spotlight_.Tutorial_MoveHand(centreOf(focus->hand.from), centreOf(focus->hand.to));
    // At scale 1, stage 1 is centred 36.5 to the right of its cell and lights 4 * 76 + 10 by 76 +
    // 10, which is 314 by 86. The margin does not grow with the board.
    spotlight_.Setting_Clipper(centreOf(focus->litAround) + focus->halfStepsOff * (kHalfStep * scale),
                               focus->litCells * (kLitCell * scale) + kLitMargin);
}

void FocusTutorial::follow(const Touch& touch) {
    const FocusStage* focus = currentStage();
    if (!focus || !swapArmed_) return;
    // Neighbouring cells are closer together than twice the reach, so a touch between them can fit
    // both ways, and the order of trying decides.
    const Drag first = focus->triesReverseFirst ? focus->hand.reversed() : focus->hand;
    for (const Drag drag : {first, first.reversed()}) {
        if (!runsAlong(touch, drag)) continue;
        // Disarmed before the move, so that further touches of the same drag do not make it twice.
        swapArmed_ = false;
        // In stage 6 a drag along the hand, from {4, 4} to {4, 3}, reaches the board as {4, 3} to
        // {4, 4}.
        const Drag move = focus->movesInReverse ? drag.reversed() : drag;
        return board()->Tutorial_MoveBlock(move.from.x, move.from.y, move.to.x, move.to.y);
    }
}

void FocusTutorial::release() {
    scene_.guideIndex = eGUIDE_KIND_NONE;
    spotlight_.hide();
    // Reached whether or not a drag was made, so letting go without a swap starts play too.
    if (board()) board()->playOnAfterGuidedSwap();
}

}  // namespace shoalkin
