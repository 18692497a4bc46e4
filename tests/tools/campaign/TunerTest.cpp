/*
 * Checks the two ends of tuning: how played attempts become figures for moves and scores, and how
 * a chosen allowance is saved into a stage source without disturbing the rest of it.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tools/campaign/tuning/Tuner.h"

namespace campaign {
namespace {

using playtest::StageReport;
using End = StageReport::End;

TEST(ResultsTest, LostAttemptsCountAgainstTheMovesNeededButNotInTheScores) {
    const Results results({{End::Won, 20, 900}, {End::Lost, 30, 5}, {End::Won, 10, 700}, {End::Broken, 3, 5}});
    EXPECT_EQ(results.winPercent(), 50);
    // The share is taken of all four attempts, not of the two wins. One win in four needs 10
    // moves, two need 20, and a third never came, so 75 percent has no answer.
    EXPECT_EQ(results.movesToWin(25), 10);
    EXPECT_EQ(results.movesToWin(50), 20);
    EXPECT_EQ(results.movesToWin(75), Results::kNever);
    EXPECT_EQ(results.scoreOfWins(0), 700);
}

TEST(CampaignTest, SavingAnAllowanceLeavesTheRestOfTheSourceAsItWasWritten) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::string folder = testing::TempDir() + "campaign-" + std::to_string(getpid());
    const std::string path = folder + "/stages/designed/007.stage";
    const std::string rest = bake::writeStage(Campaign(CONTENT_FOLDER).stage(7));
    const std::string grid = rest.substr(rest.find("\ntarget"));
    bake::writeFile(folder + "/tables/map/AllMap_MoveInfo.csv", "ClearIndex,IsHard\n7,1\n");
    // The note and the wide spacing would vanish if the file were written anew from the parsed
    // stage, so they show that just the numbers change.
    bake::writeFile(path, "moves 9\n# moves are scarce\ncolours   5\nstars 1 2 3" + grid);

    Campaign campaign(folder);
    campaign.saveAllowance(7, {21, {100, 200, 300}});

    EXPECT_EQ(bake::readFile(path), "moves 21\n# moves are scarce\ncolours   5\nstars 100 200 300" + grid);
    EXPECT_EQ(campaign.stage(7).map.header.Move_Count, 21);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace campaign
