/*
 * Checks which sounds reach the audio engine and when. Requests pass through the option switches,
 * time limits against repeated sounds and a skip flag, and the tests compare the recorded plays
 * and stops. Time advances just where a test moves the clock, so limits can be checked to the
 * millisecond. The last test covers background music, which keeps its own rule of one track at a
 * time.
 */
#include "game/Port.h"
#include "game/core/services/GameSound.h"
#include "tests/support/GameTest.h"

namespace shoalkin {
namespace {

struct Switches final : SoundOptions {
    bool effectsOn() override { return effects; }
    bool musicOn() override { return music; }

    bool effects = true;
    bool music = true;
};

class GameSoundTest : public EngineTest {
protected:
    GameSoundTest() { connectSingleton<SoundOptions, Switches>(); }

    // Dividing by 1000.0 keeps the fraction; an integer division would turn 150 milliseconds into
    // 0 seconds.
    void passMilliseconds(int count) { clock().advance(count / 1000.0); }

    GameSound& sound = GameSound::getShareGameSound();
    Switches& switches = singleton<Switches>();
};

TEST_F(GameSoundTest, PreloadsOnlyFilesThatExist) {
    EXPECT_EQ(sounds().preloads.size(), 24u);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(GameSoundTest, HearsABurstOfOneSoundOnceButEveryDifferentSound) {
    sound.PlaySound_Effect_Sound("sound/Special");
    // At 150 milliseconds the repeat is still dropped; one more millisecond lets it through.
    passMilliseconds(150);
    sound.PlaySound_Effect_Sound("sound/Special");
    EXPECT_EQ(sounds().count("sound/Special"), 1);

    passMilliseconds(1);
    sound.PlaySound_Effect_Sound("sound/Special");
    // Follows another sound without any delay, which shows that the limit is kept for each sound
    // and not for all together.
    sound.PlaySound_Effect_Sound("sound/Boing");
    sound.PlaySound_Effect_Sound_IntoVector("sound/Boing");
    sound.PlaySound_Effect_Sound_IntoVector("sound/Boing");
    sound.fnPlaySoundEffect("sound/Boing");
    EXPECT_EQ(sounds().count("sound/Special"), 2);
    // Four requests in the same instant give three plays, because the limit does not treat the
    // three ways of playing alike.
    EXPECT_EQ(sounds().count("sound/Boing"), 3);
}

TEST_F(GameSoundTest, ALineBlastWaits51MillisecondsAfterAnyGeneralSound) {
    sound.PlaySound_Effect_Sound("sound/Special");
    // The blast has not sounded yet, so what holds it back at 50 milliseconds is the other sound.
    // At 51 it plays, and its own repeat is then dropped.
    passMilliseconds(50);
    sound.PlaySound_Effect_Sound_ForLineCrash();
    EXPECT_EQ(sounds().count("sound/Arrow_shot"), 0);

    passMilliseconds(1);
    sound.PlaySound_Effect_Sound_ForLineCrash();
    sound.PlaySound_Effect_Sound_ForLineCrash();
    EXPECT_EQ(sounds().count("sound/Arrow_shot"), 1);
}

TEST_F(GameSoundTest, TheTwoChimesShareAClockAfterTheFirstPlayOfEach) {
    sound.PlaySound_Effect_Sound_For_Balloon();
    sound.PlaySound_Effect_Sound_For_MissionCompleted();
    // Both chimes have played once at 0, each free of the other. At 501 the second one repeats and
    // restarts the shared clock.
    passMilliseconds(501);
    sound.PlaySound_Effect_Sound_For_MissionCompleted();
    passMilliseconds(500);
    // The balloon itself last played 1001 milliseconds ago, but the shared clock shows 500, so it
    // stays silent.
    sound.PlaySound_Effect_Sound_For_Balloon();

    EXPECT_EQ(sounds().count("sound/Accept Bubbles"), 2);
    EXPECT_EQ(sounds().count("sound/Balloon"), 1);
}

TEST_F(GameSoundTest, ASilencedSoundDoesNotCountAsPlayed) {
    switches.effects = false;
    sound.PlaySound_Effect_Sound("sound/Special");
    sound.PlaySound_Effect_Sound_For_Balloon();
    sound.PlaySound_Effect_Sound_ForMakeBoat(true);
    sound.PlaySound_Effect_Sound_For_GethiddenObj();
    EXPECT_THAT(sounds().plays, testing::IsEmpty());

    switches.effects = true;
    // No time has passed since the silenced requests. Had they been noted as played, the time
    // limits would drop these two.
    sound.PlaySound_Effect_Sound("sound/Special");
    sound.PlaySound_Effect_Sound_For_Balloon();
    EXPECT_EQ(sounds().plays.size(), 2u);
}

TEST_F(GameSoundTest, CuttingOffStopsTheKeptEffectsAndSkipsTheirKind) {
    // Passing true keeps the effect's id so that it can be stopped later; the bubble below passes
    // false and plays on to its end.
    sound.PlaySound_Effect_Sound_ForMakeBoat(true);
    sound.PlaySound_Effect_Sound_ForMakeBubble(false);
    sound.StopSound_EffectSound();
    ASSERT_EQ(sounds().plays.size(), 2u);
    EXPECT_EQ(sounds().plays[0].path, "sound/PaperBoat_Voyage.ogg");
    EXPECT_THAT(sounds().stops, testing::ElementsAre(sounds().plays[0].id));

    // After the cut-off these effects are skipped whether they would be kept or not, until the
    // flag is cleared.
    sound.PlaySound_Effect_Sound_ForArriveBoat(true);
    sound.PlaySound_Effect_Sound_For_FreeBooster(false);
    EXPECT_EQ(sounds().plays.size(), 2u);

    sound.setisSoundSkip(false);
    sound.PlaySound_Effect_Sound_ForArriveBoat(true);
    EXPECT_EQ(sounds().count("sound/PaperBoat_Arrive"), 1);
}

TEST_F(GameSoundTest, KeepsOneTrackUntilItIsStopped) {
    sound.fnBGMPlay("sound/BGM");
    // Ignored because a track is running, even though it names a different one.
    sound.fnBGMPlay("sound/BGM_play");
    ASSERT_EQ(sounds().plays.size(), 1u);
    EXPECT_TRUE(sounds().plays[0].loop);

    sound.fnBGMStop();
    switches.music = false;
    // A request made while music is off must not count as a running track, or the same request
    // after switching it on would be ignored.
    sound.fnBGMPlay("sound/BGM_play");
    EXPECT_EQ(sounds().count("sound/BGM_play"), 0);

    switches.music = true;
    sound.fnBGMPlay("sound/BGM_play");
    EXPECT_EQ(sounds().count("sound/BGM_play"), 1);
}

}  // namespace
}  // namespace shoalkin
