// The rules that the game's own tables must keep for the screens that read them.
#include <set>

#include "engine/assets/AssetFolder.h"
#include "game/core/data/CCSVReader.h"
#include "game/core/data/Languages.h"
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

// Runs its checks against the baked CSV tables rather than against small tables written by a test.
// The constructor copies them into the asset texts under their baked names, so the lookups behind
// gameData() read the same rows as the game.
class ShippedTablesTest : public DataTest {
protected:
    static constexpr int kTutorialFish = 4;

    ShippedTablesTest() {
        AssetFolder baked(AssetFolder::locate("shoalkin"));
        for (const std::string& name : baked.names()) {
            // The dereference relies on read() delivering a file for a name that names() has just
            // listed.
            if (name.ends_with(".csv")) assets.texts[name] = *baked.read(name);
        }
    }

    // Collects the text ids that the tables refer to. A set is used because rows may share a text,
    // which then needs one lookup. A table that gains a column of text ids has to be added here,
    // or a missing text in it goes unnoticed.
    static std::set<int> namedTexts() {
        std::set<int> ids{gameData().fnFindPuzzleGameInfoAtIndex(kPuzzle)->puzzleName};
        for (const auto* row : gameData().allFish()) ids.insert(row->nameIndex);
        for (const auto* row : gameData().allDecos()) ids.insert(row->nameIndex);
        for (const auto* row : gameData().fnGetAquariumThemeData()) ids.insert(row->title);
        for (const auto* row : gameData().fnGetNewsData()) ids.insert(row->titleIndex);
        for (const auto* achievement : gameData().fnGetAchievementData()) {
            for (const auto& step : achievement->steps) ids.insert({step.titleIndex, step.textIndex});
        }
        for (const auto& [order, product] : gameData().shopProducts()) {
            // Titles of products that are not big are left out, so an id there without a text does
            // not fail the test.
            if (product.IsBig) ids.insert(product.TitleName);
        }
        return ids;
    }
};

TEST_F(ShippedTablesTest, EveryTextThatATableNamesExistsInEveryLanguage) {
    for (const std::string_view code : kLanguageCodes) {
        // The lookup takes just an id and answers in the current language, so the language must be
        // switched before the ids are tried. An empty answer counts as a missing text.
        gameData().fnChangeLanguage(std::string(code));
        for (const int id : namedTexts()) EXPECT_NE(gameData().fnFindLanguageByIndex(id), "") << code << ' ' << id;
    }
}

TEST_F(ShippedTablesTest, CreaturesHaveUniqueKindsAndSortIndexesWithoutGaps) {
    GameData& data = gameData();
    // A row must be found at each index from 1 up to the number of rows. Three rows with the
    // indexes 1, 2 and 4 fail at 3, and so do the indexes 1, 2 and 2. Ordinary fish, event fish
    // and decorations are numbered separately, each from 1.
    for (int i = 1; i <= data.fnAquariumFishDataSize(GameData::kOrdinaryFish); ++i)
        EXPECT_TRUE(data.fnFindAquariumFishDataAtSortIndex(i)) << i;
    for (int i = 1; i <= data.fnAquariumFishDataSize(GameData::kEventFish); ++i)
        EXPECT_TRUE(data.fnFindAquariumEventFishDataAtSortIndex(i)) << i;
    for (int i = 1; i <= data.fnAquariumDecoDataSize(); ++i)
        EXPECT_TRUE(data.fnFindAquariumDecoDataAtSortIndex(i)) << i;
    // Compares addresses, not contents: if two rows shared a kind, the lookup could return just
    // one of them and the other would fail here.
    for (const auto* row : data.allFish()) EXPECT_EQ(&fish(row->kind), row) << row->kind;
    for (const auto* row : data.allDecos()) EXPECT_EQ(&deco(row->kind), row) << row->kind;
    for (int theme = kReef; theme <= eAQUARIUM_THEME_06; ++theme)
        EXPECT_TRUE(data.fnFindAquariumBGDataAtIndex(static_cast<eAQUARIUM_THEME>(theme))) << theme;
}

TEST_F(ShippedTablesTest, ANewPlayerCanBuyOnlyTheTutorialsFishAndSoonASecond) {
    // Before any clears are set, sort index 1 gives the tutorial fish with true and nothing with
    // false, so both values of the flag need a check.
    EXPECT_EQ(gameData().fnFindAquariumFishDataAtSortIndexAndOpen(1, true), &fish(kTutorialFish));
    EXPECT_EQ(gameData().fnFindAquariumFishDataAtSortIndexAndOpen(1, false), nullptr);
    // Ties the price in the table to the coins of a fresh save: raising the price of this one cell
    // beyond them fails here.
    EXPECT_TRUE(userData().fnCoinDecreaseCheck(fish(kTutorialFish).cell(kAd, kMedium)->price));

    setClears(2);
    EXPECT_NE(gameData().fnFindAquariumFishDataAtSortIndexAndOpen(2, false), nullptr);
}

