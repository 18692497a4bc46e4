// Fixtures that run headless on the baked assets. Each is a playtest::Session, so a test plays in plain words:
//
//     TEST_F(ShopTest, KeepsAPurchaseOverARestart) {
//         store().setInt("CoinCount", 500);
//         launch();
//         ASSERT_TRUE(waitUntil([&] { return showsText("Buy"); }));
//         tapText("Buy");
//         restart();
//         ...
//     }
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Engine.h"
#include "tools/playtest/driver/Session.h"

namespace shoalkin {

// Nothing runs until the test, having set the store, clock, seed and language, calls `launch`.
class GameTest : public testing::Test, public playtest::Session {};

// The engine and all its services are running, with an empty scene and without the game's start-up.
class EngineTest : public GameTest {
protected:
    EngineTest() { startEmpty(); }
};

}  // namespace shoalkin
