/*
 * Puts falling things on the first area and sets the targets that are only counted. Each public
 * function adds at least one target, and those that place pieces do so through scatter, launchPair
 * or a trace of their own. A count that the board does not hold from the start is estimated by
 * countFor from the blocks that a game clears. Targets for colours and rockets depend on how many
 * slots are still spare, so they must be set after those of the other elements.
 */
#include <algorithm>

#include "tools/campaign/generator/Furnishing.h"
#include "tools/campaign/generator/StageDraft.h"

namespace campaign::furnish {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;

// With many more, each burst lets in enough balloons to set off the next, and one turn can go on for a minute.
constexpr int kMostBalloonPercent = 12;
constexpr int kShortestDrop = 4;
// Multiplied by 1000 in scoreTarget, because countFor takes its rate per thousand blocks.
constexpr int kPointsPerBlock = 38;

// A share of the blocks that a game clears, give or take a fifth, as a round figure.
int countFor(StageDraft& stage, int perThousandBlocks, int step) {
    // The divisor joins the thousand of the rate and the hundred of the percentage. With 1500
    // blocks, a rate of 120 and a roll of 100 this gives 180; a 183 in steps of 5 would become
    // 185. The result is never below one step.
    const int count = stage.blocksPerGame() * perThousandBlocks * stage.dice.between(80, 120) / 100'000;
    return std::max((count + step / 2) / step, 1) * step;
}

int scatter(StageDraft& stage, int value, int least) {
    AreaDraft& area = stage.areas.front();
    const auto marks = area.trace(stage.kit.walls, {Fit::Ground::Free, least, area.freeCells() / 4}, stage.dice);
    for (const Mark& mark : marks) area.placeBlock(mark.cell, value);
    return static_cast<int>(marks.size());
}

// Places a drop object and its mirror image where lanes begin that lead to an exit. Answers how many that makes.
int launchPair(StageDraft& stage, int value) {
    AreaDraft& area = stage.areas.front();
    std::vector<Cell> starts = area.springs();
    // Keeps free starts whose block falls at least four cells and rests on an exit. The exits are
    // read from BoxPointList, so dropObjects has to fill that list first.
    std::erase_if(starts, [&](Cell cell) {
        const auto [end, passed] = area.restingPlace(cell);
        return !area.offers(cell, Fit::Ground::Free) || passed < kShortestDrop ||
               std::ranges::count(area.map.BoxPointList, end) == 0;
    });
    if (starts.empty()) throw Misfit{};
    const Cell first = stage.dice.pick(starts);
    // The twin stays only if it passed the same filter, and a start on the axis is its own twin,
    // so one or two are left.
    std::erase_if(starts, [&](Cell cell) { return cell != first && cell != area.twinOf(first); });
    for (const Cell cell : starts) area.placeBlock(cell, value);
    return static_cast<int>(starts.size());
}

}  // namespace

void dropObjects(StageDraft& stage) {
    AreaDraft& area = stage.areas.front();
    area.map.BoxPointList = area.mouths();
    const int kind = stage.dice.between(0, 2);
    // Adding 1 or 2 modulo 3 always gives another kind: from 2 it leads to 0 or 1.
    const int otherKind = (kind + stage.dice.between(1, 2)) % 3;
    const int placed = launchPair(stage, kDropObject + kind);
    if (stage.dice.chance(50)) {
        stage.addTarget(eMISSION_TYPE_DROP_1 + kind, placed + launchPair(stage, kDropObject + kind));
    } else {
        stage.addTarget(eMISSION_TYPE_DROP_1 + kind, placed);
        stage.addTarget(eMISSION_TYPE_DROP_1 + otherKind, launchPair(stage, kDropObject + otherKind));
    }
}

void snacks(StageDraft& stage) {
    const int placed = scatter(stage, kPetSnack, 6);
    stage.extras[kPetSnack] = 30;
    stage.addTarget(eMISSION_TYPE_PET_SNACK, placed + countFor(stage, 80, 1));
}

void pigs(StageDraft& stage) {
    const int placed = scatter(stage, kPig, 6);
    const bool moreFall = stage.dice.chance(50);
    if (moreFall) stage.extras[kPig] = 12;
    // Without further pigs falling in, the target is exactly the number placed.
    stage.addTarget(eMISSION_TYPE_PIG, placed + (moreFall ? countFor(stage, 12, 1) : 0));
}

void vases(StageDraft& stage) {
    stage.addTarget(eMISSION_TYPE_VASE, scatter(stage, kVase, 10));
}

void balloons(StageDraft& stage) {
    AreaDraft& area = stage.areas.front();
    for (const Mark& mark : area.trace(stage.kit.spots, {Fit::Ground::Free, 3}, stage.dice))
        area.placeBlock(mark.cell, kBalloon);
    stage.header.Use_BalloonPercent = stage.dice.between(9, kMostBalloonPercent);
    stage.addTarget(stage.dice.oneOf({eMISSION_TYPE_BALLOON, eMISSION_TYPE_BLOCK_7}), countFor(stage, 120, 5));
}

// The coin target is met when the moves run out, whatever its count.
void coins(StageDraft& stage) {
    scatter(stage, kCoin, 6);
    stage.header.Use_CoinPercent = stage.dice.between(4, 7);
    stage.addTarget(eMISSION_TYPE_COIN, 1);
}

void colourTargets(StageDraft& stage) {
    const int wanted = stage.spareTargets() == kMissionSlots ? stage.dice.between(2, 3) : 1;
    const int count = countFor(stage, 1000 / stage.colours, 5);
    const int first = stage.dice.between(0, stage.colours - 1);
    // Wraps round the colours in play: with five of them, a first of 4 and three wanted, it takes
    // 4, 0 and 1.
    for (int i = 0; i < wanted; ++i) stage.addTarget(eMISSION_TYPE_BLOCK_1 + (first + i) % stage.colours, count);
}

void rocketTargets(StageDraft& stage) {
    const int count = countFor(stage, 10, 1) + 1;
    const bool both = stage.spareTargets() == kMissionSlots;
    const bool columns = stage.dice.chance(50);
    // With all slots spare both directions become targets; otherwise the roll picks exactly one.
    if (both || columns) stage.addTarget(eMISSION_TYPE_SPECIAL_HEIGHT, count);
    if (both || !columns) stage.addTarget(eMISSION_TYPE_SPECIAL_WIDTH, count);
}

void bombTarget(StageDraft& stage) {
    stage.addTarget(eMISSION_TYPE_SPECIAL_BOOM, countFor(stage, 11, 1) + 1);
}

void rainbowTarget(StageDraft& stage) {
    stage.addTarget(eMISSION_TYPE_SPECIAL_FIVE, stage.dice.between(3, 4));
}

void scoreTarget(StageDraft& stage) {
    stage.addTarget(eMISSION_TYPE_SCORE, countFor(stage, 1000 * kPointsPerBlock, 500));
}

}  // namespace campaign::furnish
