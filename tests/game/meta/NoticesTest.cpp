/*
 * Plays the smaller popups from opening to the tap that answers them: terms, exit question,
 * rating, opinion, coin and roulette notices, and news. Most tests arrive at the aquarium, open a
 * popup by number and then look at which popup is on top or which call reached the host. The terms
 * are different, as they come up during the launch and hold it until they are accepted.
 */
#include "tests/game/meta/MetaTest.h"

namespace shoalkin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNewsHeader = "type,titleindex,icon,plist,version";

class NoticesTest : public MetaTest {
protected:
    void startInKorean() {
        // Both settings must be in place before the launch, which then stops at the terms instead
        // of going on to the title.
        store().setBool("Terms", false);
        setLanguage("ko");
        launch();
        waitForState(eGAME_STATE_TERMS);
        wait(0.5);
    }

    // The number says how many matching pictures are passed over, so 0 is the first.
    void tapNth(const char* picture, int skipped) { tap(find(Query::picture(picture), skipped)); }
};

TEST_F(NoticesTest, TheTermsWaitForBothTicksAtOnce) {
    startInKorean();
    // Tapping the first box twice takes its tick back, so after the third tap only the second is
    // ticked. Both boxes have been ticked at some time, but not together. Neither the back key nor
    // a tap beside the popup gets past it.
    for (const int box : {0, 0, 1}) tapNth("kor_clause_05.png", box);
    pressBack();
    tap({20, 20});
    wait(1);
    EXPECT_EQ(state(), eGAME_STATE_TERMS);
    EXPECT_FALSE(store().getBool("Terms"));

    for (const int box : {0, 0}) tapNth("kor_clause_05.png", box);
    waitForState(eGAME_STATE_TITLE);
    EXPECT_TRUE(store().getBool("Terms"));
    EXPECT_FALSE(popups().fnPopupOpenCheck());
}

TEST_F(NoticesTest, TheTermsOpenPagesOfAWebSiteOnly) {
    startInKorean();
    // The site is changed while the popup is open, so it must be read at the tap. The first two
    // values open nothing, and only the https address yields pages.
    for (const char* site : {"", "file:///etc", "https://example.org"}) {
        store().setString("TermsSite", site);
        // The second clause is tapped first, which is why the terms of service come before the
        // privacy page in the list.
        for (const int clause : {1, 0}) tapNth("kor_clause_02.png", clause);
    }
    EXPECT_THAT(machine().openedUrls, ElementsAre("https://example.org/conf/Terms_of_Service.html",
                                                  "https://example.org/conf/Privacy_Agreement.html"));
}

TEST_F(NoticesTest, TheExitQuestionAnswersDuringTheTutorial) {
    // Step 1 is an unfinished tutorial, as a finished one stands at 10000.
    store().setInt("Tutorial", 1);
    arrive();
    open(ePOPUP_NUMBER_EXIT);
    tapText("Yes");
    EXPECT_EQ(called("KillApp"), 1);
}

TEST_F(NoticesTest, OnlyFiveStarsLeadToTheStore) {
    arrive();
    for (const int stars : {4, 5}) {
        open(ePOPUP_NUMBER_REVIEW);
        // The empty stars are found from the fifth down, so 0 picks five stars and 1 picks four.
        tapNth("img_star_emt.png", 5 - stars);
        EXPECT_EQ(countOf(Query::picture("img_star_full.png")), stars);
        tapNamed("Tag_YesBtn");
        wait(1);
        // The comparison gives 0 for four stars and 1 for five.
        EXPECT_EQ(called("fnReviewGoJNI"), stars == 5);
        // Calls add up over both rounds, so the first must make this one and the second must add
        // none.
        EXPECT_EQ(called("getAdIdJNI"), 1);
        EXPECT_TRUE(store().getBool("Review"));
    }
}

TEST_F(NoticesTest, AnOpinionIsReportedOrMailed) {
    arrive();
    open(ePOPUP_NUMBER_OPINION);
    tapText("It is too hard");
    EXPECT_THAT(host().callsTo("fnFirebaseLogJNI").at(0).texts(), Contains("Hard"));
    wait(1);
    open(ePOPUP_NUMBER_OPINION);
    // The star in the pattern stands for whatever follows these words on the button.
    tapText("Something else*");
    EXPECT_EQ(called("getAdIdJNI"), 1);
}

