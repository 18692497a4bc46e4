/*
 * Chooses landing cells around the board and throws things onto them when a big block breaks.
 * Birds are handed to the landings and the effect layer, while weeds are flown here by a temporary
 * sprite that lays the real tile at the end of its flight. Since time passes between choosing a
 * cell and laying its weed, the last step looks at the cell again.
 */
#include "game/board/specials/Throwers.h"

#include <algorithm>

#include "game/board/fx/ObstacleSprites.h"
#include "game/board/specials/BottomLayer.h"
#include "game/board/specials/Landings.h"

namespace shoalkin {
namespace {

constexpr std::size_t kBirdCount = 3;
constexpr int kThrownWeedHitPoints = 2;

// Nothing could ever clear weeds from under these.
constexpr KindSet kKeepsWeedsOff{BLOCK_TYPE_MAILBOX, BLOCK_TYPE_MAGIC_HAT, BLOCK_TYPE_PINKBOX, BLOCK_TYPE_PINKBOX_PART};

}  // namespace

void Throwers::releaseBirds(const BigBlockInfo& oven) {
    for (Cell cell : Get_PossiblePos_Mission30_For_BirdHouse()) {
        // The cell is reserved before its bird sets off, since the search passes over cells marked
        // in TargetReserved.
        ctx_.landings.reserve(cell);
        Lob bird = ctx_.landings.throwOnto(cell, oven.centre, map_value::kDropObject);
        bird.delay = rng().real(0.f, 0.2f);
        effectLayer().MakeBlock_Effect_BirdHouse(bird);
    }
}

// The highest cells there are; within a row, any.
std::vector<Cell> Throwers::Get_PossiblePos_Mission30_For_BirdHouse() const {
    std::vector<Cell> cells;
    for (Cell cell : kAllCells) {
        const bool taken = state_.TargetReserved[cell] || state_.BlockMoveLock[cell] || state_.BlockMatchChecked[cell];
        const bool plain = state_[cell].empty() || isPossible_NormalBlock(state_[cell]);
        if (state_.UseBlock[cell] && plain && !taken) cells.push_back(cell);
    }
    // The order of these steps matters. The shuffle mixes the cells, and the stable sort by height
    // keeps that mixed order within a row. With two free cells in the top row and five in the
    // next, both top cells are taken and one of the five at random.
    shuffle100(cells);
    std::ranges::stable_sort(cells, std::greater{}, &Cell::y);
    // The smaller of the two sizes is used so that a short list is not padded with default cells.
    cells.resize(std::min(cells.size(), kBirdCount));
    return cells;
}

void Throwers::scatterWeeds(const BigBlockInfo& box) {
    for (Cell cell : Get_PossiblePos_Mission20_For_Bush(box)) MakeBlock_Effect_Bush(box.centre, cell);
}

// The box's own cells, which are empty by now, and the ring around them.
std::vector<Cell> Throwers::Get_PossiblePos_Mission20_For_Bush(const BigBlockInfo& box) const {
    // Relies on the box's cells being in order, with the lowest corner first and the highest last.
    // A box from (3,3) to (4,4) reaches from (2,2) to (5,5). At the edge of the board the reach
    // may go past it, which does no harm as the loop visits board cells only.
    const Cell first = box.cells.front() - Cell{1, 1};
    const Cell last = box.cells.back() + Cell{1, 1};
    std::vector<Cell> cells;
    for (Cell cell : kAllCells) {
        const bool inReach = cell.x >= first.x && cell.x <= last.x && cell.y >= first.y && cell.y <= last.y;
        if (inReach && state_.UseBlock[cell] && !kKeepsWeedsOff.has(state_[cell].BlockKind)) cells.push_back(cell);
    }
    return cells;
}

void Throwers::MakeBlock_Effect_Bush(Vec2 from, Cell cell) {
    const Vec2 to = state_.CellPos[cell];
    Sprite& weed =
        addSprite(board_.blockParent(), floorTileFrame(OBJECT_ICE_WEED, kThrownWeedHitPoints), from, floor_z::kTile);
    weed.setScale(0.f);
    weed.setOpacity(0);
    // Aims one unit beyond the cell and grows past full size, so that the settling step has
    // something to come back from.
    const Action fly = eased(ease::kSineOut, spawn(moveTo(0.3f, to + (to - from).normalized()), scaleTo(0.3f, 1.45f)));
    const Action settle = eased(ease::kSineIn, spawn(moveTo(0.1f, to), scaleTo(0.1f, 1.f)));
    // The flight takes 0.3 s and the old tile is hidden at 0.25 s, just before the weed covers it.
    // Settling ends at 0.4 s; at 0.45 s the real tile is laid, and the flying sprite is removed
    // after that so the cell never looks bare.
    weed.run(sequence(
        spawn(fadeIn(0.1f), fly, after(0.25f, timeline_.guard([this, cell] { HideOriginalBlock_For_Bush(cell); }))),
        settle, after(0.05f, timeline_.guard([this, cell] { ChangeBlock20_For_Bush(cell); })), removeSelf()));
}

void Throwers::HideOriginalBlock_For_Bush(Cell cell) {
    if (const Ref<Sprite>& tile = state_.IceGrid[cell].sprite) tile->setOpacity(0);
}

void Throwers::ChangeBlock20_For_Bush(Cell cell) {
    if (!state_.UseBlock[cell]) return;
    ctx_.bottom.lay(cell, OBJECT_ICE_WEED, kThrownWeedHitPoints);
    // Looked at after each landing; the flag goes down once no pink box is left on the board.
    if (state_.getBigBoxCount_at_BoxType(BLOCK_TYPE_PINKBOX) == 0) state_.IsExistBush = false;
}

}  // namespace shoalkin
