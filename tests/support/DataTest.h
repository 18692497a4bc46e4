// The fixture for tests of the tables and of the player's state.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/DataRig.h"

namespace shoalkin {

using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so every test has its own store, files and clock.
class DataTest : public testing::Test, public DataRig {
protected:
    // Short names for the enum values that tests pass most often to the data calls.
    static constexpr auto kPuzzle = eGAME_NAME_PUZZLE;
    static constexpr auto kPlain = eAQUARIUM_COLOR_KIND_01;
    static constexpr auto kAd = eAQUARIUM_COLOR_KIND_AD;
    static constexpr auto kSmall = eAQUARIUM_FISH_SIZE_KIND_S;
    static constexpr auto kMedium = eAQUARIUM_FISH_SIZE_KIND_M;
    static constexpr auto kLarge = eAQUARIUM_FISH_SIZE_KIND_L;
    static constexpr auto kReef = eAQUARIUM_THEME_01;
    static constexpr auto kForest = eAQUARIUM_THEME_02;

    // The kind must be in the loaded table, since the result of the lookup is dereferenced. The
    // returned reference can be written through.
    static tagAQUARIUMFISHDATA& fish(int kind) { return *gameData().fnFindAquariumFishDataAtKind(kind); }
    static tagAQUARIUMDECODATA& deco(int kind) { return *gameData().fnFindAquariumDecoDataAtKind(kind); }
};

}  // namespace shoalkin
