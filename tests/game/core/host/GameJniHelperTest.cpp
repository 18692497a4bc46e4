/*
 * Checks the bridge to the host in both directions: requests become recorded calls with a method
 * name, a signature and texts, and replies or direct callbacks change the run state and reach the
 * mocked player. Replies arrive when frames are run, so a test has to run them before it looks at
 * the outcome. The cloud tests also depend on the cloud data kind set beforehand, which decides
 * whether a loaded text is merged, stored or dropped.
 */
#include "game/core/host/HostCallbacks.h"
#include "tests/game/core/host/HostFixture.h"
#include "tests/support/CapturedLog.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Return;

using GameJniHelperTest = HostFixture;

TEST_F(GameJniHelperTest, TheHostKnowsEveryRequestByItsNameAndSignature) {
    // An empty cloud text is not sent, and the mock returns one by default, so the save request
    // needs a text to be recorded at all.
    ON_CALL(player, buildCloudText).WillByDefault(Return("(Version_1"));
    for (const auto request :
         {&GameJniHelper::fnADSInit, &GameJniHelper::fnAdsReadyCheck, &GameJniHelper::fnRewardVideoShow,
          &GameJniHelper::fnWatchNoRewardADS, &GameJniHelper::fnWatchResumeADS, &GameJniHelper::fnAchievementShow,
          &GameJniHelper::fnLeaderBoardShow, &GameJniHelper::fnCloudSave, &GameJniHelper::fnCloudLoadStart,
          &GameJniHelper::fnEmailSupportJNI, &GameJniHelper::fnContactUs, &GameJniHelper::fnReviewGo,
          &GameJniHelper::fnWifiSettingWindowOpen, &GameJniHelper::fnKillApp, &GameJniHelper::fnMemoryCheck,
          &GameJniHelper::fnDeviceDPIHight, &GameJniHelper::fnGetDisPlayJNI, &GameJniHelper::fnPitchSoundLoad}) {
        std::invoke(request, bridge);
    }
    // These requests take a flag and thus have another member type, so they cannot share the list
    // above.
    for (const auto request : {&GameJniHelper::fnGoogleADMobSoundControll, &GameJniHelper::fnGoogleLoginOut,
                               &GameJniHelper::fnGoogleLoginOutAndLoadCloud, &GameJniHelper::fnProgressSetting}) {
        std::invoke(request, bridge, true);
    }
    bridge.FirebaseAnalytics_SendLog("event", "name", "value");
    bridge.fnAchievementUnLock("id");
    bridge.fnLocalNotificationSettingJNI("title", "message", "1", "2");
    bridge.fnLocalNotificationCancelJNI("1");
    bridge.fnRewardVideoReadyCheck();
    bridge.fnCurrentCountry();
    frames(2);

    // The requests above number 28; the other two calls follow from them during the two frames. A
    // request added to this test changes the total.
    EXPECT_EQ(host().calls.size(), 30u);
    for (const auto& call : host().calls) {
        EXPECT_TRUE(standIn().callStatic(call.className, call.method, call.signature, call.arguments))
            << call.method << call.signature;
    }
}

TEST_F(GameJniHelperTest, MarksMissingAnalyticsTextsButSendsEmptyOnes) {
    // A null value drops the whole entry, so just the second call reaches the host.
    bridge.FirebaseAnalytics_SendLog("Current_Coin", "Current_Coin", nullptr);
    bridge.FirebaseAnalytics_SendLog("Current_Coin", "Current_Coin", "0", "");
    // The unused places are filled with Empty, while the text passed as "" stays empty, which
    // keeps the two cases apart.
    EXPECT_THAT(sentTo("fnFirebaseLogJNI"),
                ElementsAre(ElementsAre("Current_Coin", "Current_Coin", "0", "", "Empty", "Empty", "Empty")));
}

TEST_F(GameJniHelperTest, KeepsEmptyTextsFromTheHost) {
    bridge.fnAchievementUnLock("");
    bridge.fnLocalNotificationSettingJNI("title", "", "1", "2");
    bridge.fnLocalNotificationCancelJNI("");
    // The mocked player builds an empty text by default, so there is nothing to upload.
    bridge.fnCloudSave();
    EXPECT_THAT(host().calls, IsEmpty());
}

TEST_F(GameJniHelperTest, CopesWithAHostThatHasNoMethods) {
    host().target.reset();
    CapturedLog log;
    setLogVerbose(true);
    // A memory query that fails must not be mistaken for a device with little memory.
    EXPECT_CALL(player, forceLowSpecification).Times(0);

    bridge.fnMemoryCheck();
    bridge.fnContactUs();
    MyJniHelper_ReciveAdIdNewJNI(nullptr, nullptr);
    setLogVerbose(false);

    // Without a host the queries fall back to fixed answers: the video counts as ready and the
    // country is empty.
    EXPECT_EQ(bridge.fnRewardVideoReadyCheck(), GameJniHelper::kVideoReady);
    EXPECT_EQ(bridge.fnCurrentCountry(), "");
    EXPECT_EQ(log.text, "getContactUsJNI isReview fail\nJni Email Error!!!!!\n");
}

