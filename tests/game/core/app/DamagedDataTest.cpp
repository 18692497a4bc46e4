/*
 * The game is run on broken tables and broken saved data, and its real screens are visited one
 * after another. Damage is done before the launch, since the tour starts the app itself. Reaching
 * the end of the tour is the main check, and the table tests also compare the stored creatures
 * before and after.
 */
#include "game/board/PuzzlePlay.h"
#include "game/ui/GamePopupMgr.h"
#include "tests/support/ReturningPlayerTest.h"
#include "tools/playtest/driver/TankStock.h"

namespace shoalkin {
namespace {

constexpr const char* kTables[] = {
    "data/Attendance.csv",
    "data/InAppShop.csv",
    "data/PuzzleGameInfo.csv",
    "data/RePlayGameData.csv",
    "data/TutoLevelData.csv",
    "data/achievement.csv",
    "data/aquarium_achievement.csv",
    "data/aquarium_creature_event.csv",
    "data/aquarium_deco.csv",
    "data/aquarium_fish.csv",
    "data/aquarium_theme.csv",
    "data/aquarium_theme_deco.csv",
    "data/event.csv",
    "data/news.csv",
    "data/puzzle_clear_coin.csv",
    "data/roulette.csv",
    "language/Language.csv",
    "Language_ko.csv",
    "map/AllMap_MoveInfo.csv",
};

// Whatever was damaged, the real screens must come up, and the player's creatures must outlast the run.
class DamagedDataTest : public ReturningPlayerTest {
protected:
    // Stocks the tank with a fish and a decoration before the launch, so that there is something
    // to lose.
    DamagedDataTest() {
        setClears(12);
        store().setInt("LastLoginDay", 0);
        playtest::storeFish(*this, {.kind = 4});
        playtest::storeDeco(*this, {.kind = 1, .position = {300.f, 20.f}});
    }

    // Opens what each button leads to, plays a stage for a few seconds and returns to the
    // aquarium. Launches the app, so all damage must be in place before the call.
    void tourTheScreens() {
        launchToAquarium();
        wait(2);
        for (const char* button : {"ui_shop.png", "theme.png", "ico_achievement.png", "ico_roulette.png",
                                   "ico_jewel.png", "food_bg.png", "play.png"}) {
            // Whatever the last button opened would cover the next one.
            popups().fnPopupDestroy();
            wait(0.5);
            // Damaged data may keep a button from showing, and that alone is no failure.
            if (showsPicture(button)) tapPicture(button);
            wait(1);
        }
        popups().fnPopupDestroy();
        changeToPuzzle();
        wait(3);
        gameRoot().fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_CHANGE);
        waitForState(eGAME_STATE_AQUARIUM);
        wait(1);
    }
};

class DamagedTablesTest : public DamagedDataTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedTablesTest, StopNoScreenAndCostNoCreature) {
    // All tables are damaged together and with the same content, so no intact table can make up
    // for another.
    for (const char* table : kTables) assets().substitute(table, GetParam());
    const std::string fish = store().getString("AquariumFIsh");
    const std::string decos = store().getString("AquariumDeco");

    tourTheScreens();

    // The records may grow during the tour, but the text stored before it must still be there
    // unchanged.
    EXPECT_THAT(store().getString("AquariumFIsh"), testing::HasSubstr(fish));
    EXPECT_THAT(store().getString("AquariumDeco"), testing::HasSubstr(decos));
}

// No rows at all, and rows in which every field is zero.
INSTANTIATE_TEST_SUITE_P(EmptyOrGarbled, DamagedTablesTest, testing::Values("", "what,is\r\nthis,\"\r\n\r\n-1\r\n"));

TEST_F(DamagedDataTest, NonsenseInTheStoreStopsNoScreen) {
    // Replaces the fish and decoration that the constructor stored, so this test checks only that
    // the tour gets through. The text mixes separators, negative numbers and the largest 32-bit
    // value.
    for (const char* key : {"AquariumFIsh", "AquariumDeco", "RedDotAtFish", "RedDotAtDeco", "RedDotAtTheme"})
        store().setString(key, "4!2@3#-5#1&99&-1%9@^1!1@-2@2147483647#-99999#1$#^!!@");
    store().setString("GameClearData", "0@-7@x!@!999@2147483647");
    // Far below zero yet still within a 32-bit int, so further subtraction comes close to
    // overflowing.
    for (const char* key : {"AttenceGift", "CoinCount", "JewelryCount", "RouletteCount", "PresentStack", "HeartCount"})
        store().setInt(key, -2'000'000'000);
    tourTheScreens();
}

TEST_F(DamagedDataTest, AThemeThatDoesNotExistStopsNoScreen) {
    store().setInt("AquariumTheme", 99);
    tourTheScreens();
}

}  // namespace
}  // namespace shoalkin
