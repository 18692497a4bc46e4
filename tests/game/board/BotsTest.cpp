/*
 * Plays the first shipped stage twice with each of two bots on one seed and expects equal reports.
 */
#include "tests/support/GameTest.h"
#include "tools/playtest/bots/StageRun.h"

namespace shoalkin {
namespace {

using playtest::Bot;
using End = playtest::StageReport::End;

TEST_F(GameTest, ASeedPlaysOutTheSameWayEveryTime) {
    const playtest::LoneStage stage = playtest::shippedStage(*this, 1);
    for (Bot bot : {Bot::Greedy, Bot::Impatient}) {
        const playtest::StageReport first = playStage(*this, stage, bot, 5);
        // Two runs broken in the same way would still be equal.
        EXPECT_NE(first.end, End::Broken) << first.problem;
        EXPECT_EQ(playStage(*this, stage, bot, 5), first);
    }
}

}  // namespace
}  // namespace shoalkin