TEST_F(GameJniHelperTest, BothMailsNameTheVersionsInTheirSubject) {
    standIn().facts.systemVersion = "11";
    machine().version = "2.3.0";
    bridge.fnContactUs();
    bridge.fnEmailSupportJNI();
    frames(1);
    for (const char* method : {"ContactUs", "SendMail"}) {
        // The game version comes from the machine and the system version from the host. The body
        // is a single space.
        EXPECT_THAT(sentTo(method), ElementsAre(ElementsAre("[CRM] Shoalkin v2.3.0, Android 11 Support", " ")));
    }
}

TEST_F(GameJniHelperTest, LittleMemoryForcesLowSpecification) {
    // One call over both readings puts the limit between 3 and 2.
    EXPECT_CALL(player, forceLowSpecification).Times(1);
    standIn().facts.memory = 3;
    bridge.fnMemoryCheck();
    EXPECT_TRUE(run.getMomoryCheck());
    standIn().facts.memory = 2;
    bridge.fnMemoryCheck();
}

TEST_F(GameJniHelperTest, OnlyTheSignInThatStartUpAwaitsLoadsTheCloudCopy) {
    // No start-up check is pending yet, so signing in is noted but requests no cloud copy.
    AppActivity_fnGoogleSignIn();
    EXPECT_TRUE(run.getGoogleLoginReal());
    EXPECT_THAT(sentTo("fnLoadGameDataJNI"), IsEmpty());

    run.setCloudDataKind(eCLOUD_DATA_KIND_START_CHECK);
    standIn().savedGame = "first";
    EXPECT_CALL(player, mergeCloudText("first"));
    AppActivity_fnGoogleSignIn();
    // The kind moves on as soon as the load is requested; the reply in the next frame then merges
    // the text instead of storing it.
    EXPECT_EQ(run.getCloudDataKind(), eCLOUD_DATA_KIND_FIRST_LOAD);
    frames(1);
    EXPECT_EQ(run.getCloudLoadingDelayTime(), 0);

    EXPECT_CALL(player, storeCloudText("second"));
    // Null and empty texts are ignored, so one store is expected from three callbacks. The cast
    // gives the list a single element type, which a bare nullptr would prevent.
    for (const char* text : {static_cast<const char*>(nullptr), "", "second"}) SaveGame_fnLoadGameDataJNI(text);
    EXPECT_EQ(run.getCloudLoadingDelayTime(), 5);
}

TEST_F(GameJniHelperTest, AFailedLoadAtStartUpIsNeitherMergedNorShown) {
    EXPECT_CALL(player, mergeCloudText).Times(0);
    script(StandInHost::Request::CloudLoad, HostReply::Outcome::Fail);
    run.setCloudDataKind(eCLOUD_DATA_KIND_START_CHECK);
    bridge.fnGoogleLoginOut(true);
    // One frame serves the sign-in and the next one the load that it triggers.
    frames(2);
    EXPECT_EQ(run.getCloudLoadingStat(), eCLOUD_LODING_STAT_DONE);
    EXPECT_EQ(run.getCloudLoadingFailDelayTime(), 0);

    bridge.fnCloudLoadStart();
    frames(1);
    // The same failure sets the delay for its message once the load was asked for directly; at
    // start-up the delay stays 0.
    EXPECT_EQ(run.getCloudLoadingFailDelayTime(), 5);
}

TEST_F(GameJniHelperTest, SigningInTakesOverOnlyACopyThatIsAhead) {
    ON_CALL(player, isCloudTextAhead("ahead")).WillByDefault(Return(true));
    testing::InSequence inOrder;
    EXPECT_CALL(player, storeCloudText("ahead"));
    EXPECT_CALL(player, storeCloudText("asked for"));

    // The mock calls a text ahead just for "ahead" and answers false otherwise, so "behind" is
    // loaded but not stored.
    for (const char* text : {"behind", "ahead"}) {
        standIn().savedGame = text;
        bridge.fnGoogleLoginOutAndLoadCloud(true);
        frames(2);
    }
    standIn().savedGame = "asked for";
    // A load that was asked for directly stores its text without needing to be ahead.
    bridge.fnCloudLoadStart();
    frames(1);
}

TEST_F(GameJniHelperTest, TheStartUpUploadEndsSilentlyAndLaterSavesAreReported) {
    run.setCloudDataKind(eCLOUD_DATA_KIND_LOCAL_UPLOAD);
    // The result of the start-up upload completes the cloud state and leaves no save result to
    // show. The next result finds the state done and is reported.
    MyJniHelper_fnSaveGameResultJNI(true);
    EXPECT_EQ(run.getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
    EXPECT_EQ(run.getCloudSaveResult(), RunState::kCloudSaveNone);

    MyJniHelper_fnSaveGameResultJNI(false);
    EXPECT_EQ(run.getCloudSaveResult(), RunState::kCloudSaveFailed);
    EXPECT_EQ(run.getCloudResultShowDelayTime(), 5);
}

}  // namespace
}  // namespace shoalkin
