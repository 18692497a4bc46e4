/*
 * Opens the list of aquarium themes and checks which rows answer a press, how many stages they say
 * are still to go, and when an unseen theme is marked. Tests may change the theme table through
 * theme(), after which openThemes() builds the popup again.
 */
#include "tests/game/aquarium_screen/AquariumScreenTest.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;

class ThemeListTest : public AquariumScreenTest {
protected:
    // Refers to the table's own entry, so assignments change what the game reads. The index must
    // exist there.
    static tagAQUARIUMBGDATA& theme(eAQUARIUM_THEME index) { return *gameData().fnFindAquariumBGDataAtIndex(index); }

    // Anew, so that the rows follow a test's changes to the table.
    void openThemes() {
        popups().fnReleasePopup(ePOPUP_NUMBER_THEME);
        popups().fnThemePopup();
        // Opening the list can start a guide, which would hold back the presses that follow.
        guide().running = eGUIDE_KIND_NONE;
        wait(kPopupSeconds);
    }
};

TEST_F(ThemeListTest, LockedThemesAndTheCurrentOneChangeNothing) {
    enter(7);
    // Ten stages needed and seven cleared leave the three that the row must show.
    theme(eAQUARIUM_THEME_02).limitLevel = 10;
    theme(eAQUARIUM_THEME_03).limitLevel = tagAQUARIUMBGDATA::kNeverOpens;
    openThemes();
    EXPECT_TRUE(showsText(textOf(text_id::aquarium::kStagesToGo, 3)));
    EXPECT_TRUE(showsText(textOf(text_id::aquarium::kComingSoon)));

    for (const auto index : {eAQUARIUM_THEME_01, eAQUARIUM_THEME_02, eAQUARIUM_THEME_03})
        pressPicture(theme(index).popupImage);
    EXPECT_EQ(played("Button"), 1);
    EXPECT_THAT(openPopups(), ElementsAre(3));
    EXPECT_EQ(state(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(store().getInt("AquariumTheme"), 1);
}

TEST_F(ThemeListTest, ANewThemeIsMarkedUnseenWithoutStartingItsGuide) {
    enter(30);
    // Thirty clears mark the theme as unseen at once, but its guide waits until the list is
    // opened.
    EXPECT_TRUE(userData().fnNewOpenRedDotAtThemeMoreThenOneOpen());
    EXPECT_EQ(guide().running, eGUIDE_KIND_NONE);

    pressPicture("theme.png");
    EXPECT_EQ(guide().running, eGUIDE_KIND_00);
    guide().running = eGUIDE_KIND_NONE;
    pressPicture(theme(eAQUARIUM_THEME_02).popupImage);
    EXPECT_FALSE(userData().fnNewOpenRedDotAtThemeMoreThenOneOpen());
}

TEST_F(ThemeListTest, AListThatWaitedHiddenCountsTheStagesClearedSince) {
    enter(29);
    // A row left over from 29 clears would still say one stage to go for a theme that opens at 30,
    // which the second text check rules out.
    userData().fnSetGameClearCountUpdate(eGAME_NAME_PUZZLE, 35);
    uiMgr().fnReOpenUI();
    wait(kPopupSeconds);
    pressPicture("theme.png");
    EXPECT_TRUE(showsText(textOf(text_id::aquarium::kStagesToGo, theme(eAQUARIUM_THEME_03).limitLevel - 35)));
    EXPECT_FALSE(showsText(textOf(text_id::aquarium::kStagesToGo, 1)));
    EXPECT_TRUE(showsPicture("red_dot.png"));
}

TEST_F(ThemeListTest, TheUnlockNoticeLeadsPastTheThemesToTheShop) {
    enter(30);
    openThemes();
    popups().fnGamePopupThemeUnlockInfo(&theme(eAQUARIUM_THEME_03));
    wait(kPopupSeconds);
    pressCaption(text_id::kBuy);
    // Only the shop is left, so both the notice and the theme list beneath it have closed.
    EXPECT_THAT(openPopups(), ElementsAre(20));
}

}  // namespace
}  // namespace shoalkin
