/*
 * Blasts a square of cells around a bomb in up to two rounds. Boom_Crash_Part1 shows the
 * explosion, clears the centre and lets blastSquare strike the floor, the stones and the other
 * cells of the square. Boom_Crash_Part2 looks for the bombs that wait for a round of the given
 * radius and runs blastAgain on them. Both rounds pass a cell through reachesBlock first, set off
 * a special instead of deleting it, and end by restarting the fall on the shared timeline.
 */
#include "game/board/specials/BombBlast.h"

#include <cstdlib>

#include "game/board/BlockRemover.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/fx/BombExplosion.h"
#include "game/board/rules/CellPatterns.h"
#include "game/board/specials/BottomLayer.h"
#include "game/board/specials/Cleaning.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/Stones.h"

namespace shoalkin {
namespace {

constexpr float kFallAfterBlast = 0.5f;
constexpr float kShoveSeconds = 0.15f;

float explosionScale(int radius) {
    return radius < kBombRadius ? 1.f : radius == kBombRadius ? 1.5f : 2.5f;
}

// -1 or 1 on the square's two edges, and 0 between them.
int edgeOf(int offset, int radius) {
    return std::abs(offset) == radius ? offset / radius : 0;
}

}  // namespace

void BombBlast::Boom_Crash_Part1(Cell centre, int radius, float delay, Centre block) {
    Create_Eff_Boom(board_, state_.CellPos[centre], explosionScale(radius));
    // With Centre::Leave the caller has to deal with the centre's block itself.
    if (block == Centre::Remove && !state_[centre].empty()) ctx_.remover.Delete_Block_Action(centre);
    quake();
    blastSquare({centre, radius, delay, true});
}

void BombBlast::blastSquare(const SquareBlast& blast) {
    ctx_.bottom.hit(blast.centre);
    ctx_.stones.strike(blast.centre, 0.f, StoneSplash::aroundBlast(blast.radius));
    ctx_.cleaning.Create_Fill_Infection_Object(blast.centre, blast.radius);
    for (Cell cell : squareAround(blast.centre, blast.radius)) {
        // The centre is tested first because reachesBlock also hits the cell's cover.
        if (cell != blast.centre && reachesBlock(cell)) hit(cell, blast);
    }
    state_.BlockScore += kBlockScoreStep;
    timeline_.cancelRestartAt(8);
    timeline_.restartFallAfter(blast.delay + kFallAfterBlast);
}

// Gives the cell's cover its hit on the way.
bool BombBlast::reachesBlock(Cell cell) {
    const BlastTraits& traits = ctx_.traits.blast;
    // Read before the hit, which may take the cover away: where covers shield, a block whose cover
    // breaks now is still spared by this blast.
    const bool wasCovered = state_[cell].covered();
    ctx_.covers.Crash_Top_Objects(cell);
    if (wasCovered && traits.coversShield) return false;
    return !traits.untouchable.has(state_[cell].BlockKind) && !state_.BlockMoveLock[cell];
}

void BombBlast::hit(Cell cell, const SquareBlast& blast) {
    // A special goes off in its own way and gets no mark and no shove.
    if (state_[cell].hasSpecial()) {
        ctx_.firing.SpecialBlock_Crash(cell);
        return;
    }
    if (state_[cell].BlockKind == BLOCK_TYPE_BALLOON) {
        board_.popBalloon(cell, blast.delay);
    } else {
        ctx_.remover.Delete_Block_Action(cell, blast.delay);
    }
    if (ctx_.traits.blast.marksBoxes) state_.NeighborHitMark[cell] = true;
    if (blast.shoves) shoveOutward(cell, blast);
}

void BombBlast::Boom_Crash_Part2(int radius) {
    const auto waiting = radius == kDoubleBombRadius ? SPECIAL_BLOCK_TYPE_BOOM_BIG_WAIT : SPECIAL_BLOCK_TYPE_BOOM_WAIT;
    playSound("sound/EFF_spec_bl_bomb");
    for (Cell cell : kAllCells) {
        if (state_[cell].SpecialType == waiting) blastAgain({cell, radius});
    }
    state_.BlockScore += kBlockScoreStep;
    // Runs after the loop, when the stone marks of all this round's blasts are set.
    ctx_.stones.Crash_Stone_Play();
    timeline_.cancelRestartAt(9);
    timeline_.restartFallAfter(kFallAfterBlast);
}

// Unlike the first blast, it pops no balloon and leaves the stones to their marks.
void BombBlast::blastAgain(const SquareBlast& blast) {
    if (state_[blast.centre].BlockSprite) {
        quake();
        Create_Eff_Boom(board_, state_.CellPos[blast.centre], explosionScale(blast.radius));
        ctx_.remover.Delete_Block_Action(blast.centre);
        ctx_.cleaning.Create_Fill_Infection_Object(blast.centre, kBombRadius);
    } else {
        // A waiting bomb whose sprite is gone gets no show, but its square is still hit below.
        state_.clearCell(blast.centre);
    }
    for (Cell cell : squareAround(blast.centre, blast.radius)) {
        if (cell == blast.centre || !reachesBlock(cell)) continue;
        if (state_[cell].hasSpecial()) {
            ctx_.firing.SpecialBlock_Crash(cell);
            continue;
        }
        state_.StoneCrashMark[cell] = state_.NeighborHitMark[cell] = true;
        // Stones and infection blocks keep the marks just set, but are not deleted here and shove
        // nothing.
        if (kStonesAndInfection.has(state_[cell].BlockKind)) continue;
        ctx_.remover.Delete_Block_Action(cell);
        shoveOutward(cell, blast);
    }
}

// A side's cell shoves straight out; a corner shoves two neighbours, each a little toward the diagonal.
void BombBlast::shoveOutward(Cell rim, const SquareBlast& blast) {
    // With the centre at (4, 4) and radius 2, the rim cell (6, 4) shoves (7, 4) in the direction
    // of (15, 0). The corner (6, 6) shoves (7, 6) along (10, 5) and (6, 7) along (5, 10). An inner
    // cell gets 0 for both edges and shoves nothing.
    const Cell horizontal{edgeOf(rim.x - blast.centre.x, blast.radius), 0};
    const Cell vertical{0, edgeOf(rim.y - blast.centre.y, blast.radius)};
    for (const auto& [outward, aside] : {std::pair(horizontal, vertical), std::pair(vertical, horizontal)}) {
        if (outward == Cell{}) continue;
        Boom_Crash_ShockWaveAction(rim + outward,
                                   directionOf(aside == Cell{} ? outward * 15 : outward * 10 + aside * 5));
    }
}

void BombBlast::Boom_Crash_ShockWaveAction(Cell cell, Vec2 offset) {
    const BlockType& block = state_.peek(cell);
    if (!block.BlockSprite || !kMatchingKinds.has(block.BlockKind)) return;
    // Taken from the cell and not from the sprite, so a block that is shoved again in mid-move
    // cannot drift.
    const Vec2 home = state_.CellPos[cell];
    resetToRest(block, home);
    // Out and back take 0.3 s together, which is over before the fall restarts at 0.5 s.
    block.BlockSprite->run(
        sequence(eased(ease::kBackOut, moveTo(kShoveSeconds, home + offset)), moveTo(kShoveSeconds, home)));
}

void BombBlast::quake() {
    if (ctx_.traits.blast.quake) Action_Quake(board_.blockParent());
}

}  // namespace shoalkin
