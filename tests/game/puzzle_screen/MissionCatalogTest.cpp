/*
 * Checks the mission catalog from two sides: the icon names it gives must be frames of the two
 * loaded sheets, and the progress it reports must come from the right board state. No level is
 * played; the catalog's functions are called directly on a BoardAccessors whose counters were
 * filled in by hand.
 */
#include "engine/assets/FrameCache.h"
#include "game/board/BoardAccessors.h"
#include "game/board/map/MissionType.h"
#include "game/puzzle_screen/missions/MissionCatalog.h"
#include "tests/support/GameTest.h"

namespace shoalkin {
namespace {

using MissionCatalogTest = EngineTest;

TEST_F(MissionCatalogTest, EveryIconThatItNamesIsDrawn) {
    for (const char* sheet : {"play/blocks.plist", "effect/effect.plist"}) frameCache().loadSheet(sheet);
    for (int type = 0; type <= 200; ++type) {
        for (int colours = 4; colours <= 6; ++colours) {
            const std::string_view icon = missionLookOf(type, colours).icon;
            EXPECT_TRUE(icon.empty() || frameCache().contains(icon)) << icon;
        }
    }
}

TEST_F(MissionCatalogTest, ReadsEachKindOfGoalFromTheBoard) {
    BoardAccessors board;
    board.setScore(1200);
    board.setBreakCoinCount(7);
    board.setBreakSpecialFish(2);
    // The nine in flight do not count yet. With four arrived, a goal of 10 has 6 left, and a goal
    // of 4 has 0 left and is met.
    board.state().counters.colour(7) = {.arrived = 4, .flying = 9};
    board.setIsExistBush(true);

    // Score goals cap the shown score at the target, so 1200 against 1000 reads 1000 / 1000. The
    // coin goal shows the coins gathered, not the number still missing.
    const struct {
        int type;
        int target;
        const char* text;
        bool met;
    } cases[] = {
        {eMISSION_TYPE_BALLOON, 10, "6", false},
        {eMISSION_TYPE_BLOCK_7, 4, "0", true},
        {eMISSION_TYPE_SCORE, 1000, "1000 / 1000", true},
        {eMISSION_TYPE_SCORE, 1500, "1200 / 1500", false},
        {eMISSION_TYPE_COIN, 1, "7", false},
        {eMISSION_TYPE_STONE, 5, "0", true},
        {eMISSION_TYPE_ICE, 5, "0", false},
        {eMISSION_TYPE_SPECIAL_FISH, 2, "0", true},
        {8, 3, "3", false},
        {165, 3, "1200 / 3", false},
    };
    for (const auto& [type, target, text, met] : cases) {
        const MissionProgress progress = missionProgressOf(type, target, board);
        EXPECT_EQ(progress.text, text) << type;
        EXPECT_EQ(progress.met, met) << type;
    }
}

}  // namespace
}  // namespace shoalkin
