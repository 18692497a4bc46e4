/*
 * Runs the demonstration board by passing the base board's hooks to a set of cooperating parts. A
 * map is first chosen with Start_SelectStage, which loads it but builds nothing; Remake_Game then
 * builds the area and opens play. Scripted moves enter through the Tutorial_ methods, and the fall
 * advances on the tick that initPuzzle schedules. When a turn settles, endOfTurn waits for another
 * move, starts the ending or replays the map. Drawing is clipped to a rectangle measured from the
 * cells of the last build.
 */
#include "game/tutorial/demo_board/PuzzlePlaytuto.h"

#include "engine/assets/TextureCache.h"
#include "engine/render/DrawList.h"
#include "game/board/BoardBuilder.h"
#include "game/board/FallController.h"
#include "game/board/SwapController.h"
#include "game/board/rules/MissileInfo.h"
#include "game/board/specials/LineBlast.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/tutorial/demo_board/DemoBlasts.h"
#include "game/tutorial/demo_board/DemoCombinations.h"
#include "game/tutorial/demo_board/DemoDealer.h"
#include "game/tutorial/demo_board/DemoEffects.h"
#include "game/tutorial/demo_board/DemoEnding.h"
#include "game/tutorial/demo_board/DemoFish.h"
#include "game/tutorial/demo_board/DemoHand.h"
#include "game/tutorial/demo_board/DemoHost.h"
#include "game/tutorial/demo_board/DemoMatches.h"
#include "game/tutorial/demo_board/DemoObjects.h"
#include "game/tutorial/demo_board/DemoTargets.h"
#include "game/tutorial/demo_board/DemoTraits.h"

namespace shoalkin {
namespace {

// Compared for equality, so the warning sound belongs to exactly 5 moves left, not to 4 or fewer.
constexpr int kFewMoves = 5;
// How far the frame's outermost band reaches past a cell, on a cell 75 high.
constexpr float kFrameReach = 10.5f;

}  // namespace

// Holds the parts and the context through which they reach one another. The board and the host are
// borrowed and must outlive it.
struct PuzzlePlaytuto::Parts {
    Parts(BoardContext& boardContext, DemoHost& demoHost) : shared(boardContext), host(demoHost) {}

    BoardContext& shared;
    DemoHost& host;
    // Binds references to members declared further down, which do not exist yet. That is allowed
    // as long as no part's constructor uses another part. The context has to stay above the parts,
    // since each of them is built from it and destroyed before it.
    DemoContext context{shared, host, blasts, combinations, dealer, ending, fish, hand, matches, objects};

