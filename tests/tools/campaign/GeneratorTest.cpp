/*
 * Generates stages from the shipped kit and the campaign plan, then checks that a take is
 * repeatable and that late stages keep the map rules after a trip through their text form.
 */
#include <gtest/gtest.h>

#include "tools/bake/stages/StageRules.h"
#include "tools/campaign/generator/Generator.h"

namespace campaign {
namespace {

class GeneratorTest : public testing::Test {
protected:
    std::string textOf(int number, int take) const {
        return bake::writeStage(generateStage(kit_, plans_.at(number), take));
    }

    const Kit kit_ = Kit::load(CONTENT_FOLDER "/campaign");
    const std::map<int, StagePlan> plans_ = planCampaign();
};

TEST_F(GeneratorTest, ATakeIsAlwaysTheSameStageAndTheNextTakeAnother) {
    EXPECT_EQ(textOf(250, 1), textOf(250, 1));
    // `std::size` of the literal also counts its closing zero, so 9 characters go: the 8 of the
    // note and the one after it. Without this cut the take numbers alone would make the texts
    // differ.
    EXPECT_NE(textOf(250, 1).substr(std::size("# Take 1")), textOf(250, 2).substr(std::size("# Take 2")));
}

// By then every element is in play.
TEST_F(GeneratorTest, TheLastStagesKeepTheMapRulesOnceWrittenAndReadBack) {
    for (auto plan = plans_.lower_bound(350); plan != plans_.end(); ++plan) {
        const int number = plan->first;
        bake::Problems problems;
        bake::checkStage(bake::readStage({std::to_string(number), "", textOf(number, 1)}), {number}, problems);
        EXPECT_EQ(problems.lines(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace campaign
