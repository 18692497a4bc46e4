/*
 * Checks a stage that has been read against the rules of play and adds what it finds to a shared
 * Problems list, with the place in the source, instead of stopping at the first fault. checkStage
 * turns away a stage without areas, then lets StageRules take either the demonstration path or the
 * played path, depending on the name. StageRules judges the settings, the targets and what must go
 * together, and hands the checks within one area to an AreaRules made for that area.
 * checkItemGuideStage is a separate entry for stages that introduce an item, and works out which
 * cells the free try reaches and whether one of them counts.
 */
#include "tools/bake/stages/StageRules.h"

#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/stages/AreaRules.h"
#include "tools/bake/stages/Legend.h"

namespace bake {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;

constexpr size_t kMostAreas = 4;
// With this many moves left the game sounds its alert.
constexpr int kFewMoves = 5;
constexpr int kCakeColours = 4;
constexpr Cell kMiddle{4, 4};
// The columns and rows that the demonstration panel has room for.
constexpr int kPanelFirst = 2;
// Together with kPanelFirst this allows 2, 3, 4, 5 and 6 for both x and y.
constexpr int kPanelCells = 5;

// The counters of all other targets carry over from one area to the next.
constexpr int kPerAreaTargets[] = {
    eMISSION_TYPE_STONE,          eMISSION_TYPE_ICE,        eMISSION_TYPE_ICE_INFECTION, eMISSION_TYPE_STONE_INFECTION,
    eMISSION_TYPE_FILL_INFECTION, eMISSION_TYPE_HIDDEN_1X2, eMISSION_TYPE_HIDDEN_2X2,    eMISSION_TYPE_HIDDEN_2X3,
    eMISSION_TYPE_STRONGBOX,      eMISSION_TYPE_WHITECHOCO, eMISSION_TYPE_WEEDS};

// The guide's hand moves the block on `from` to `to`, where it matches `partners`. Without partners it joins two
// specials.
struct GuidedSwap {
    int stage;
    Cell from;
    Cell to;
    std::vector<Cell> partners;
};

// The partners lie around `to`, not `from`. For stage 3 the block goes from 3,6 to 4,6, where 4,5
// and 4,7 complete a column of three and 5,6 and 6,6 a row of three. A stage that is given a new
// board must keep these cells as they are here, or checkGuidedSwap reports it.
const GuidedSwap kGuidedSwaps[] = {
    {1, {3, 4}, {4, 4}, {{5, 4}, {6, 4}}},
    {2, {4, 5}, {4, 4}, {{3, 4}, {5, 4}, {6, 4}}},
    {3, {3, 6}, {4, 6}, {{4, 5}, {4, 7}, {5, 6}, {6, 6}}},
    {4, {4, 6}, {4, 5}, {{2, 5}, {3, 5}, {5, 5}, {6, 5}}},
    {5, {4, 6}, {3, 6}, {{2, 6}, {2, 5}, {3, 5}}},
    {6, {4, 4}, {4, 3}, {}},
    {61, {4, 6}, {4, 5}, {{3, 5}, {5, 5}}},
};

// The last argument of inFamily is a number of values, not an upper bound, so four values from
// kBox on count as a cover here. onBoard comes first, so that the layer is read only for a cell of
// the board.
bool isUncovered(const MapData& area, Cell cell) {
    return onBoard(area, cell) && !inFamily(area.TopLayer[cell], kBox, 4) && area.TopLayer[cell] != kWeb;
}

// Cells outside the board's mask are ignored, whatever the layer has there. With the default count
// the test is for exactly the value `first`.
bool holds(const MapData& area, const MapLayer& layer, int first, int count = 1) {
    return std::ranges::any_of(kAllCells,
                               [&](Cell cell) { return area.BoardMask[cell] && inFamily(layer[cell], first, count); });
}

// The cells whose blocks the item surely clears when its guide aims it at the middle: one cell, the middle's row and
// column, or every block of the middle's colour, which can be known only where no block is dealt at random.
std::vector<Cell> freeTryReach(const MapData& area, int item) {
    const int colour = area.BlockLayer[kMiddle];
    // Any item other than 1 and 2 takes the colour path. Where some block is dealt at random, that
    // path shrinks to the middle cell alone, because no other block's colour is certain.
    const auto reached = [&](Cell cell) {
        if (item == 1) return cell == kMiddle;
        if (item == 2) return cell.x == kMiddle.x || cell.y == kMiddle.y;
        return cell == kMiddle || (fixesEveryBlock(area) && area.BlockLayer[cell] == colour);
    };
    std::vector<Cell> reach;
    for (const Cell cell : kAllCells) {
        if (onBoard(area, cell) && reached(cell)) reach.push_back(cell);
    }
    return reach;
}

// Whether clearing the cell's block counts for a target, whatever the start check deals: the ice or weeds beneath
// it, or its colour where it stays where it is put.
bool freeTryCounts(const MapDataLight& header, const MapData& area, Cell cell) {
    const int floor = area.BottomLayer[cell];
    if (inFamily(floor, kIce, 3) && header.hasTarget(eMISSION_TYPE_ICE)) return true;
    if (inFamily(floor, kWeeds, 3) && header.hasTarget(eMISSION_TYPE_WEEDS)) return true;
    // A colour of 1 to 6 is turned into its target by offset, so colour 3 becomes
    // eMISSION_TYPE_BLOCK_1 + 2. This needs the six colour targets to stay consecutive in the
    // enum.
    const int colour = matchingKind(area.BlockLayer[cell]);
    return fixesEveryBlock(area) && inFamily(colour, 1, 6) && header.hasTarget(eMISSION_TYPE_BLOCK_1 + colour - 1);
}

// Holds references only, so the stage and the problems must outlive it. The methods can be const
// and still add problems, since the list belongs to the caller.
class StageRules {
public:
    StageRules(const StageSource& stage, Problems& problems)
        : stage_(stage), header_(stage.map.header), problems_(problems) {}