TEST_F(ShippedTablesTest, EveryFeatureUnlocksOnAStageOfItsOwn) {
    std::set<int> stages;
    for (int feature = 0; feature < kFeatureCount; ++feature)
        stages.insert(gameData().unlockLevel(static_cast<Feature>(feature)));
    // The set drops duplicates, so its size reaches the number of features only if no two of them
    // share a stage.
    EXPECT_EQ(std::ssize(stages), kFeatureCount);
    // The set is sorted, so its first and last elements are the lowest and highest stage. Together
    // the two limits allow stages 7 to 60.
    EXPECT_GT(*stages.begin(), 6) << "the first six stages guide a swap";
    EXPECT_LT(*stages.rbegin(), 61);
}

TEST_F(ShippedTablesTest, EveryDayOfTheCalendarGivesSomethingAndOneOffGiftsDoNotRepeat) {
    constexpr int kFarBeyondTheEnd = 100'000;
    // A day far past the end is answered with the last week, which gives the length of the table
    // without writing it down here.
    const auto lastWeeks = gameData().fnGetAttendaceData(kFarBeyondTheEnd);
    ASSERT_FALSE(lastWeeks.empty());
    // Days count from 0, so a table of whole weeks ends on a day such as 27, where 27 % 7 is 6.
    // The loops below index seven entries a week and need this to hold.
    ASSERT_EQ(lastWeeks.back()->day % 7, 6);

    for (int day = 0; day <= lastWeeks.back()->day; ++day) {
        // The call returns the week around the day, and the remainder picks the entry: day 9 is
        // entry 2 of the second week. at() throws if a week is too short.
        const tagATTENDANCEDATA& gift = *gameData().fnGetAttendaceData(day).at(static_cast<std::size_t>(day % 7));
        EXPECT_EQ(gift.day, day);
        EXPECT_TRUE(gift.coin > 0 || gift.item > 0 || gift.fish || gift.deco || gift.themeDeco) << day;
        // A fish whose only flag is set has to be given in medium size; gifts without a fish, or
        // with another fish, pass at once.
        EXPECT_TRUE(!gift.fish || !gift.fish->only || gift.size == kMedium) << day;
    }
    // Days past the end keep returning this last week, so a theme decoration in it would be handed
    // out again and again.
    for (std::size_t day = 0; day < 7; ++day) EXPECT_EQ(lastWeeks[day]->themeDeco, nullptr);
}

TEST_F(ShippedTablesTest, TheWheelHasEightSectorsWithBoostersOnThoseThatAreWithheld) {
    int bound = 0;
    for (int index = 1; index <= 8; ++index) {
        const tagROULETTE_DATA* sector = gameData().fnGetRouletteRewardImgFileName(index);
        ASSERT_TRUE(sector) << index;
        // exchange stores the new bound and returns the previous one, so percent must rise
        // strictly from sector to sector, starting above 0. Values of 10, 25, 40 pass; 10, 10
        // fails at the second sector.
        EXPECT_GT(sector->percent, std::exchange(bound, sector->percent)) << index;
        const bool booster = sector->rewardType >= eROULETTE_REWARD_TYPE_BOOSTER_1 &&
                             sector->rewardType <= eROULETTE_REWARD_TYPE_BOOSTER_3;
        // Comparing the two booleans checks both directions: sectors 3 to 5 hold boosters, and the
        // other five hold none.
        EXPECT_EQ(booster, index >= 3 && index <= 5) << index;
    }
    EXPECT_GT(gameData().Get_RouletteValue(eROULETTE_REWARD_TYPE_FREE_HEART), 0);
}

TEST_F(ShippedTablesTest, FishSetAchievementsAskForFishThatComeInThreeSizes) {
    for (const auto* achievement : gameData().fnGetAchievementData()) {
        // For this kind of achievement a step's condition is a fish kind, which is why it can be
        // looked up below; other kinds are passed over.
        if (achievement->kind != eACHIEVEMENT_TYPE_AD_FISH_SET) continue;
        for (const auto& step : achievement->steps) {
            const auto* wanted = gameData().fnFindAquariumFishDataAtKind(step.condition);
            EXPECT_TRUE(wanted && !wanted->only && wanted->daily == 0) << step.condition;
        }
    }
}

TEST_F(ShippedTablesTest, EveryFishOfTheWeekExistsAndStartsOnAMonday) {
    const CCSVReader events = readCsv("data/aquarium_creature_event.csv");
    for (const CsvRow& event : events.dataRows()) {
        // The clock has to show the event's own start date before the event info is refreshed,
        // since the check below asks about the event that the refresh selected.
        clock.setLocal(event.integer("Event_Year"), event.integer("Event_Mon"), event.integer("Event_Day"));
        gameData().fnSetCurrentEventInfo();
        EXPECT_TRUE(
            gameData().fnCurrentEventCheck(gameData().fnFindAquariumFishDataAtKind(event.integer("CreatureNumber"))))
            << event.text("Event_Year") << '-' << event.text("Event_Mon") << '-' << event.text("Event_Day");
    }
}

}  // namespace
}  // namespace shoalkin
