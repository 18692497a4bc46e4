/*
 * Tests the tank's scenery: loading and changing themes, the optional effects, and the frame rate
 * check that can take them away. The tank tests enter the scene through the TankTest fixture and
 * judge the result by the node tree, where effectCount() knows an effect by its class or picture.
 * The last test drives FrameRateMonitor alone with made-up frame times.
 */
#include "game/aquarium/tank/FrameRateMonitor.h"
#include "tests/game/aquarium/TankTest.h"

namespace shoalkin {
namespace {

struct BackgroundTest : TankTest {
    // The particles, the wave shadow, the glow and seven rays.
    static constexpr int kEffectCount = 10;

    static int effectCount() {
        int count = 0;
        tank().forEachInTree([&count](const Node& node) {
            const std::string picture = playtest::pictureOf(node);
            count += playtest::classOf(node) == "Particles" || picture.ends_with("bg_wave_shadow.png") ||
                     picture.starts_with("light_") || picture == "theme_0.png";
        });
        return count;
    }

    static void setLowSpecification(bool on) {
        // The tank's call takes no argument, so the new value has to be in the user data before
        // it.
        userData().fnLowSpecificationOnOff(on);
        tankAccess().fnLowSpecificationOnOff();
    }
};

TEST_F(BackgroundTest, EveryThemeStartsColdWithAFloorUnderItsLandingPoint) {
    for (int theme = eAQUARIUM_THEME_01; theme <= eAQUARIUM_THEME_06; ++theme) {
        store().setInt("AquariumTheme", theme);
        enter();
        ASSERT_TRUE(tank().floor()) << theme;
        EXPECT_EQ(floor().contentSize(), (Size{1560.f, 720.f}));
        EXPECT_GT(tank().floor().top(), tank().getThemeInfo()->decoStartPosition.y);
        EXPECT_THAT(missingAssets(), testing::IsEmpty());
        quit();
    }
}

TEST_F(BackgroundTest, ComingBackToAThemeFindsItsFloorAndCreaturesAsTheyWere) {
    playtest::storeFish(*this, {.kind = kDarter});
    enter();
    // The reference is held across both theme changes: the cell must stay in place with its
    // triangles, and lose only its sprite.
    const tagAQUARIUMBGCELLDATA& cell = tank().getThemeInfo()->allDecoCells.front();
    const std::size_t triangles = cell.triangles.size();
    changeTheme(eAQUARIUM_THEME_02);
    EXPECT_EQ(tank().fnFishCount(), 0);
    EXPECT_FALSE(cell.sprite);
    changeTheme(eAQUARIUM_THEME_01);
    EXPECT_EQ(tank().fnFishCount(), 1);
    EXPECT_EQ(cell.triangles.size(), triangles);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(BackgroundTest, AnUnknownThemeGivesAnEmptyTankThatTakesNoHarm) {
    store().setInt("AquariumTheme", 77);
    // The fish belongs to the same unknown theme and still must not turn up in the tank.
    playtest::storeFish(*this, {.kind = kDarter, .theme = static_cast<eAQUARIUM_THEME>(77)});
    enter();
    EXPECT_FALSE(buyFish() || buyDeco());
    drag({400.f, 300.f}, {600.f, 300.f});
    tank().fnFishFeeding(&scene().add<Button>());
    wait(3);
    EXPECT_EQ(tank().fnFishCount(), 0);
}

TEST_F(BackgroundTest, TheLowSpecificationOptionDropsAndRebuildsTheEffects) {
    enter();
    // The second round shows that the rebuilt effects are complete and not doubled, without a
    // frame in between.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(effectCount(), kEffectCount);
        setLowSpecification(true);
        frames();
        EXPECT_EQ(effectCount(), 0);
        setLowSpecification(false);
    }
}

TEST_F(BackgroundTest, ASlowDeviceLosesTheEffects) {
    enter();
    // 165 frames of a fifteenth of a second make 11 seconds.
    for (int frame = 0; frame < 11 * 15; ++frame) step(1. / 15);
    EXPECT_EQ(effectCount(), 0);
}

TEST(FrameRateMonitorTest, JudgesOnceAndFindsTwentyFourTooSlow) {
    const auto verdicts = [](float framesASecond) {
        FrameRateMonitor monitor;
        int count = 0;
        // The extra half keeps the rate clear of the limit: 24 becomes 24.5, or about 0.0408
        // seconds a frame.
        for (int frame = 0; frame < 300; ++frame) count += monitor.countFrame(1.f / (framesASecond + 0.5f));
        // A minute at five frames a second follows and must add no verdict, whatever the first one
        // was.
        for (int frame = 0; frame < 300; ++frame) count += monitor.countFrame(0.2f);
        return count;
    };
    EXPECT_EQ(verdicts(24.f), 1);
    EXPECT_EQ(verdicts(25.f), 0);
}

}  // namespace
}  // namespace shoalkin
