/*
 * Checks the clock, the host bridge and the settings store while the test steps the frames itself.
 * Work that is put off, such as host answers, actions and commits, happens only as frames() runs,
 * so each test can look at the state between two steps.
 */
#include "engine/actions/Actions.h"
#include "engine/host/MethodTableHost.h"
#include "engine/scene/Node.h"
#include "engine/services/Settings.h"
#include "tests/support/GameTest.h"

namespace engine {
namespace {

using Headless = shoalkin::EngineTest;
using testing::ElementsAre;

TEST_F(Headless, TheWallClockMovesWithTheFramesAndKeepsItsOwnZone) {
    clock().setZone(9 * 3600);
    clock().setLocal(2024, 2, 28, 23, 59, 0);
    const std::int64_t start = wallClock().milliseconds();
    frames(3600);
    EXPECT_EQ(wallClock().milliseconds() - start, 60'000);
    EXPECT_EQ(wallClock().localNow().tm_mday, 29);
    // 3600 frames make 60 seconds, which carries 23:59 to midnight of the leap day. Nine hours
    // east of UTC, that is 15:00 UTC on the 28th.
    EXPECT_EQ(wallClock().seconds(), 1'709'132'400);
}

TEST_F(Headless, TheHostAnswersBeforeALaterFramesActionsAndTheCommitFollowsThem) {
    std::string trace;
    auto owned = std::make_unique<MethodTableHost>();
    MethodTableHost& table = *owned;
    table.define("Shop", "buy", "(I)I", [&](const MethodTableHost::Arguments& arguments) {
        table.answerLater([&] { trace += "slow "; }, 2);
        table.answerLater([&] { trace += "answer "; }, 0);
        return std::get<int>(arguments[0]) + 1;
    });
    host().target = std::move(owned);

    EXPECT_EQ(hostBridge().callStatic("Shop", "buy", "(I)I", {4}), HostValue(5));
    EXPECT_FALSE(hostBridge().callStatic("Shop", "buy", "()V"));
    // Even an answer with no delay waits for a frame and never runs inside the call.
    EXPECT_EQ(trace, "");
    EXPECT_THAT(host().callsTo("buy").front().texts(), ElementsAre("4"));

    scene().run(call([&] {
        trace += "action ";
        settings().setInt("coins", 1);
        settings().flush();
    }));
    frames(1);
    EXPECT_TRUE(store().committed().contains("coins"));
    frames(1);
    EXPECT_EQ(trace, "answer action slow ");
}

TEST_F(Headless, QuittingKeepsEveryWriteAndACrashOnlyThoseCommitted) {
    settings().setInt("kept", 1);
    restart();
    settings().setInt("lost", 1);
    // A flush alone does not commit: no frame runs between it and kill().
    settings().flush();
    kill();
    EXPECT_TRUE(store().contains("kept"));
    EXPECT_FALSE(store().contains("lost"));
}

}  // namespace
}  // namespace engine