    DemoBlasts blasts{context};
    DemoCombinations combinations{context};
    DemoDealer dealer{context};
    DemoEnding ending{context};
    DemoFish fish{context};
    DemoHand hand{context};
    DemoMatches matches{context};
    DemoObjects objects{context};
};

// The cast holds because the host handed to the base is created here as a DemoHost. The parts come
// after the base, whose context and host they refer to, and are destroyed before it.
PuzzlePlaytuto::PuzzlePlaytuto()
    : PuzzleBoard(kDemoTraits, std::make_unique<DemoHost>()),
      parts_(std::make_unique<Parts>(context(), static_cast<DemoHost&>(host()))) {
    parts_->host.showFlightsOn(*this);
    setIsCanBreakMagicHat(true);
}

// Defined here because Parts is incomplete in the header, and unique_ptr needs the full type to
// delete it.
PuzzlePlaytuto::~PuzzlePlaytuto() = default;

void PuzzlePlaytuto::initPuzzle() {
    // Until a script selects a map, the index is that of the level's first uncleared one.
    setMapIndex(parts_->host.firstUnclearedMap());
    schedule("tick_for_moving", [this](float seconds) { context().fall.tick_for_moving(seconds); });
}

void PuzzlePlaytuto::Start_SelectStage(int map) {
    if (map < 1) return;
    setMapIndex(map);
    // The old board is cleared before the new map is loaded.
    ClearMap();
    state().resetForStage();
    parts_->host.loadMap(map);
}

// After an area change the cells still hold their faded blocks, which the build would pass over.
void PuzzlePlaytuto::Remake_Game() {
    ClearMap();
    state().resetForStage();
    context().builder.buildArea(Entrance::PopIn);
    // Must follow buildArea, because it measures the cells that the build has put on the board.
    framePicture();
    // Set again for each run, since both a hit beside a hat and the search for its landing places
    // depend on it.
    setIsCanBreakMagicHat(true);
    setbIsPlayGame(true);
}

// The frame's tiles are stretched across like the cells, so the band is as well.
void PuzzlePlaytuto::framePicture() {
    std::optional<Rect> centres;
    for (Cell cell : kAllCells) {
        if (!state().onBoard(cell)) continue;
        const Vec2 at = state().CellPos[cell];
        // The first cell gives an empty rectangle at its centre, and later ones stretch it.
        centres = centres ? centres->including(at) : Rect{at, {}};
    }
    // A build without cells keeps the previous rectangle.
    if (!centres) return;
    const Vec2 pitch = kDemoTraits.layout.cellPitch;
    // With a pitch of 76 by 75 this is 38 + 10.64 across and 37.5 + 10.5 = 48 up. A single cell at
    // (0, 0) gives a picture of about 97.28 by 96.
    const Vec2 reach = pitch / 2 + Vec2{kFrameReach * pitch.x / pitch.y, kFrameReach};
    picture_ = Rect{centres->origin - reach, centres->size + Size{2 * reach.x, 2 * reach.y}};
}

void PuzzlePlaytuto::drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) {
    if (!picture_) return PuzzleBoard::drawWithChildren(list, toWorld, tint);
    // The scissor is worked out in world space on each draw, so it follows the board when it moves
    // or scales. The push needs its matching pop below, or later drawing would be clipped too.
    list.pushScissor(toWorld.bounds(*picture_));
    PuzzleBoard::drawWithChildren(list, toWorld, tint);
    list.popClip();
}

void PuzzlePlaytuto::showHandOn(Node& layer) {
    parts_->hand.showOn(layer);
}

void PuzzlePlaytuto::ClearMap() {
    for (const BlockType& block : state().BlockGrid) {
        // Stopped while the grid still holds the sprites, before the base class clears it.
        if (block.BlockSprite) block.BlockSprite->stopAllActions();
    }
    PuzzleBoard::ClearMap();
    // Comes last, so that textures the cleared blocks were using can go as well.
    textureCache().dropUnused();
}

void PuzzlePlaytuto::dropPendingSteps() {
    context().timeline.beginStage();
}

void PuzzlePlaytuto::Tutorial_MoveBlock(int x1, int y1, int x2, int y2) {
    context().swaps.Action_BlockChange({x1, y1}, {x2, y2});
}

void PuzzlePlaytuto::Tutorial_Touched(int x, int y) {
    // A covered block ignores the touch.
    if (!state()[{x, y}].covered()) context().firing.SpecialBlock_Crash({x, y});
}

void PuzzlePlaytuto::Tutorial_MoveHand(int x1, int y1, int x2, int y2) {
    parts_->hand.drag({x1, y1}, {x2, y2});
}

void PuzzlePlaytuto::Tutorial_TouchHand(int x, int y) {
    parts_->hand.press({x, y});
}

std::vector<Cell> PuzzlePlaytuto::FindBlockPos_at_MissionType(int type) const {
    return demoCellsFor(state(), type, area());
}

void PuzzlePlaytuto::CreateMapBlock(Entrance entrance) {
    // Only a pop-in entrance gets the animated deal; any other entrance is dealt by the plain one.
    if (entrance == Entrance::PopIn) return parts_->dealer.CreateMapBlock_ActionPlay();
    parts_->dealer.CreateMapBlock();
}

int PuzzlePlaytuto::spawnValue(const Spawner& /*spawner*/) {
    // The spawner's own settings are ignored: new blocks take a random value from the board's
    // colour range.
    return rng().between(1, getBlockColorCount());
}

void PuzzlePlaytuto::followSwap(Cell from, Cell to) {
    parts_->combinations.followSwap(from, to);
}

bool PuzzlePlaytuto::fireSwapped(Cell cell) {
    return context().firing.SpecialBlock_Crash(cell);
}