TEST_F(NoticesTest, ANoticesPlayButtonLeadsToTheStageIfThereIsAHeartToSpend) {
    struct Case {
        ePOPUP_NUMBER notice;
        int hearts;
        int freeSeconds;
        ePOPUP_NUMBER next;
    };
    // One heart leads to the stage and none to the notice about lacking hearts. A free period of
    // 600 seconds makes up for having none, and the notice after a payment just closes.
    for (const Case& each : {Case{ePOPUP_NUMBER_COIN, 1, 0, ePOPUP_NUMBER_START_INFO},
                             {ePOPUP_NUMBER_AFTER_PAY, 1, 0, ePOPUP_NUMBER_NONE},
                             {ePOPUP_NUMBER_COIN, 0, 0, ePOPUP_NUMBER_HEART_LACK},
                             {ePOPUP_NUMBER_AQUA_ROULETTE, 0, 0, ePOPUP_NUMBER_HEART_LACK},
                             {ePOPUP_NUMBER_AQUA_ROULETTE, 0, 600, ePOPUP_NUMBER_START_INFO}}) {
        arrive();
        userData().fnSaveToFileHeartCount(each.hearts);
        userData().fnUpdate_HeartCount();
        // The wait starts now, so no half hour is already due that could add a heart to the number
        // set for the case.
        userData().fnSet_LastTimeToMinusHeart();
        if (each.freeSeconds > 0) userData().fnStart_FreeHeart(each.freeSeconds);
        open(each.notice);
        tap(*popups().find(each.notice)->getOKBtn());
        EXPECT_EQ(top(), each.next) << each.notice;
    }
}

TEST_F(NoticesTest, TheCoinNoticeBringsACurtainOnlyOverTheCreatureList) {
    // Only direct children of the popup that are shown count, so a hidden curtain is not taken for
    // one.
    const auto curtains = [] {
        const auto isCurtain = [](const Ref<Node>& part) {
            return part->isShown() && playtest::pictureOf(*part).ends_with("bg_color.png");
        };
        return std::ranges::count_if(popups().find(ePOPUP_NUMBER_COIN)->children(), isCurtain);
    };
    arrive();
    open(ePOPUP_NUMBER_COIN);
    EXPECT_EQ(curtains(), 0);

    arrive();
    // With the creature list open underneath, the same notice must bring exactly one curtain.
    tapPicture("ui_shop.png");
    wait(1.5);
    ASSERT_EQ(top(), ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    open(ePOPUP_NUMBER_COIN);
    EXPECT_EQ(curtains(), 1);
}

TEST_F(NoticesTest, NewsLeadsToThePageThatItIsAbout) {
    // Two gifts let the event news, type 3, lead on like the others. The next test has none and
    // finds no Go button.
    store().setInt("AttenceGift", 2);
    for (const int type : {1, 2, 3}) {
        // Each type needs its own launch, as the table is given before arrive().
        table("news", {kNewsHeader, std::to_string(type) + ",2031,ico_fish.png,1,1"});
        arrive();
        open(ePOPUP_NUMBER_NEWS);
        tapText("Go");
        ASSERT_THAT(popups().openPopups(), ElementsAre(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST));
        // Types count from 1 and the list's pages from 0, so type 3 opens page 2. The news popup
        // itself has to be gone by then, as the check above allows only the list.
        EXPECT_EQ(popups().get_Current_CreatureListType(), type - 1);
    }
}

TEST_F(NoticesTest, EventNewsWaitsForTheSecondGiftAndNoNewsOpensNothing) {
    table("news", {kNewsHeader, "3,2031,ico_fish.png,1,1"});
    arrive();
    open(ePOPUP_NUMBER_NEWS);
    EXPECT_EQ(top(), ePOPUP_NUMBER_NEWS);
    EXPECT_FALSE(showsText("Go"));

    // A table with nothing but its header has no news, so the request must leave no popup behind.
    table("news", {kNewsHeader});
    arrive();
    open(ePOPUP_NUMBER_NEWS);
    EXPECT_THAT(popups().openPopups(), IsEmpty());
}

}  // namespace
}  // namespace shoalkin
