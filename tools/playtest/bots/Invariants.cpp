/*
 * Checks a resting board for broken rules and names the first one found, with its cell where there
 * is one. The wait comes first: the checks treat a lock, a mark or a running blast as a fault,
 * although these are normal while a turn is being played. The cell check goes through marks,
 * records and unfinished falls or matches, then ends with the flags of the whole board. Sprites
 * and flights are checked apart from it, and progress is judged from two snapshots of the state.
 * An empty result means that no rule was broken.
 */
#include "tools/playtest/bots/Invariants.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "game/board/play/PlayContext.h"
#include "game/board/play/TurnEnd.h"
#include "game/board/rules/FlowRules.h"
#include "tools/playtest/bots/BoardMoves.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

using namespace shoalkin;

// A busy board peaks at about a third or a quarter of these.
constexpr int kMostNodes = 3000;
constexpr int kMostActions = 600;

std::string at(Cell cell, const char* what) {
    return stringf("%s at %d,%d", what, cell.x, cell.y);
}

// Returns the first mark that a finished turn should have cleared, or null. The hit marks for
// stones and boxes count only while the cell still holds something that would take the hit; on any
// other block they are ignored.
const char* leftOverMark(const BoardState& state, Cell cell) {
    const BlockType& block = state[cell];
    if (state.BlockMoveLock[cell]) return "a lock";
    if (state.TargetReserved[cell]) return "a missile's mark";
    if (state.LandingReserved[cell]) return "a reserved landing";
    if (state.MovingRecord[cell].moving) return "a moving record";
    if (state.StoneCrashMark[cell] && kStonesAndInfection.has(block.BlockKind)) return "a hit owed to a stone";
    if (state.NeighborHitMark[cell] && block.CoverType == Cover::Box) return "a hit owed to a box";
    if (block.isWaitingBomb() || block.SpecialType == SPECIAL_BLOCK_TYPE_RESERVED) return "an unfinished special";
    return nullptr;
}

// The most that each kind starts with; none may fall to 0 and stay on the board.
bool hitPointsInRange(const BlockType& block) {
    const auto within = [&](int most) { return block.BlockHp >= 1 && block.BlockHp <= most; };
    if (kStones.has(block.BlockKind)) return within(4);
    if (block.BlockKind == BLOCK_TYPE_MAGIC_HAT) return within(3);
    if (block.BlockKind == BLOCK_TYPE_VASE) return within(2);
    return true;
}

const char* inconsistency(const BoardState& state, Cell cell) {
    const BlockType& block = state[cell];
    // An empty cell must have no sprite and a filled one must have one, so equal answers are the
    // fault. The return for empty cells below then makes it certain that the later lines have a
    // sprite to look into.
    if (block.empty() == static_cast<bool>(block.BlockSprite)) return "a kind without a sprite, or the reverse,";
    if (block.empty()) return nullptr;
    if (!state.UseBlock[cell]) return "a block off the board";
    if (!block.BlockSprite->isInScene()) return "a sprite that has left the scene";
    // Compares both ways: a cover without its picture is reported, and so is a picture left behind
    // after the cover has gone.
    if ((block.CoverType == Cover::Web) != (block.BlockSprite->childByName(kWebName) != nullptr))
        return "a web out of step with its picture";
    if ((block.CoverType == Cover::Box) != (block.BlockSprite->childByName(kBoxBottomName) != nullptr))
        return "a box out of step with its picture";
    if (block.hasSpecial() && !kMatchingKinds.has(block.BlockKind)) return "a special without a colour";
    if (!hitPointsInRange(block)) return "hit points out of range";

    const BigBlockInfo* big = state.getBigBlockInfo_at_MapPos(cell);
    // A cell of a big block needs a record and any other cell must not have one. Where both exist,
    // the record must also be of the kind that this cell belongs to.
    if (kBigBlockCells.has(block.BlockKind) != (big != nullptr)) return "a big block out of step with its record";
    if (big && big->type != anchorKindOf(block.BlockKind)) return "a cell of the wrong big block";
    return nullptr;
}

const char* unfinishedBusiness(const BoardState& state, const FlowRules& flow, Cell cell) {
    if (flow.nextCell(cell, false)) return "a block that can fall";
    // Only a stage's own layout can leave a match lying, and then only until the first move.
    if (state.UserMoveCount == 0 || !isPossible_MatchPossibleBlock(state[cell])) return nullptr;
    if (findRun(state, cell, JoinRule::Plain)) return "a run";
    return findSquare(state, cell, JoinRule::Plain, JoinRule::Plain) ? "a square" : nullptr;
}

// Looks at what belongs to the board as a whole. The score and combo values must be back at their
// base, and the player must have at least one legal move.
Breach checkFlags(PuzzlePlay& board) {
    const BoardState& state = board.state();
    if (state.BlockScore != kBaseBlockScore) return "the block score was not reset";
    if (state.ComboCount != 0) return "the combo count was not reset";
    if (state.IsEqualCrashAction) return "a blast is still marked as running";
    for (const auto& big : state.BigBlocks) {
        if (big->hitPoints < 1) return at(big->cells.front(), "a big block without hit points");
    }
    if (legalMoves(state).empty()) return "there is no move";

    int nodes = 0;
    int actions = 0;
    // Counting starts at the board's parent, so nodes that pile up beside the board are found too.
    // The board must therefore already be in a scene.
    board.parent()->forEachInTree([&](Node& node) {
        ++nodes;
        actions += node.actionCount();
    });
    if (nodes > kMostNodes) return Breach(stringf("the scene has grown to %d nodes", nodes));
    return actions > kMostActions ? Breach(stringf("the scene runs %d actions", actions)) : std::nullopt;
}

