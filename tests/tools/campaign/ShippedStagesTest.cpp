/*
 * Checks the finished campaign as a whole, from the stage files in the content folder. Small
 * predicates say whether a stage holds some element, and `stagesThat` turns one into the list of
 * stage numbers where it is true. From these lists the tests read when an element first appears
 * and how often it returns. The others compare neighbouring stages and count the hard ones.
 */
#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "tools/bake/stages/AreaSurvey.h"
#include "tools/bake/stages/Legend.h"
#include "tools/campaign/Campaign.h"
#include "tools/campaign/generator/Syllabus.h"

namespace campaign {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;
using Holds = std::function<bool(const bake::StageSource&)>;

// The least number of stages on which an element or a target must appear to count as returning
// often.
constexpr int kManyTimes = 7;

Holds inLayer(MapLayer MapData::*layer, int first, int count = 1) {
    // The outer lambda copies its arguments because the predicate is called long after `inLayer`
    // has returned. The inner ones run at once and may use references.
    return [=](const bake::StageSource& stage) {
        return std::ranges::any_of(stage.map.areas, [&](const MapData& area) {
            return std::ranges::any_of(kAllCells, [&](Cell cell) {
                // The mask comes first, so a value on a cell outside the board does not count as
                // the element being there.
                return area.BoardMask[cell] && bake::inFamily((area.*layer)[cell], first, count);
            });
        });
    };
}

Holds block(int first, int count = 1) {
    return inLayer(&MapData::BlockLayer, first, count);
}

Holds floor(int first, int count = 1) {
    return inLayer(&MapData::BottomLayer, first, count);
}

class ShippedStagesTest : public testing::Test {
protected:
    std::vector<int> stagesThat(const Holds& holds) const {
        std::vector<int> numbers;
        for (const auto& [number, stage] : campaign_.stages()) {
            // The test of arrivals takes the front of this list as the first stage, so it needs
            // `stages()` to go up by number.
            if (holds(stage)) numbers.push_back(number);
        }
        return numbers;
    }

    Campaign campaign_{CONTENT_FOLDER};
};

TEST_F(ShippedStagesTest, NoTwoAreAlikeAndNeighboursDifferInOutlineAndTargets) {
    // Stops here if the count is wrong, as the loop below asks for each number up to
    // `kStageCount`.
    ASSERT_EQ(campaign_.stages().size(), kStageCount);
    std::set<std::string> layouts;
    for (int number = 1; number <= kStageCount; ++number) {
        const bake::StageSource& stage = campaign_.stage(number);
        // Writes a stage with nothing but its areas, so two boards that differ just in moves,
        // stars or targets count as alike. `insert` reports false when the same text is already in
        // the set.
        EXPECT_TRUE(layouts.insert(bake::writeStage({.map = {.areas = stage.map.areas}})).second) << number;
        if (number == 1) continue;
        EXPECT_FALSE(shareOutline(stage, campaign_.stage(number - 1))) << number;
        EXPECT_FALSE(shareTargets(stage, campaign_.stage(number - 1))) << number;
    }
}

TEST_F(ShippedStagesTest, EachElementArrivesOnItsHandMadeStageAndOftenReturns) {
    // Each number is the very first stage that may hold the element. An earlier stage that uses it
    // fails the test, even if the listed one holds it too.
    const std::pair<int, Holds> arrivals[] = {
        {7, floor(kIce, 3)},
        {8, floor(kHiddenTile, 2)},
        {12, block(kDropObject, 3)},
        {15, block(kStone, 4)},
        {18, inLayer(&MapData::TopLayer, kWeb)},
        {21, block(kCookieOven)},
        {24, inLayer(&MapData::TopLayer, kBox, 4)},
        {25, [](const bake::StageSource& stage) { return stage.preset != PresetQueues{}; }},
        {28, [](const auto& stage) { return !stage.map.areas[0].ConnectPointList.empty(); }},
        {31, block(kMailbox)},
        {34, inLayer(&MapData::DirectionLayer, kFlowUp)},
        {36, block(kCoin)},
        {38, [](const auto& stage) { return stage.map.areas.size() > 1; }},
        {41, block(kPetSnack)},
        {45, inLayer(&MapData::DirectionLayer, kFlowRight)},
        {47, inLayer(&MapData::DirectionLayer, kFlowLeft)},
        {51, block(kPinwheel)},
        {61, block(kBalloon)},
        {71, [](const auto& stage) { return bake::placedFor(stage.map, eMISSION_TYPE_WHITECHOCO) > 0; }},
        {81, block(kPinkBox)},
        {91, floor(kCleaned)},
        {101, block(kStrongbox)},
        {121, block(kButterflyStone, 4)},
        {141, block(kBoxedObject)},
        {161, floor(kBadInfection)},
        {181, block(kDoughnutOven)},
        {201, block(kPig)},
        {261, block(kStoneInfection)},
        {291, block(kVase)},
        {321, block(kMagicHat)},
        {351, block(kCake)},
    };
    for (const auto& [first, holds] : arrivals) {
        const std::vector<int> numbers = stagesThat(holds);
        // Must come before `front()`, which is undefined on an empty list.
        ASSERT_GE(numbers.size(), kManyTimes) << first;
        EXPECT_EQ(numbers.front(), first);
        EXPECT_TRUE(campaign_.isDesigned(first)) << first;
    }
}

TEST_F(ShippedStagesTest, EveryTargetThatTheHudCanShowIsOftenSet) {
    for (int type = 1; type <= eMISSION_TYPE_WEEDS; ++type) {
        // Types without a word in the legend cannot be written in a stage source, so no stage is
        // expected to set them.
        if (!bake::targetLegend().has(type) || type == eMISSION_TYPE_SPECIAL_FISH) continue;
        EXPECT_GE(stagesThat([&](const auto& stage) { return stage.map.header.hasTarget(type); }).size(), kManyTimes)
            << bake::targetLegend().wordFor(type);
    }
}

TEST_F(ShippedStagesTest, AboutOneInTenIsHardAndNeverTwoInARow) {
    int hard = 0;
    for (int number = 1; number <= kStageCount; ++number) {
        hard += campaign_.isHard(number);
        // Looks one stage ahead, so on the last round `isHard` is asked about `kStageCount + 1`.
        EXPECT_FALSE(campaign_.isHard(number) && campaign_.isHard(number + 1)) << number;
    }
    // Up to 5 hard stages more or fewer than a tenth of the campaign are accepted.
    EXPECT_NEAR(hard, kStageCount / 10, 5);
}

}  // namespace
}  // namespace campaign
