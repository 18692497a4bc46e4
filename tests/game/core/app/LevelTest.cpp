#include "game/core/user/GameUserData.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

// On a stage that brings no demonstration, for a player who has had every lesson.
class LevelTest : public ReturningPlayerTest {
protected:
    LevelTest() { setClears(12); }

    void startLevelWith(int hearts) {
        store().setInt("HeartCount", hearts);
        store().setInt("LastTimeToMinusHeart", static_cast<int>(clock().seconds()));
        launchToAquarium();
        for (int feature = 0; feature < kFeatureCount; ++feature)
            userData().finishLesson(static_cast<Feature>(feature));
        changeToPuzzle();
        wait(kIntroSeconds);
    }

    void passAnHour() {
        clock().advance(3600);
        frames(1);
    }

    static constexpr double kIntroSeconds = 15;
};

TEST_F(LevelTest, TheBackKeyBeforeAMoveLeavesAndReturnsTheHeart) {
    startLevelWith(5);
    runState().setPlayActionFlags(false, true);
    pressBack();
    EXPECT_EQ(state(), eGAME_STATE_PUZZLE) << "not while the board is busy";

    runState().setPlayActionFlags(false, false);
    pressBack();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(userData().getHeartCnt(), 5);
    EXPECT_FALSE(store().getBool("StartInitPresent"));
}

TEST_F(LevelTest, AFreeStartReturnsNoHeart) {
    startLevelWith(3);
    runState().setFreeStart(true);
    pressBack();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(userData().getHeartCnt(), 2);
}

TEST_F(LevelTest, NoHeartComesBackDuringALevelBegunWithAllFive) {
    startLevelWith(5);
    passAnHour();
    EXPECT_EQ(userData().getHeartCnt(), 4);
}

TEST_F(LevelTest, HeartsComeBackDuringALevelBegunWithFewer) {
    startLevelWith(2);
    passAnHour();
    EXPECT_EQ(userData().getHeartCnt(), 3);
}

}  // namespace
}  // namespace shoalkin
