/*
 * Joins the shared parts of a board into one object and gives the hooks their default behaviour,
 * mostly by handing the call to the part that does the work. Parts call back through the virtual
 * hooks, so a derived board can change one step without touching the others. What is worked out
 * here is small: cell positions, moves left, a sprite lookup and the test for the end of the game.
 */
#include "game/board/PuzzleBoard.h"

#include <algorithm>
#include <limits>

#include "game/board/BoardParts.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/rules/MissionRules.h"

namespace shoalkin {

// The host is declared before the parts and so exists when they are given a reference to it;
// destruction runs the other way round. The parts also receive a board that is still being built,
// so their constructors must not call its pure virtual hooks.
PuzzleBoard::PuzzleBoard(const BoardTraits& traits, std::unique_ptr<BoardHost> host)
    : traits_(traits), host_(std::move(host)), parts_(std::make_unique<BoardParts>(*this, traits, *host_)) {
    CreateMapBack();
}

// Defined here because the header only declares the host and the parts, and their owning pointers
// need the full types to delete them.
PuzzleBoard::~PuzzleBoard() = default;

// The middle cell lies on the board's origin.
void PuzzleBoard::CreateMapBack() {
    constexpr Cell kMiddle{kBoardSize / 2, kBoardSize / 2};
    const Vec2 pitch = traits_.layout.cellPitch;
    for (Cell cell : kAllCells) {
        // On a board of nine the middle is (4, 4), so cell (0, 4) lies four pitches to the left of
        // the origin.
        const Cell offset = cell - kMiddle;
        state().CellPos[cell] = {pitch.x * static_cast<float>(offset.x), pitch.y * static_cast<float>(offset.y)};
    }
}

BoardContext& PuzzleBoard::context() {
    return parts_->context;
}

const MapData* PuzzleBoard::area() const {
    return host_->area(state().MapSubIndex);
}

const MapDataLight* PuzzleBoard::header() const {
    return host_->header();
}

int PuzzleBoard::getMoveCount() const {
    if (!header()) return 0;
    // Whatever number the file holds, adding the moves of continues must not overflow.
    const int left = std::clamp(header()->Move_Count, 0, std::numeric_limits<int>::max() / 2) - state().UserMoveCount;
    // With 20 moves given and 22 used, `left` is -2; a board whose layout floors its moves reports
    // 0 instead.
    return traits_.layout.floorMoves ? std::max(left, 0) : left;
}

std::vector<Cell> PuzzleBoard::FindBlockPos_at_MissionType(int type) const {
    // The qualified name reaches the free function, which the member of the same name hides.
    return shoalkin::FindBlockPos_at_MissionType(state(), type, area(), header());
}

Vec2 PuzzleBoard::getBlockOriPos_WorldPosition(const BlockType& block) const {
    for (Cell cell : kAllCells) {
        // Blocks are matched by sprite, as `block` may be a copy of the cell's record. The test
        // for a null sprite keeps a block without one from matching an empty cell.
        if (block.BlockSprite && state()[cell].BlockSprite == block.BlockSprite) return conver_for_BlockPos(cell);
    }
    return {};
}

void PuzzleBoard::ShowBlock(Cell cell) {
    const Ref<Sprite>& sprite = state()[cell].BlockSprite;
    if (!sprite) return;
    sprite->setVisible(true);
    sprite->setOpacity(255);
}

void PuzzleBoard::Switch_Tick_Moving(bool on) {
    parts_->fall.Switch_Tick_Moving(on);
}

void PuzzleBoard::ClearMap() {
    parts_->builder.tearDown();
}

void PuzzleBoard::CreateMapBlock(Entrance entrance) {
    parts_->builder.CreateMapBlock(entrance);
}

bool PuzzleBoard::fireSwapped(Cell cell) {
    parts_->firing.Make_Use_Item_Effect(cell);
    // The answer does not depend on what the call did: a swapped special counts as fired.
    return true;
}

bool PuzzleBoard::commitShape(const MatchShape& shape) {
    return parts_->matches.commitShape(shape);
}

bool PuzzleBoard::removeMarked(Cell cell) {
    return parts_->matches.removeMarked(cell);
}

bool PuzzleBoard::hitKind(Cell cell, float delay) {
    return parts_->remover.hitKind(cell, delay);
}

void PuzzleBoard::sweepCell(Cell cell, Cell step) {
    // A step of (-1, 0) sweeps a row; any step without an x part is taken as a column.
    parts_->lines.hit(cell, step.x != 0 ? LineAxis::Row : LineAxis::Column);
}

void PuzzleBoard::Create_Eff_Stripe(Cell cell, LineAxis axis, float delay, StripeBlock block) {
    parts_->lines.Create_Eff_Stripe(cell, axis, delay, block);
}

void PuzzleBoard::Create_Eff_Stripe_WB(Cell cell, LineAxis axis, float delay) {
    shoalkin::Create_Eff_Stripe_WB(*this, state().CellPos[cell], axis, delay);
}

void PuzzleBoard::popBalloon(Cell cell, float delay) {
    parts_->balloons.popBalloon(cell, delay);
}

void PuzzleBoard::fireRainbow(Cell cell) {
    parts_->colourClear.EqualBlock_Crash(cell);
}

void PuzzleBoard::FiveMatchBlock_Action(ENUM_BLOCK_TYPE colour, Vec2 origin) {
    parts_->colourClear.FiveMatchBlock_Action(colour, origin);
}

void PuzzleBoard::fireFish(Cell cell, float delay) {
    parts_->fish.fireFish(cell, delay);
}

void PuzzleBoard::CreateEffect_IceCrash(Vec2 at, int hitPointsLeft, ENUM_OBJECT_ICE kind) {
    parts_->bottom.CreateEffect_IceCrash(at, hitPointsLeft, kind);
}

void PuzzleBoard::onIceBroken() {
    parts_->bottom.UpCount_BreakIceBlock();
}

void PuzzleBoard::onPinwheelWing(Cell cell, bool complete) {
    parts_->pinwheels.onPinwheelWing(cell, complete);
}

void PuzzleBoard::onCakeEaten(const BigBlockInfo& cake) {
    parts_->wave.onCakeEaten(cake);
}

bool PuzzleBoard::is_EndGame_Check() const {
    // A statue in flight holds the end back, whatever the missions say. Without a header there is
    // nothing to meet, and the answer is true.
    if (state().IsStatueAction) return false;
    return !header() || allMissionsMet(state(), *header(), getMoveCount());
}

}  // namespace shoalkin