// The order must be the same for every call, since two lists are compared index by index.
// Pinwheels are absent because their flights depend on the stage's targets.
std::vector<Tally> talliesOf(const MissionCounters& counters) {
    std::vector<Tally> tallies{counters.BreakBoxObject, counters.BreakPetSnackCount, counters.BreakMailBoxCount,
                               counters.BreakCoinCount, counters.BreakVaseCount,     counters.BreakButterFly};
    tallies.insert(tallies.end(), counters.BreakBlockCount.begin(), counters.BreakBlockCount.end());
    tallies.insert(tallies.end(), counters.BreakDropObject.begin(), counters.BreakDropObject.end());
    return tallies;
}

}  // namespace

bool isQuiet(PuzzlePlay& board) {
    const BoardState& state = board.state();
    return !state.Moving && !state.BlockMoving && !state.IsStatueAction && board.actionCount() == 0 &&
           !state.TargetReserved.contains(true) && !board.playContext().turnEnd.Is_Actions();
}

bool waitForQuiet(Session& game, PuzzlePlay& board) {
    int quietFrames = 0;
    const auto atRest = [&] {
        // One busy frame sets the count back to 0. At 60 frames a second, the board would need 31
        // quiet frames in a row.
        quietFrames = isQuiet(board) ? quietFrames + 1 : 0;
        return quietFrames > Session::kFramesPerSecond / 2;
    };
    return game.waitUntil(atRest, 60);
}

Breach checkCells(PuzzlePlay& board) {
    const BoardState& state = board.state();
    if (!board.area()) return "there is no area";
    const FlowRules flow(state, *board.area(), board.context().host.area(state.MapSubIndex - 1), kStageTraits.fall);
    // A layout may start with holes, which the first move fills.
    const bool hasFallen = state.UserMoveCount > 0 && state.MapSubIndex == 0;

    std::set<const Sprite*> sprites;
    for (Cell cell : kAllCells) {
        if (const char* what = leftOverMark(state, cell)) return at(cell, what);
        if (const char* what = inconsistency(state, cell)) return at(cell, what);
        // The rules on falls and matches wait for the first move and apply only in the area with
        // index 0; marks and records are checked regardless.
        if (const char* what = hasFallen ? unfinishedBusiness(state, flow, cell) : nullptr) return at(cell, what);
        const Sprite* sprite = state[cell].BlockSprite.get();
        // The insertion fails when the same sprite was met at an earlier cell, which means that
        // two cells own one picture.
        if (sprite && !sprites.insert(sprite).second) return at(cell, "a sprite of two cells");
    }
    for (const Spawner& spawner : flow.spawners()) {
        // A spawner's cell that could still take a block should have been filled before the board
        // came to rest.
        if (hasFallen && flow.canTakeBlock(spawner.cell)) return at(spawner.cell, "an empty spawner");
    }
    return checkFlags(board);
}

Breach checkSprites(const PuzzlePlay& board) {
    const BoardState& state = board.state();
    for (Cell cell : kAllCells) {
        const BlockType& block = state[cell];
        // Cells of big blocks are passed over, so the rules on place, visibility and size hold for
        // blocks of a single cell.
        if (!block.BlockSprite || kBigBlockCells.has(block.BlockKind)) continue;
        const Sprite& sprite = *block.BlockSprite;
        // Stones and infection rest at full size, other blocks at the common block scale. The
        // comparisons below leave a little room for rounding.
        const float restScale = kStonesAndInfection.has(block.BlockKind) ? 1.f : kBlockScale;
        if (sprite.position().distanceTo(state.CellPos[cell]) > 0.5f) return at(cell, "a sprite away from its cell");
        if (!sprite.isVisible() || sprite.opacity() < 255) return at(cell, "a sprite that cannot be seen");
        if (std::abs(sprite.scaleX() - restScale) > 0.01f || std::abs(sprite.scaleY() - restScale) > 0.01f) {
            return at(cell, "a sprite of the wrong size");
        }
    }
    return std::nullopt;
}

Breach checkFlights(const PuzzlePlay& board) {
    const MissionCounters& counters = board.state().counters;
    // A pinwheel's icon flies only when there is a target for it.
    const bool pinwheelFlying =
        counters.BreakPinWheelCount.flying > 0 && board.header()->hasTarget(eMISSION_TYPE_PINWHEEL);
    // A tally still in flight on a resting board belongs to an icon that was sent off but has not
    // been counted as arrived.
    const bool flying = std::ranges::any_of(talliesOf(counters), [](const Tally& tally) { return tally.flying > 0; });
    return flying || pinwheelFlying ? Breach("an object never reaches the HUD") : std::nullopt;
}

// Expects the earlier snapshot first. Score and arrived counts may stay equal or rise, even across
// a change of area.
Breach checkProgress(const BoardState& before, const BoardState& after) {
    if (after.Score < before.Score) return "the score fell";
    const std::vector<Tally> was = talliesOf(before.counters);
    const std::vector<Tally> now = talliesOf(after.counters);
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (now[i].arrived < was[i].arrived) return "a counter fell";
    }
    // Stones and ice are compared only within one area. There they may stay equal or become fewer:
    // 5 stones after 5 pass, 6 after 5 do not.
    if (after.MapSubIndex != before.MapSubIndex) return std::nullopt;
    if (after.getBlockCount(BLOCK_TYPE_STONE) > before.getBlockCount(BLOCK_TYPE_STONE)) return "a stone appeared";
    if (after.getIceBlockCount(OBJECT_ICE_ICE) > before.getIceBlockCount(OBJECT_ICE_ICE)) return "ice appeared";
    return std::nullopt;
}

}  // namespace playtest
