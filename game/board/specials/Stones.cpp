/*
 * Turns map values into stones, butterfly stones and drop objects, then wears the stones down hit
 * by hit. A blast enters through strike, which schedules hits on the sprites. Those hits and the
 * ones that Crash_Stone_Play deals from the marks all end in Crash_Stone_Object, where a stone
 * loses its hit point. StoneCrashMark links the two routes: it holds back a second delayed hit
 * while one is pending, and it tells the later pass over the board what is owed.
 */
#include "game/board/specials/Stones.h"

#include <cstdlib>

#include "game/board/BlockRemover.h"
#include "game/board/MissionCollector.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/fx/ObstacleSprites.h"
#include "game/board/fx/Rubble.h"
#include "game/board/rules/CellPatterns.h"
#include "game/board/specials/Covers.h"

namespace shoalkin {
namespace {

// How many map values each family has.
constexpr int kDropObjectValues = 3;
constexpr int kStoneValues = 4;
// One value for each possible number of hit points, from 1 to 10.
constexpr int kButterflyStoneValues = 10;

constexpr float kSplashSecondsPerCell = 0.05f;
constexpr float kFallAfterExit = 0.2f;

}  // namespace

// Finds the cells in use whose map value lies in the range from `first` up to, but not including,
// `first + count`. With a count of 3 that is `first`, `first + 1` and `first + 2`. Without a map
// the list is empty, so the callers' loops never reach their own use of the area.
std::vector<Cell> Stones::cellsWithValues(int first, int count) const {
    std::vector<Cell> cells;
    const MapData* area = board_.area();
    if (!area) return cells;
    for (Cell cell : kAllCells) {
        const int value = area->BlockLayer[cell];
        if (state_.UseBlock[cell] && value >= first && value < first + count) cells.push_back(cell);
    }
    return cells;
}

void Stones::CreateMapObject_Stone(Entrance entrance) {
    for (Cell cell : cellsWithValues(map_value::kDropObject, kDropObjectValues)) {
        const BlockType& object = ctx_.builder.MakeBlockSprite(cell, board_.area()->BlockLayer[cell], entrance);
        if (entrance == Entrance::AtOnce) addDropObjectGlow(*object.BlockSprite);
    }
}

void Stones::CreateMapObject_Stone_Crash(Entrance entrance) {
    for (Cell cell : cellsWithValues(map_value::kStone, kStoneValues)) {
        Sprite& stone = *ctx_.builder.MakeBlockSprite(cell, board_.area()->BlockLayer[cell]).BlockSprite;
        if (entrance == Entrance::PopIn) {
            popIn(stone, cell, 0.4f, 1.f);
        } else {
            growWithBounce(stone);
        }
    }
}

void Stones::CreateMapObject_Stone_Butterfly(Entrance /*entrance*/) {
    for (Cell cell : cellsWithValues(map_value::kButterflyStone, kButterflyStoneValues)) {
        BlockType& stone = ctx_.builder.MakeBlockSprite(cell, map_value::kButterflyStone);
        // The sprite is made with the family's first value whatever the map says; the distance
        // from that value gives the hit points. The first value plus 3 makes a stone of 4 hits.
        stone.BlockHp = board_.area()->BlockLayer[cell] - map_value::kButterflyStone + 1;
        dressNewButterflyStone(*stone.BlockSprite, stone.BlockHp);
    }
}

void Stones::Crash_Stone_Object(Cell cell) {
    BlockType& stone = state_[cell];
    if (!kStones.has(stone.BlockKind)) return;
    // The parent, the position and the kind are read now because they are still needed after the
    // cell has been cleared.
    Node& parent = board_.blockParent();
    const Vec2 at = stone.BlockSprite->position();
    const bool holdsButterfly = stone.BlockKind == BLOCK_TYPE_BUTTERFLY_STONE;

    --stone.BlockHp;
    if (holdsButterfly) {
        CreateEffect_ButterFlyCrash(parent, at);
    } else {
        CreateEffect_StoneCrash(parent, at, stone.BlockHp);
    }
    // A stone that survives ends here, so the cell is cleared and a butterfly set free only by the
    // last hit.
    if (stone.BlockHp > 0) return showDamagedStone(*stone.BlockSprite, stone.BlockKind, stone.BlockHp);

    ctx_.remover.clearCell(cell);
    if (holdsButterfly) {
        Create_Butterfly_Effect(at);
    } else {
        lightFlash(parent, ctx_.frames, at);
    }
}

void Stones::strike(Cell cell, float delay, StoneSplash splash) {
    const auto schedule = [this](Cell target, float seconds) {
        if (!target.onGrid()) return;
        // Both calls are made for every target. Each checks the kind of block for itself, so at
        // most one of them takes effect.
        Crash_Stone_Infection_Object(target, seconds);
        Crash_Stone_Object_Delay(target, seconds);
    };
    schedule(cell, delay);
    if (!ctx_.traits.blast.stoneSplash) return;

    // A zero step means no sideways splash. Without this test the struck cell would be scheduled
    // as its own neighbour.
    if (splash.sideways != Cell{}) {
        schedule(cell - splash.sideways, delay);
        schedule(cell + splash.sideways, delay);
    }
    for (Cell target : squareAround(cell, splash.radius)) {
        const int distance = std::abs(target.x - cell.x) + std::abs(target.y - cell.y);
        // The wait grows with the steps across plus the steps up or down: 0.05 s for a direct
        // neighbour, 0.1 s for a diagonal one. Distance 0 is the struck cell itself, which has
        // been dealt with above.
        if (distance > 0) schedule(target, static_cast<float>(distance) * kSplashSecondsPerCell);
    }
}

void Stones::Crash_Stone_Object_Delay(Cell cell, float delay) {
    // A cell that is already marked gets no second delayed hit, so overlapping blasts cost a stone
    // one hit until the mark is cleared.
    if (!kStones.has(state_[cell].BlockKind) || state_.StoneCrashMark[cell]) return;
    state_.StoneCrashMark[cell] = true;
    state_[cell].BlockSprite->run(after(delay, timeline_.guard([this, cell] { Delay_Remove_StoneBlock(cell); })));
}

void Stones::Crash_Stone_Infection_Object(Cell cell, float delay) {
    if (state_[cell].BlockKind != BLOCK_TYPE_INFECTION) return;
    // The flag and the counter change when the blast strikes; the block itself goes, and the HUD
    // hears of it, only after the delay.
    state_.IsStoneInfectionCrashed = true;
    ++state_.counters.BreakStoneInfectionObject;
    state_[cell].BlockSprite->run(after(delay, timeline_.guard([this, cell] { Delay_Remove_InfectBlock(cell); })));
}

void Stones::Delay_Remove_StoneBlock(Cell cell) {
    // The cell may hold something else by the time the delay is over. Its mark then stays until
    // Crash_Stone_Play wipes the marks.
    if (!kStones.has(state_[cell].BlockKind)) return;
    Crash_Stone_Object(cell);
    state_.StoneCrashMark[cell] = false;
}

void Stones::Delay_Remove_InfectBlock(Cell cell) {
    if (state_[cell].BlockKind != BLOCK_TYPE_INFECTION) return;
    CreateEffect_InfectStoneCrash(board_.blockParent(), ctx_.frames, state_[cell].BlockSprite->position());
    ctx_.remover.clearCell(cell);
    ctx_.host.missionChanged(eMISSION_TYPE_STONE_INFECTION);
}

bool Stones::Crash_Stone_Play() {
    bool any = false;
    // `|=` does not stop at the first true, so every cell still gets its hit.
    for (Cell cell : kAllCells) any |= dealOwedHit(cell);
    // Wiped only after the whole pass, so that a hit owed now is not dealt again next time.
    state_.StoneCrashMark.fill(false);
    state_.NeighborHitMark.fill(false);
    return any;
}

bool Stones::dealOwedHit(Cell cell) {
    // Read before the hits, which may clear the cell; the tests below need the kind it had.
    const ENUM_BLOCK_TYPE kind = state_[cell].BlockKind;
    const bool marked = state_.StoneCrashMark[cell];
    if (marked && kStonesAndInfection.has(kind)) {
        Crash_Stone_Infection_Object(cell, 0.f);
        Crash_Stone_Object(cell);
        // A plain stone goes on to the box check, so one pass can hit both the stone and a box on
        // its cell. The last line still reports its hit.
        if (kind != BLOCK_TYPE_STONE) return true;
    }
    if (state_.NeighborHitMark[cell] && state_[cell].CoverType == Cover::Box) {
        ctx_.covers.CrashObject_Box(cell);
        return true;
    }
    // A marked snack suffers nothing, yet it keeps the board from settling for one more frame.
    return marked && (kind == BLOCK_TYPE_STONE || kind == BLOCK_TYPE_PET_SNACK);
}

bool Stones::ObjectCheck_Stone_1Type() {
    if (!board_.area()) return false;
    bool anyLeft = false;
    for (Cell exit : board_.area()->BoxPointList) {
        // A drop object that is still moving is left for a later check.
        if (!kDropObjects.has(state_[exit].BlockKind) || state_.MovingRecord[exit].moving) continue;
        ctx_.remover.Delete_Block_Action(exit);
        anyLeft = true;
    }
    // Asked for once, after all the exits have been emptied, rather than once per object.
    if (anyLeft) timeline_.restartFallAfter(kFallAfterExit);
    return anyLeft;
}

void Stones::Create_Butterfly_Effect(Vec2 at) {
    const HudFlight flight{.style = HudFlight::Style::Butterfly,
                           .from = board_.toWorld(at),
                           .slot = ctx_.collector.slotOf(eMISSION_TYPE_BUTTERFLY)};
    // The butterfly counts as arrived only when the collector runs the callback, which then has
    // the missions recounted.
    ctx_.collector.send(state_.counters.BreakButterFly, flight, [this] { UpCount_BreakButterFly(); });
}

void Stones::UpCount_BreakButterFly() {
    state_.counters.BreakButterFly.arrive();
    ctx_.host.recountMissions();
}

}  // namespace shoalkin