bool PuzzlePlaytuto::commitShape(const MatchShape& shape) {
    return parts_->matches.commitShape(shape);
}

bool PuzzlePlaytuto::removeMarked(Cell cell) {
    return parts_->matches.removeMarked(cell);
}

bool PuzzlePlaytuto::hitKind(Cell cell, float delay) {
    return parts_->objects.hitKind(cell, delay);
}

void PuzzlePlaytuto::sweepCell(Cell cell, Cell step) {
    parts_->blasts.sweepCell(cell, step);
}

void PuzzlePlaytuto::Create_Eff_Stripe(Cell cell, LineAxis axis, float delay, StripeBlock /*block*/) {
    lineStreak(*this, state().CellPos[cell], axis, delay);
    context().lines.playLaunchSound(delay);
}

void PuzzlePlaytuto::Create_Eff_Stripe_WB(Cell cell, LineAxis axis, float delay) {
    wideLineBubbles(*this, state().CellPos[cell], axis, delay);
}

void PuzzlePlaytuto::popBalloon(Cell cell, float /*delay*/) {
    parts_->blasts.releaseBalloon(cell);
}

void PuzzlePlaytuto::fireRainbow(Cell cell) {
    // A pending restart is cancelled and the fall is switched off before the blast begins, so
    // blocks do not start falling in the middle of it.
    context().timeline.cancelRestart();
    Switch_Tick_Moving(false);
    parts_->blasts.EqualBlock_Crash(cell);
}

void PuzzlePlaytuto::FiveMatchBlock_Action(ENUM_BLOCK_TYPE colour, Vec2 origin) {
    parts_->blasts.FiveMatchBlock_Action(colour, origin);
}

void PuzzlePlaytuto::fireFish(Cell cell, float delay) {
    parts_->fish.fireFish(cell, delay);
}

void PuzzlePlaytuto::Serch_CrashBlock_for_Fish(const MissileLaunch& launch) {
    // Of the launch, only the starting point and the delay are passed on; the fish part looks for
    // the target itself.
    parts_->fish.Serch_CrashBlock_for_Fish(launch.from, launch.delay);
}

void PuzzlePlaytuto::CreateEffect_IceCrash(Vec2 at, int hitPointsLeft, ENUM_OBJECT_ICE /*kind*/) {
    throwIceShards(*this, at, hitPointsLeft);
}

void PuzzlePlaytuto::onIceBroken() {
    parts_->objects.onIceBroken();
}

void PuzzlePlaytuto::onPinwheelWing(Cell cell, bool complete) {
    parts_->objects.onPinwheelWing(cell, complete);
}

// A map of several areas plays its first one again.
void PuzzlePlaytuto::endOfTurn() {
    if (!is_EndGame_Check()) return awaitNextMove();
    // With one area and index 0, 1 <= 1 leads to the ending. With two areas, 2 <= 1 fails at index
    // 0 and the map is replayed. A missing header also ends the demonstration.
    if (!header() || header()->Area_Total <= getMapSubIndex() + 1) return parts_->ending.advance();
    // The extra 0.1 seconds lets the area change finish before Remake_Game clears the board.
    const float seconds = context().builder.SubMap_ChangeAction() + 0.1f;
    context().timeline.after(
        seconds, [this] { Remake_Game(); }, board_tag::kAreaChange);
}

// A board without a move is left as it lies.
void PuzzlePlaytuto::awaitNextMove() {
    // Any of these three leaves the block score untouched; otherwise it returns to its base value
    // for the next move.
    if (getMoveCount() <= 0 || getIsStatueAction() || !findRunMove(state(), kDemoTraits.match.moves)) return;
    if (getMoveCount() == kFewMoves) playSound("sound/EFF_not_enough_move");
    state().BlockScore = kBaseBlockScore;
}

bool PuzzlePlaytuto::is_EndGame_Check() const {
    if (getIsStatueAction()) return false;
    // Without a header the loop does not run, and the check returns true.
    for (int slot = 0; header() && slot < kMissionSlots; ++slot) {
        if (!isDemoTargetMet(state(), header()->typeAt(slot), header()->countAt(slot))) return false;
    }
    return true;
}

}  // namespace shoalkin