    void checkPlayedStage(int number) const {
        // The arguments are the first value and how many follow from it: 3 and 4 accept 3, 4, 5
        // and 6.
        checkSetting("colours", inFamily(header_.Block_Kind_Count, 3, 4), "a stage has 3 to 6 colours");
        checkSetting("moves", header_.Move_Count > kFewMoves, "a stage has more than 5 moves");
        // The comparisons are strict, so two equal star scores break the rule as much as falling
        // ones.
        checkSetting("stars",
                     0 < header_.Rank_Score_1 && header_.Rank_Score_1 < header_.Rank_Score_2 &&
                         header_.Rank_Score_2 < header_.Rank_Score_3,
                     "the three star scores rise from above 0");
        checkSetting("balloons", areaCount() == 1 || header_.Use_BalloonPercent == 0,
                     "a stage of several areas spawns no balloons");
        for (const std::deque<int>& queue : stage_.preset) {
            checkSetting("preset", std::ranges::all_of(queue, [](int value) { return blockLegend().has(value); }),
                         "the preset holds a value without a meaning");
        }
        checkTargets();
        // Areas count from 0, so kMostAreas is the index of the fifth area, the first one too
        // many. The loop below still checks the surplus areas as well.
        if (areaCount() > kMostAreas) area(kMostAreas).report("a stage has at most four areas");
        for (size_t index = 0; index < areaCount(); ++index) {
            area(index).checkCells();
            area(index).checkFlow();
            area(index).checkOpening();
            checkCompanions(index);
        }
        // A stage number that is not in the table gives the end of the array, and no swap is
        // checked.
        const auto guided = std::ranges::find(kGuidedSwaps, number, &GuidedSwap::stage);
        if (guided != std::end(kGuidedSwaps)) checkGuidedSwap(*guided);
    }

