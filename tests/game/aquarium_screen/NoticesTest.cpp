/*
 * Opens notices over the tank by direct calls, gives them time to settle, and follows where a
 * caption or the passing of time leads. The list of open popups afterwards tells whether a notice
 * closed, stayed or gave way to another.
 */
#include "desktop/host/StandInHost.h"
#include "tests/game/aquarium_screen/AquariumScreenTest.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using NoticesTest = AquariumScreenTest;

TEST_F(NoticesTest, TheChestPaysAfterAVideoThatOutlastsItsPopup) {
    enter();
    // The reply takes five seconds, so the chest's popup is gone well before the reward arrives.
    standIn().script.replies[StandInHost::Request::Video].frames = 5 * kFramesPerSecond;
    popups().fnGamePopupTreasureBox();
    wait(kPopupSeconds);
    pressCaption(text_id::aquarium::kOpenChest);
    EXPECT_FALSE(popups().fnPopupOpenCheck());

    wait(6);
    EXPECT_THAT(openPopups(), ElementsAre(23));
    // The prize is not fixed here: at least 150 on top of the 500, and the text must name the
    // exact gain.
    EXPECT_GE(coins(), 650);
    EXPECT_TRUE(showsText(formatText("+ %d", coins() - 500)));
    EXPECT_EQ(userData().getTreasureBoxOpenCount(), 1);
    pressCaption(text_id::kGetIt);
    EXPECT_THAT(openPopups(), IsEmpty());
}

TEST_F(NoticesTest, TheCoinNoticeLeadsToTheNextStage) {
    enter();
    popups().fnGamePopupLackOfCoin();
    wait(kPopupSeconds);
    pressCaption(text_id::kPlay);
    EXPECT_THAT(openPopups(), ElementsAre(43));
}

TEST_F(NoticesTest, ACongratulationsCountdownEndsAtMidnight) {
    enter();
    // Ten seconds before midnight. After 2.5 of them 7.5 are left, shown as 00:00:07.
    clock().setLocal(2026, 3, 14, 23, 59, 50);
    userData().setDailyMissionUpdateTime(static_cast<int>(clock().seconds()));
    popups().fnGamePopupCongrats("Reef", true);
    wait(2.5);
    EXPECT_TRUE(showsText("00:00:07"));
    wait(9);
    EXPECT_THAT(openPopups(), IsEmpty());

    // Midnight has passed since the stored update time, so the same notice does not stay.
    popups().fnGamePopupCongrats("Reef", true);
    frames(2);
    EXPECT_THAT(openPopups(), IsEmpty());
}

TEST_F(NoticesTest, ALockedCreaturesGameOpensOnlyOnceItIsReached) {
    enter(5);
    tagPUZZLEGAMEINFO game;
    game.stageTotalCount = 5;
    game.limitLevel = 6;
    game.limitPuzzle = {eGAME_NAME_PUZZLE};
    game.puzzleName = text_id::kPlay;
    popups().fnGamePopupLockCreature({{nullptr, &decoKind(), eAQUARIUM_COLOR_KIND_02}, "Title", "Message", "", &game});
    wait(kPopupSeconds);
    pressCaption(text_id::aquarium::kGo);
    EXPECT_THAT(openPopups(), ElementsAre(27));

    // The open popup was given the address of game and must see the lowered limit, so game has to
    // outlive it. Five clears fell short of 6 but reach 5.
    game.limitLevel = 5;
    pressCaption(text_id::aquarium::kGo);
    EXPECT_THAT(openPopups(), ElementsAre(14));
}

}  // namespace
}  // namespace shoalkin
