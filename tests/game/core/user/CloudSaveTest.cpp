/*
 * Feeds progress texts to fnCloudDataRead and compares what lands in the settings store, what
 * memory shows and what fnCloudDataSave writes back. Reading works on the store first, so most
 * values reach memory only after a relaunch. The same text format also serves isCloudCopyAhead,
 * which decides whether a copy holds more progress than the player has.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

// Each token opens with a bracket and parts its name from its value at the underscore. Lists put @
// between entries, and achievements put ! between kind and step. Token order matters, as the
// upload is compared with this text character by character.
constexpr const char* kVeteran =
    "(Version_1(GameClearData_0@40@0@0@0(AquariumFIsh_4!2@3#0#1(AquariumDeco_1!1@2@(Tutorial_10000"
    "(achievement_4!3@1!2(LastLoginDay_12(LastLoginTimestamp_1741791600(AttenceGift_12(TreasureBoxOpenCount_13"
    "(FoodCount_14(Coin_1234(eventcoin_15(JewCount_16(StartItemCount1_1(StartItemCount2_2(StartItemCount3_3"
    "(ItemCount1_4(ItemCount2_5(ItemCount3_6(TutoGauge_1(TutoItem1_1(TutoItem2_0(TutoItem3_1(TutoBooster1_0"
    "(TutoBooster2_1(TutoBooster3_0(TutoPresent_1(RouletteCount_37(GetFirstRouletteReward_1(RouletteClearCount_7"
    "(RouletteFirstOpen_1(guide11_0(guide18_1(guide19_0(isFirstPackageBuyCheck_1";

class CloudSaveTest : public DataTest {
protected:
    // The achievement rows put kind 4 before kind 1, which is also their order in the upload. The
    // bare userData() call comes after the tables and lets the first-launch defaults be stored
    // before a test looks at the store.
    CloudSaveTest() {
        table("aquarium_fish", "kind\n4\n");
        table("aquarium_achievement", "kind,condition\n4,10\n1,3\n");
        userData();
    }

    void restore(std::string_view text) {
        userData().fnCloudDataRead(text);
        relaunch();
    }

    // The settings that reading the text changes.
    SettingValues changesFrom(std::string_view text) {
        // This has to be a copy taken ahead of the read. Only keys present afterwards are
        // compared, so a key that the read removed would not show up in the result.
        const SettingValues before = store.values();
        userData().fnCloudDataRead(text);
        SettingValues changes = store.values();
        std::erase_if(changes, [&](const auto& entry) {
            return before.contains(entry.first) && before.at(entry.first) == entry.second;
        });
        return changes;
    }
};

TEST_F(CloudSaveTest, ARestoredPlayerUploadsTheVerySameText) {
    restore(kVeteran);
    EXPECT_EQ(userData().getCoinCount(), 1234);
    EXPECT_EQ(userData().fnGetGameClearCount(kPuzzle), 40);
    EXPECT_EQ(userData().boosterCount(2), 2);
    EXPECT_EQ(userData().itemCount(2), 5);
    EXPECT_EQ(fish(4).ownedCount(), 1);
    EXPECT_TRUE(store.getBool("guide18"));

    // The guide last seen is set by hand to agree with guide18_1 in the text, since the upload is
    // expected to name that guide as seen.
    neighbours().seenGuide = 18;
    EXPECT_EQ(userData().fnCloudDataSave(), kVeteran);
}

TEST_F(CloudSaveTest, AClaimedAchievementStaysClaimedInTheUpload) {
    // Index 1 is the second table row, kind 1, so the upload shows 1!1 while kind 4 stays at 0.
    gameData().fnGetAchievementData()[1]->advanceStep();
    EXPECT_THAT(userData().fnCloudDataSave(), testing::HasSubstr("(achievement_4!0@1!1("));
}

TEST_F(CloudSaveTest, OnlyTheTokensThatAreWholeAndKnownAreStored) {
    // Coin_120_9 gives 120, as what follows the second underscore is dropped. A wrong case, an
    // unknown name, an empty value and a missing value store nothing. TutoGauge_2 becomes the flag
    // 1, and the x of ADDExp_x is read as 0. DailyRouletteFree is set by the read itself, not by a
    // token.
    EXPECT_EQ(
        changesFrom("junk((Coin_120_9(coin_1(HeartCount_99(GameClearData_(FoodCount(_JewCount_7(TutoGauge_2(ADDExp_x"),
        (SettingValues{{"CoinCount", 120},
                       {"JewelryCount", 7},
                       {"isDoneGaugeTuto", 1},
                       {"DecoAdditionalEXP", 0},
                       {"DailyRouletteFree", 1}}));
    EXPECT_EQ(userData().getJewelryCnt(), 7);
    // Jewels reach memory with the read, but coins keep the starting 500 until a relaunch.
    EXPECT_EQ(userData().getCoinCount(), 500);
}

TEST_F(CloudSaveTest, OnlyANumberMayNameAnAchievementsKey) {
    // An entry needs a whole number before the ! and a value after it, so 5, ../x, %s and 3a leave
    // no key behind. Step 0 for kind 2 still counts as a change because the key is new.
    EXPECT_EQ(changesFrom("(achievement_1!3@2!0@5@../x!1@%s!1@3a!1"),
              (SettingValues{{"achievement_1", 3}, {"achievement_2", 0}, {"DailyRouletteFree", 1}}));
}

TEST_F(CloudSaveTest, ACopyIsAheadWithMoreClearsOrMoreGifts) {
    restore(kVeteran);
    EXPECT_FALSE(userData().isCloudCopyAhead(kVeteran));
    EXPECT_FALSE(userData().isCloudCopyAhead("nonsense"));
    // The clears of all games are added up: 30 + 11 = 41 beats the player's 40. In the next text a
    // single clear is enough, because 13 gifts beat 12. An equal copy is not ahead.
    EXPECT_TRUE(userData().isCloudCopyAhead("(GameClearData_0@30!3@11!5"));
    EXPECT_TRUE(userData().isCloudCopyAhead("(GameClearData_0@1(AttenceGift_13"));
}

}  // namespace
}  // namespace shoalkin
