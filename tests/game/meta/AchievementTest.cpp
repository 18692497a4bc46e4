/*
 * Plays the achievement popup with a table of each test's own, claiming by a row's button or by
 * the button for all, and then checks the row texts directly through AchievementStatus::of. Rows
 * of one kind are its successive steps, and the stored achievement number counts the steps already
 * claimed. With 25 clears as the progress of kind 4, a condition up to 25 is due and a higher one
 * is not.
 */
#include "engine/widgets/Button.h"
#include "game/meta/achievement/AchievementStatus.h"
#include "tests/game/meta/MetaTest.h"

namespace shoalkin {
namespace {

class AchievementTest : public MetaTest {
protected:
    // Each step is its kind, then its condition and reward.
    void openWith(std::initializer_list<std::pair<int, std::string>> steps) {
        std::string rows = "kind,uisort,kindsort,condition,reward,titleIndex,textIndex,ico_filename";
        for (const auto& [kind, figures] : steps) {
            // The figures hold condition and reward together, already parted by a comma, and so
            // fill two columns of the header.
            rows += "\r\n" + std::to_string(kind) + ",1,1," + figures + ",2007,2008,popup/achievement/ico_stage.png";
        }
        // Table and clears must be in place before arrive() launches the game. The rows go in as
        // one text, and table() adds the last line break.
        table("aquarium_achievement", {rows});
        setClears(25);
        arrive();
        tapPicture("ico_achievement.png");
        wait(1);
    }

    // The cast to a reference throws if the node is not a button, so a wrong layout fails here.
    Button& collectAll() { return dynamic_cast<Button&>(find(Query::name("collect-all"))); }
};

TEST_F(AchievementTest, CollectAllPaysEveryStepThatIsDueInOneFlight) {
    openWith({{4, "10,100"}, {4, "20,200"}, {4, "50,300"}});
    EXPECT_TRUE(showsText("25 / 10"));
    EXPECT_TRUE(showsText("Claim All"));
    tap(collectAll());
    // 500 + 100 + 200 = 800: the steps at 10 and 20 are due and the one at 50 is not. The single
    // coin sound shows that both rewards share one flight.
    EXPECT_EQ(store().getInt("CoinCount"), 800);
    EXPECT_EQ(store().getInt("achievement_4"), 2);
    EXPECT_EQ(sounds().count("sound/Coins"), 1);
    EXPECT_TRUE(showsText("25 / 50"));
    EXPECT_TRUE(showsText("Deep Diver 3"));
    EXPECT_FALSE(collectAll().isEnabled());
    EXPECT_EQ(collectAll().actionCount(), 0);

    // The row's own button is still there for the third step, but 25 of 50 clears pay nothing.
    tapNamed("claim");
    EXPECT_EQ(store().getInt("CoinCount"), 800);
}

TEST_F(AchievementTest, ARowsOwnButtonClaimsOneStepAtATimeUntilItIsComplete) {
    openWith({{4, "10,100"}, {4, "20,200"}});
    tapNamed("claim");
    EXPECT_EQ(store().getInt("CoinCount"), 600);
    tapNamed("claim");
    EXPECT_EQ(store().getInt("CoinCount"), 800);
    EXPECT_TRUE(showsText("Complete"));
    // The progress of a finished row stops at its last condition, so 25 clears read as 20 / 20.
    EXPECT_TRUE(showsText("20 / 20"));
    EXPECT_FALSE(showsNamed("claim"));

    tap(collectAll());
    EXPECT_EQ(store().getInt("CoinCount"), 800);
    EXPECT_FALSE(collectAll().isEnabled());
}

TEST_F(AchievementTest, AStepThatPaysNothingStopsCollectAllForItsRow) {
    // Both steps are due, but the first pays 0. Collecting claims it and stops there, so the step
    // worth 50 stays due and the button stays enabled.
    openWith({{4, "1,0"}, {4, "2,50"}});
    tap(collectAll());
    EXPECT_EQ(store().getInt("achievement_4"), 1);
    EXPECT_TRUE(collectAll().isEnabled());
}

TEST_F(AchievementTest, TheFifthKindIsOnASecondPage) {
    openWith({{1, "9,1"}, {2, "9,1"}, {5, "9,1"}, {6, "9,1"}, {4, "5,70"}});
    // Four rows fill the first page, so kind 4 in fifth place needs a swipe to the left. A total
    // of 570 proves that its 70 was paid and not the 1 of another row.
    drag({800, 300}, {400, 300});
    wait(1);
    tapNamed("claim");
    EXPECT_EQ(store().getInt("CoinCount"), 570);
}

TEST_F(AchievementTest, OneFishSetTitleTakesTheNameFirstInSomeLanguages) {
    constexpr const char* kTexts = "language/Language.csv";
    // The added text has the number first in one language column and the name first in another.
    // Each value must go to the placeholder of its own type, or the two would be mixed up after
    // the language change.
    assets().substitute(kTexts, *assets().read(kTexts) + "597,%d %s,,,,%s %d,,,,,,,,,\r\n");
    arrive();
    // For this kind the condition names a fish, so 13 becomes Platypus in the title.
    const tagACHIEVEMENTDATA row{eACHIEVEMENT_TYPE_AD_FISH_SET, 0, 0, {{0, 13, 5, 597, 2006, ""}}};
    EXPECT_EQ(AchievementStatus::of(row).title, "1 Platypus");
    gameData().fnChangeLanguage("fr");
    EXPECT_EQ(AchievementStatus::of(row).title, "Ornithorynque 1");
}

TEST_F(AchievementTest, ABadRowIsShownWithoutHarm) {
    arrive();
    constexpr int kTakesNumberAndName = 2005;
    constexpr int kTakesName = 2006;
    tagACHIEVEMENTDATA row{eACHIEVEMENT_TYPE_CLEAR, 0, 0, {{0, 0, 5, kTakesNumberAndName, kTakesName, ""}}};
    // A condition of 0 counts as fulfilled, which also spares a division by zero. A clear row has
    // no name to offer, so the text's %s stays as it is.
    EXPECT_EQ(AchievementStatus::of(row).percent(), 100);
    EXPECT_EQ(AchievementStatus::of(row).title, "Family 1: %s");

    row.kind = eACHIEVEMENT_TYPE_AD_FISH_SET;
    // No fish has the kind 9876, so the name is left empty and the progress is 0.
    row.steps[0].condition = 9876;
    EXPECT_EQ(AchievementStatus::of(row).title, "Family 1: ");
    EXPECT_EQ(AchievementStatus::of(row).percent(), 0);
}

}  // namespace
}  // namespace shoalkin
