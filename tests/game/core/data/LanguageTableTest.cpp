/*
 * Checks how the game settles on a language and looks up texts by number. A stored pick decides
 * first; without one the device's language and country do, and English is used when nothing fits.
 * A change of language is stored and also passed to the neighbouring services. The text table is
 * read at the first lookup, and a failed read is tried again at the next.
 */
#include "tests/support/CapturedLog.h"
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

using LanguageTableTest = DataTest;

// Number 1 appears twice and the first row counts. The French cells of 2 and 3 are empty and -1,
// which both mean no text.
constexpr const char* kTexts = "Index,en,fr\n1,Hello,Bonjour\n2,Fish,\n3,Reef,-1\n1,Again,Encore\n";

TEST_F(LanguageTableTest, FollowsThePlayersPickOrElseTheDevice) {
    // A pick that is not supported gives English and does not fall back to the device. The country
    // matters where a language has variants, as with es in ES and in MX.
    const struct {
        const char* picked;
        const char* device;
        const char* country;
        const char* expected;
    } cases[] = {
        {"fr", "ko", "KR", "fr"}, {"xx", "ko", "KR", "en"},  {"", "es", "ES", "es"}, {"", "es", "MX", "es_419"},
        {"", "pt", "PT", "pt"},   {"", "pt", "BR", "pt_BR"}, {"", "zh", "CN", "zh"}, {"", "zh", "TW", "zt"},
        {"", "nl", "NL", "en"},   {"", "", "", "en"},
    };
    for (const auto& [picked, device, country, expected] : cases) {
        // The language is chosen when the game data is created, so each case needs it created
        // anew.
        GameData::fnClassDestroy();
        store.setString("Language", picked);
        machine.languageCode = device;
        neighbours().country = country;
        EXPECT_EQ(gameData().currentLanguage(), expected);
        EXPECT_EQ(neighbours().language, expected);
        // A language taken from the device is not written to the store, so it does not turn into a
        // pick.
        EXPECT_EQ(store.getString("Language"), picked);
    }
}

TEST_F(LanguageTableTest, AChangeOfLanguageLastsAndHasNoFallback) {
    assets.texts["language/Language.csv"] = kTexts;
    EXPECT_EQ(gameData().fnFindLanguageByIndex(1), "Hello");

    gameData().fnChangeLanguage("fr");
    EXPECT_EQ(neighbours().language, "fr");
    EXPECT_EQ(gameData().fnFindLanguageByIndex(1), "Bonjour");
    // An empty cell, a -1 and a missing row all give an empty text, even where English has one.
    for (const int id : {2, 3, 4}) EXPECT_EQ(gameData().fnFindLanguageByIndex(id), "");

    relaunch();
    EXPECT_EQ(gameData().fnFindLanguageByIndex(1), "Bonjour");
}

TEST_F(LanguageTableTest, AMissingFileIsLoggedAndTriedAgain) {
    // Has to exist before the lookup to catch what it logs.
    const CapturedLog log;
    EXPECT_EQ(gameData().fnFindLanguageByIndex(1), "");
    EXPECT_THAT(log.text, testing::HasSubstr("read file FAIL"));

    assets.texts["language/Language.csv"] = kTexts;
    EXPECT_EQ(gameData().fnFindLanguageByIndex(1), "Hello");
}

}  // namespace
}  // namespace shoalkin
