/*
 * Places the things that stand still, by three routes: big blocks on the pads, single pieces on
 * the spots, and walls or hindrances along the wall patterns. The public functions choose the map
 * values and the limits, and hand the work to placeBigBlocks, placeOnSpots or buildWalls. Where a
 * target depends on what was placed, it is worked out from the number that the helper answers.
 * Hindrances set no target.
 */
#include <algorithm>

#include "tools/campaign/generator/Elements.h"
#include "tools/campaign/generator/Furnishing.h"
#include "tools/campaign/generator/StageDraft.h"

namespace campaign::furnish {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;
using enum Fit::Ground;

constexpr int kCookiesInACupboard = 10;
constexpr int kDucklingsInATub = 3;
constexpr int kCandlesOnACake = 8;

// Answers how many it placed in the last area.
int placeBigBlocks(StageDraft& stage, int value, int most) {
    constexpr int kCells = 4;
    int placed = 0;
    for (AreaDraft& area : stage.areas) {
        // The limits are counted in cells, so the least is one block of four.
        const auto marks = area.trace(stage.kit.pads, {Midstream, kCells, most * kCells, 100}, stage.dice);
        for (const Mark& mark : marks) {
            // The first mark of a block in scan order becomes its corner, and the block reaches
            // right and up from there. Its other marks are then taken, and are passed over here.
            if (!area.offers(mark.cell, Free)) continue;
            for (const Cell step : {kStepRight, kStepUp, kStepRight + kStepUp}) {
                // Pieces already placed need not be undone, because the generator drops the whole
                // draft on a Misfit.
                if (!area.offers(mark.cell + step, Free)) throw Misfit{};
                area.placeBlock(mark.cell + step, kNoBlock);
            }
            area.placeBlock(mark.cell, value);
        }
        // Four marks make one block, so 12 marks count as 3.
        placed = static_cast<int>(marks.size()) / kCells;
    }
    return placed;
}

std::vector<Mark> placeOnSpots(StageDraft& stage, int value, int least, int most) {
    AreaDraft& area = stage.areas.front();
    const auto marks = area.trace(stage.kit.spots, {Midstream, least, most, 100}, stage.dice);
    for (const Mark& mark : marks) area.placeBlock(mark.cell, value);
    return marks;
}

// A wall takes from a seventh to a third of the room that is left, and a hindrance at most a fifth.
struct WallKind {
    Family family;
    // The map values of the thing that takes one hit, two hits, and so on.
    std::vector<int> values;
    // Nets and crates go over a block, and so use placeCover instead.
    void (AreaDraft::*place)(Cell, int) = &AreaDraft::placeBlock;
};

void buildWalls(StageDraft& stage, const WallKind& kind) {
    const int mostHits = static_cast<int>(kind.values.size());
    for (AreaDraft& area : stage.areas) {
        const int room = area.freeCells();
        // With 63 free cells a wall gets 9 to 21 of them and a hindrance 4 to 12.
        const Fit fit = kind.family == Family::Wall ? Fit{Midstream, room / 7, room / 3} : Fit{Midstream, 4, room / 5};
        // The value for one hit has index 0, so hitsAt has to answer from 1 to mostHits.
        for (const Mark& mark : area.trace(stage.kit.walls, fit, stage.dice)) {
            (area.*kind.place)(mark.cell, kind.values[stage.hitsAt(mark, mostHits) - 1]);
        }
    }
}

// Relies on the four map values following one another, from the weakest to the toughest.
std::vector<int> fourFrom(int first) {
    return {first, first + 1, first + 2, first + 3};
}

}  // namespace

void cupboards(StageDraft& stage) {
    stage.addTarget(eMISSION_TYPE_CABINET, placeBigBlocks(stage, kCookieOven, 4) * kCookiesInACupboard);
}

void chests(StageDraft& stage) {
    placeBigBlocks(stage, kStrongbox, stage.areas.size() > 1 ? 2 : 4);
    stage.addTarget(eMISSION_TYPE_STRONGBOX);
}

