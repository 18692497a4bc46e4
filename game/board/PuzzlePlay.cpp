/*
 * Runs the board of a stage by passing calls from the screen and hooks from the shared parts on to
 * the parts that only a stage has. `initPuzzle` must come first, since it sets the layer that
 * `blockParent` hands out and starts the ticks. From then on one tick drives the fall and another
 * the missiles, while `update` serves the hints. The code kept here fits the board to the window,
 * filters touches and decides a few small rules, such as presets for new blocks and coins for
 * specials.
 */
#include "game/board/PuzzlePlay.h"

#include <cmath>

#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "game/board/FallController.h"
#include "game/board/MissionCollector.h"
#include "game/board/SwapController.h"
#include "game/board/fx/BoardEffects.h"
#include "game/board/play/PlayParts.h"
#include "game/board/rules/SpawnPicker.h"

namespace shoalkin {
namespace {

// How far the board must shrink to fit what a window of another shape leaves of the design rectangle.
float fitFactor(Size visible, Size design) {
    // These are the whole units by which the window falls short of the design size; a negative
    // value means there is room to spare.
    const float croppedWidth = std::trunc(design.width - visible.width);
    const float croppedHeight = std::trunc(design.height - visible.height);
    if (croppedWidth >= 31.f && croppedWidth > croppedHeight) {
        const float factor = visible.width / design.width;
        // With a design width of 720, a window of 600 gives 0.83 and shrinks the board, while 660
        // gives 0.92 and leaves it at full size.
        if (factor >= 0.9f) return 1.f;
        logInfo(" ChageView  Scale = %f, width VisibleSize x = %f, OrderSize x = %f", factor, visible.width,
                design.width);
        return factor;
    }
    // Height has no such 0.9 limit: 1216 of 1280 is short by 64 and gives 0.95. When both sides
    // fall short by the same amount, neither case applies and the scale stays 1.
    if (croppedHeight < 51.f || croppedHeight <= croppedWidth) return 1.f;
    const float factor = visible.height / design.height;
    logInfo(" ChageView  Scale = %f, height VisibleSize y = %f, OrderSize y = %f", factor, visible.height,
            design.height);
    return factor;
}

}  // namespace

// The base takes over the host, so it is fetched back through `host()`. The cast holds because the
// pointer passed in was already a `PlayHost`.
PuzzlePlay::PuzzlePlay(std::unique_ptr<PlayHost> playHost)
    : PuzzleBoard(kStageTraits, std::move(playHost)),
      parts_(std::make_unique<PlayParts>(context(), static_cast<PlayHost&>(host()))) {}

PuzzlePlay::~PuzzlePlay() = default;

PlayContext& PuzzlePlay::playContext() {
    return parts_->context;
}

void PuzzlePlay::initPuzzle() {
    if (!childByTag(kBlockLayerTag)) addChild(make<Node>(), 1, kBlockLayerTag);
    // Looked up again so that a layer added by the screen and one made here are treated alike.
    // `blockParent` dereferences this without a check.
    blockLayer_ = childByTag(kBlockLayerTag);
    fitToScreen();
    setMapIndex(parts_->host.firstUnclearedMap());
    parts_->quickFinish.addSkipLabel();

    setKeypadEnabled(true);
    scheduleUpdate();
    schedule("tick_for_moving", [this](float seconds) {
        // The warning comes before the fall, so it sees the board as the previous tick left it.
        parts_->turnEnd.warnOfFewMoves();
        context().fall.tick_for_moving(seconds);
    });
    schedule("tick_for_Fish_Missile", [this](float seconds) { parts_->missiles.tick_for_Fish_Missile(seconds); });
}

void PuzzlePlay::fitToScreen() {
    const Rect visible = view().visibleRect();
    const Size design = view().designSize();
    logInfo(" ChageView VisibleSize x = %f, y = %f, OrderSize x = %f, y = %f", visible.size.width, visible.size.height,
            design.width, design.height);
    const float factor = fitFactor(visible.size, design);
    logInfo(" ChageView  Scale = %f", factor);
    logInfo(" ChageView  Origin = %f, %f", visible.origin.x, visible.origin.y);
    setScale(kBoardScale * factor);
    // A window 1280 high puts the board in the middle; one of 1152 adds 10 to y, and a taller one
    // than 1280 takes some away.
    setPosition(visible.centre() + Vec2{0.f, (1.f - visible.size.height / 1280.f) * 100.f});
}

void PuzzlePlay::StartGame() {
    Start_SelectStage(parts_->host.nextStage());
}

void PuzzlePlay::Start_SelectStage(int stage) {
    parts_->intro.Start_SelectStage(stage);
}

void PuzzlePlay::CreateAction2_End() {
    parts_->intro.CreateAction2_End();
}

void PuzzlePlay::playOnAfterGuidedSwap() {
    parts_->intro.playOnAfterGuidedSwap();
}

void PuzzlePlay::setting_StartItem_Action() {
    parts_->startItems.setting_StartItem_Action();
}

void PuzzlePlay::StartItem_Action_5(int kind, int /*direction*/) {
    // The number is cast unchecked, so it must already be a make code.
    parts_->startItems.StartItem_Action_5(static_cast<MakeCode>(kind));
}

void PuzzlePlay::StartItem_Action_End() {
    parts_->startItems.StartItem_Action_End();
}

bool PuzzlePlay::Skip_tutorial() {
    return parts_->intro.Skip_tutorial();
}

void PuzzlePlay::ClearMap() {
    // The shared teardown goes first, then what only a stage keeps: pick, hints, missiles and
    // previews. Unused textures are dropped last, so that those released by the earlier steps can
    // go too.
    PuzzleBoard::ClearMap();
    parts_->input.dropPick();
    parts_->hints.reset();
    parts_->hints.setting_tuto_block_bright_Off();
    parts_->missiles.clear();
    parts_->intro.removePreviews();
    host().setBusy(PlayAction::Both, false);
    textureCache().dropUnused();
}

bool PuzzlePlay::onTouchBegan(const Touch& touch) {
    // A flying statue blocks the touch outright. During the ending a touch only skips the show.
    // Otherwise the answer is true even if the touch hits no block or a panel is open.
    if (getIsStatueAction()) return false;
    if (getIsEnddingAction()) {
        parts_->quickFinish.Skip_EndGame();
        return false;
    }
    if (!parts_->host.isPanelOpen()) TouchBegin_CheckPuzzle(touch);
    return true;
}

void PuzzlePlay::onTouchMoved(const Touch& touch) {
    if (!parts_->host.isPanelOpen()) parts_->input.TouchMove_CheckPuzzle(touch);
}

void PuzzlePlay::onTouchEnded(const Touch& touch) {
    // Unlike the start and the move, the end is passed on even with a panel open, so a touch that
    // began before the panel appeared is still finished.
    TouchEnd_CheckPuzzle(touch);
}

void PuzzlePlay::onKeyReleased(Key key) {
    if (key == Key::Back && getIsEnddingAction()) parts_->quickFinish.Skip_EndGame();
}

bool PuzzlePlay::TouchBegin_CheckPuzzle(const Touch& touch) {
    return parts_->input.TouchBegin_CheckPuzzle(touch);
}

void PuzzlePlay::TouchEnd_CheckPuzzle(const Touch& /*touch*/) {
    parts_->input.TouchEnd_CheckPuzzle();
}

void PuzzlePlay::Tutorial_MoveBlock(int x1, int y1, int x2, int y2) {
    parts_->input.dropPick();
    // The order is turned round: a call with (3, 4, 3, 5) swaps from (3, 5) to (3, 4). Any pick of
    // the player's is dropped first.
    context().swaps.Action_BlockChange({x2, y2}, {x1, y1});
}

void PuzzlePlay::Use_Item_Mode_Change(int item) {
    setUseItemIndex(item);
    // Any item but 0 darkens the background, and 0 lights it again.
    setting_Dark_BackGround(*this, item != 0, 0.2f, 0.f);
}

void PuzzlePlay::Serch_CrashBlock_for_BubbleGun() {
    parts_->bubbleGun.Serch_CrashBlock_for_BubbleGun();
}

std::vector<ReservedCell> PuzzlePlay::Get_ToChangeBlockInfo(int count) {
    return parts_->playOn.Get_ToChangeBlockInfo(count);
}

void PuzzlePlay::Change_BlockToSpecial(int colour, int kind, Cell cell) {
    parts_->playOn.Change_BlockToSpecial(colour, kind, cell);
}

void PuzzlePlay::CheckMatch_Once() {
    parts_->playOn.CheckMatch_Once();
}

void PuzzlePlay::shuffleIfStuck() {
    parts_->playOn.shuffleIfStuck();
}

void PuzzlePlay::update(float seconds) {
    parts_->hints.update(seconds);
}

void PuzzlePlay::BlockMove_EmptyPos() {
    logInfo("match bug log :: BlockMove_EmptyPos 1");
    logInfo("stopAllActions Point :: 2");
    Switch_Tick_Moving(true);
    // The base only starts the fall. A stage also ends the colour clear's flag here, except while
    // start items are still owed, when the flag stays as it was.
    if (!state().startItemsOwed) state().IsEqualCrashAction = false;
}

// A preset overrides every draw, even during the ending.
int PuzzlePlay::spawnValue(const Spawner& spawner) {
    // The draw is made even if a preset replaces it, so the picker runs once for every block. The
    // area must not be null here.
    const int drawn = SpawnPicker(state(), *area(), header(), rng()).pick(spawner);
    // A drawn 5 with a preset of 3 for the column gives 3. Blocks coming from the previous area
    // keep their draw and leave the column's presets unused.
    return spawner.fromPreviousArea ? drawn : parts_->host.takePreset(spawner.cell.x).value_or(drawn);
}

void PuzzlePlay::followSwap(Cell from, Cell to) {
    parts_->swapOutcome.follow(from, to);
}

void PuzzlePlay::Serch_CrashBlock_for_Fish(const MissileLaunch& launch) {
    parts_->missiles.Serch_CrashBlock_for_Fish(launch);
}

bool PuzzlePlay::settleBusy() {
    return parts_->turnEnd.holdTurnOpen();
}

void PuzzlePlay::endOfTurn() {
    parts_->turnEnd.decide();
}

void PuzzlePlay::Suffle_Normal_Block() {
    parts_->shuffler.Suffle_Normal_Block();
}

void PuzzlePlay::MatchAble_Action_Stop(Node& sprite) {
    parts_->hints.MatchAble_Action_Stop(sprite);
}

void PuzzlePlay::getBlock_forMission(Cell cell, float delay) {
    context().collector.collectColour(cell, delay);
}

void PuzzlePlay::onSpecialMade(Cell cell) {
    // Coins are paid only in the ending and with exactly no moves left. The cell must already hold
    // the new special, since its type sets the amount.
    if (getIsMakeEnding() && getMoveCount() == 0) parts_->host.addSpecialCoins(coinsFor(state()[cell].SpecialType));
}

}  // namespace shoalkin