    // Reads area 0 without a test, which relies on checkStage having turned away a stage with no
    // area.
    void checkDemonstration() const {
        checkSetting("colours", inFamily(header_.Block_Kind_Count, 1, 6), "a demonstration has 1 to 6 colours");
        // The demonstration board counts no colours, so that such a target keeps it from ever being cleared.
        bool endless = false;
        // One colour target with a count above 0 in any slot is enough.
        for (int slot = 0; slot < kMissionSlots; ++slot)
            endless |= isColourMission(header_.typeAt(slot)) && header_.countAt(slot) > 0;
        if (!endless) problems_.add(stage_.lines.ofTarget(0), "a demonstration needs a colour target");
        if (areaCount() > 1) area(1).report("a demonstration has one area");
        area(0).checkCells();
        area(0).checkOpening();
        const MapData& first = stage_.map.areas[0];
        // Stops at the first cell that breaks a rule, so one mistake that covers the whole board
        // gives one report and not dozens.
        for (const Cell cell : kAllCells) {
            if (!first.BoardMask[cell]) continue;
            if (!inFamily(cell.x, kPanelFirst, kPanelCells) || !inFamily(cell.y, kPanelFirst, kPanelCells)) {
                return area(0).report(cell, "a demonstration keeps within columns and rows 2 to 6");
            }
            if (first.flowAt(cell) != kStepDown) return area(0).report(cell, "a demonstration's blocks fall down");
            if (isRandomInDemonstration(first, cell)) return area(0).report(cell, "a demonstration fixes every block");
        }
    }

private:
    size_t areaCount() const { return stage_.map.areas.size(); }
    AreaRules area(size_t index) const { return {stage_, index, problems_}; }

    void checkSetting(const std::string& keyword, bool kept, const char* rule) const {
        if (!kept) problems_.add(stage_.lines.ofSetting(keyword), rule);
    }

    void checkTargets() const {
        if (header_.typeAt(0) == eMISSION_TYPE_NONE)
            problems_.add(stage_.lines.ofTarget(0), "the first target is empty");
        for (int slot = 0; slot < kMissionSlots; ++slot) {
            if (header_.typeAt(slot) == eMISSION_TYPE_NONE) continue;
            if (const char* fault = targetFault(slot)) problems_.add(stage_.lines.ofTarget(slot), fault);
        }
    }

    // Gives the first fault found, or null when the target is in order, so a slot gets at most one
    // report. The order matters: the type is known to have a meaning before its count and its
    // placed things are looked at.
    const char* targetFault(int slot) const {
        const int type = header_.typeAt(slot);
        // Only the slot just before is looked at, so the first target after a gap gets the report.
        // With slots 0 and 3 filled and 1 and 2 empty, that is slot 3.
        if (slot > 0 && header_.typeAt(slot - 1) == eMISSION_TYPE_NONE) return "empty target slots come last";
        if (!targetLegend().has(type) || type == eMISSION_TYPE_SPECIAL_FISH)
            return "the HUD has no icon for this target";
        // The first use of a type passes, and each later slot with the same type is reported.
        if (header_.firstSlotOf(type) != slot) return "the target is given twice";
        if (header_.countAt(slot) < 1) return "a target's count is above 0";
        const bool countedByHud = type == eMISSION_TYPE_BUTTERFLY || type == eMISSION_TYPE_PINWHEEL;
        if (countedByHud && placedFor(stage_.map, type) != header_.countAt(slot))
            return "the count differs from the number placed";
        if (areaCount() > 1 && std::ranges::count(kPerAreaTargets, type) == 0)
            return "this target does not work over several areas";
        // Each area is asked on its own, so a stage fails when its second area holds nothing, even
        // if the first one holds enough for the whole count.
        const auto lacksIt = [&](const MapData& each) { return placedFor(each, type) == 0; };
        return std::ranges::any_of(stage_.map.areas, lacksIt) ? "an area holds nothing for this target" : nullptr;
    }

    // Things that need, or rule out, something else in the stage.
    void checkCompanions(size_t index) const {
        const MapData& here = stage_.map.areas[index];
        // The flag has the opposite sense to the one in checkSetting: true means that the rule is
        // broken.
        const auto forbid = [&](bool broken, const char* rule) {
            if (broken) area(index).report(rule);
        };
        const bool cleaning = header_.hasTarget(eMISSION_TYPE_FILL_INFECTION);
        forbid(holds(here, here.BlockLayer, kPinkBox) && header_.hasTarget(eMISSION_TYPE_ICE),
               "pink boxes never go with the ice target");
        forbid(holds(here, here.BlockLayer, kMagicHat) && !header_.hasTarget(eMISSION_TYPE_BLOCK_6),
               "hats need the target colour6");
        forbid(holds(here, here.BlockLayer, kCake) && header_.Block_Kind_Count < kCakeColours,
               "cakes need colours 1 to 4");
        // Looks at this area alone, so each area of a cleaning stage needs a clean cell of its
        // own.
        forbid(cleaning && !holds(here, here.BottomLayer, kCleaned), "cleaning needs a clean cell to spread from");
        forbid(cleaning && holds(here, here.TopLayer, kStatue, 3), "statues never go with cleaning");
    }