void tubs(StageDraft& stage) {
    // One duckling fewer than the tubs yield: two tubs ask for 5, a single one for 2.
    stage.addTarget(eMISSION_TYPE_DROP_1, placeBigBlocks(stage, kDoughnutOven, 2) * kDucklingsInATub - 1);
    AreaDraft& area = stage.areas.front();
    // The area may have been bridged when it was added; if it has links already, they are not made
    // twice.
    if (area.map.ConnectPointList.empty()) area.bridgeHoles();
    area.map.BoxPointList = area.mouths();
}

void cakes(StageDraft& stage) {
    stage.addTarget(eMISSION_TYPE_CAKE, placeBigBlocks(stage, kCake, 4) * kCandlesOnACake);
}

void seaweedBoxes(StageDraft& stage) {
    placeBigBlocks(stage, kPinkBox, 2);
    stage.addTarget(eMISSION_TYPE_WEEDS);
}

void mailboxes(StageDraft& stage) {
    const int boxes = static_cast<int>(placeOnSpots(stage, kMailbox, 2, 5).size());
    // Three boxes ask for 4 * 2 * 4 = 32 or 48 with five colours, and for 48 or 72 with four.
    stage.addTarget(eMISSION_TYPE_MAILBOX, (boxes + 1) * stage.dice.between(2, 3) * (stage.colours > 4 ? 4 : 6));
}

void pinwheels(StageDraft& stage) {
    placeOnSpots(stage, kPinwheel, 3, 6);
    stage.addTarget(eMISSION_TYPE_PINWHEEL);
}

// Each key lies in the thickest crate, with thinner ones around it.
void keys(StageDraft& stage) {
    AreaDraft& area = stage.areas.front();
    const auto marks = placeOnSpots(stage, kBoxedObject, 3, 6);
    const bool packedRound = marks.size() <= 4;
    for (const Mark& mark : marks) {
        // Toughness may be 4, but the last crate value is kBox + 3.
        area.placeCover(mark.cell, kBox + std::min(stage.toughness, 3));
        const Cell flow = area.map.flowAt(mark.cell);
        for (const Cell step : kNeighbourSteps) {
            // Up to four keys are closed in on every side but the one that the flow comes from.
            // With more keys, only the cell ahead in the flow gets a crate, which leaves more of
            // the board open.
            const bool wanted = step == flow || (packedRound && step != -flow);
            if (wanted && area.offers(mark.cell + step, Midstream)) area.placeCover(mark.cell + step, kBox);
        }
    }
    stage.addTarget(eMISSION_TYPE_BOX);
}

void hats(StageDraft& stage) {
    const int placed = static_cast<int>(placeOnSpots(stage, kMagicHat, 2, 5).size());
    // Two hats ask for 9 to 18, in steps of 3.
    stage.addTarget(eMISSION_TYPE_BLOCK_6, 3 * (placed + stage.dice.between(1, 4)));
}

void stones(StageDraft& stage) {
    buildWalls(stage, {Family::Wall, fourFrom(kStone)});
    stage.addTarget(eMISSION_TYPE_STONE);
}

void butterflies(StageDraft& stage) {
    buildWalls(stage, {Family::Wall, fourFrom(kButterflyStone)});
    stage.addTarget(eMISSION_TYPE_BUTTERFLY);
}

void chocolate(StageDraft& stage) {
    buildWalls(stage, {Family::Wall, {kWhiteChoco1, kWhiteChoco2, kWhiteChoco3}});
    stage.addTarget(eMISSION_TYPE_WHITECHOCO);
}

void urchins(StageDraft& stage) {
    buildWalls(stage, {Family::Wall, {kStoneInfection}});
    stage.addTarget(eMISSION_TYPE_STONE_INFECTION);
}

void boulders(StageDraft& stage) {
    buildWalls(stage, {Family::Hindrance, fourFrom(kStone)});
}

void nets(StageDraft& stage) {
    buildWalls(stage, {Family::Hindrance, {kWeb}, &AreaDraft::placeCover});
}

void crates(StageDraft& stage) {
    buildWalls(stage, {Family::Hindrance, fourFrom(kBox), &AreaDraft::placeCover});
}

}  // namespace campaign::furnish