    void checkGuidedSwap(const GuidedSwap& swap) const {
        const MapData& first = stage_.map.areas[0];
        if (areaCount() > 1) area(1).report("a guided stage has one area");
        if (!fixesEveryBlock(first)) area(0).report("a guided stage fixes every block");
        // A covered cell fails whatever block it holds, and gets the same message as a wrong
        // block.
        const auto expect = [&](Cell cell, bool kept, const char* what) {
            if (!kept || !isUncovered(first, cell))
                area(0).report(cell, fmt::format("the guided swap needs {} here", what));
        };
        const int moved = first.BlockLayer[swap.from];
        const int other = first.BlockLayer[swap.to];
        // The table's entry for two specials ends here, as there is no colour to compare.
        if (swap.partners.empty()) {
            expect(swap.from, isSpecial(moved), "a special");
            expect(swap.to, isSpecial(other), "a special");
            return;
        }
        // Starting from 1, a count of kBalloon makes kBalloon itself the highest value accepted.
        expect(swap.from, inFamily(moved, 1, kBalloon), "a plain block");
        // If both blocks had one colour, the swap would change nothing. On stage 1 the cells 3,4
        // to 6,4 would then be a line before the hand moves.
        expect(swap.to, inFamily(other, 1, kBalloon) && other != moved, "a plain block of another colour");
        for (const Cell partner : swap.partners)
            expect(partner, first.BlockLayer[partner] == moved, "the moved block's colour");
    }

    static bool isRandomInDemonstration(const MapData& area, Cell cell) {
        const int value = area.BlockLayer[cell];
        // A two by two block is written in its lower left cell and covers the cells to the right,
        // above and diagonally above. For 5,5 the cells asked are therefore 4,5 and 5,4 and 4,4. A
        // covered cell has no block of its own to fix, so its value is not taken for a random one.
        const bool underBigBlock = std::ranges::any_of(
            std::array{kStepLeft, kStepDown, kStepLeft + kStepDown},
            [&](Cell step) { return onBoard(area, cell + step) && isTwoByTwo(area.BlockLayer[cell + step]); });
        return (value == kRandomColour || value == kNoBlock || value == kCoin) && !underBigBlock;
    }

    const StageSource& stage_;
    const MapDataLight& header_;
    Problems& problems_;
};

}  // namespace

void checkStage(const StageSource& stage, StageName name, Problems& problems) {
    // Both paths below read area 0, so nothing else can be checked without one.
    if (stage.map.areas.empty()) return problems.add(stage.lines.ofArea(0), "the stage has no area");
    const StageRules rules(stage, problems);
    name.demonstration ? rules.checkDemonstration() : rules.checkPlayedStage(name.number);
}

void checkItemGuideStage(const StageSource& stage, int item, Problems& problems) {
    // Throws std::out_of_range for a stage without areas, so the caller must have ruled that out.
    const MapData& first = stage.map.areas.at(0);
    if (stage.map.areas.size() > 1) problems.add(stage.lines.ofArea(1), "a guided stage has one area");
    const AreaRules rules(stage, 0, problems);
    // Returns here because the reach of the colour item is worked out from the middle's value,
    // which has to be one of the colours 1 to 6.
    if (!isUncovered(first, kMiddle) || !inFamily(first.BlockLayer[kMiddle], 1, 6))
        return rules.report(kMiddle, "an item's guide needs a plain block of a fixed colour here");
    const auto counts = [&](Cell cell) { return freeTryCounts(stage.map.header, first, cell); };
    // A single counting cell within the item's reach satisfies the rule.
    if (!std::ranges::any_of(freeTryReach(first, item), counts))
        rules.report(kMiddle, "the item's free try here counts for no target");
}

}  // namespace bake
