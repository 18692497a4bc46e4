// Uses the input as every table at once, and makes the lookups that walk them.
#include "game/core/data/CCSVReader.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/DataRig.h"

namespace {

using namespace shoalkin;

constexpr const char* kTables[] = {"event",
                                   "RePlayGameData",
                                   "TutoLevelData",
                                   "InAppShop",
                                   "aquarium_fish",
                                   "aquarium_deco",
                                   "aquarium_theme",
                                   "aquarium_theme_deco",
                                   "PuzzleGameInfo",
                                   "Level_Table",
                                   "puzzle_clear_coin",
                                   "Attendance",
                                   "aquarium_achievement",
                                   "PuzzleHardStage",
                                   "achievement",
                                   "roulette",
                                   "aquarium_creature_event",
                                   "news"};

// Asks for rows from -1 up to and including rowCount(), so one row beyond each end is tried as
// well.
void readEveryCell(std::string_view text) {
    CCSVReader reader;
    // A read may fail only if it leaves no rows behind; after a successful one any number of rows
    // will do.
    require(reader.CSVRead(text) || reader.rowCount() == 0, "an empty text gives no rows");
    for (int row = -1; row <= reader.rowCount(); ++row) {
        const char* cell = reader.getDataChar(row, "index");
        // Null is an accepted answer, but the text "-1" must not reach a caller as if it were
        // content.
        require(!cell || std::string_view(cell) != "-1", "-1 is no text");
    }
}

// The results are dropped, because the point is only that walking such tables ends without a
// crash.
void makeLookups(GameData& data) {
    data.fnFindLanguageByIndex(1);
    data.fnGetCurrentEventInfo();
    data.fnFindAquariumFishDataAtSortIndexAndOpen(2, true);
    data.fnFindAquariumDecoDataAtSortIndexAndOpen(2, true);
    data.fnFIndNextOpenAquariumDecoData(eGAME_NAME_PUZZLE, 0, 0);
    data.fnGetAquariumThemeData();
    // The temporary owner keeps the node alive until the end of this statement and no longer.
    data.fnThemeFixingDecoCreate("floor.png", make<Node>().get());
    data.fnCurrentLevel(100);
    data.fnGetPuzzleHardInfo(eGAME_NAME_PUZZLE, 1);
    data.fnTreasureBoxRewardADSCoinVlew();
    data.fnGetAttendaceData(400);
    data.fnGatAchievementCount(eACHIEVEMENT_TYPE_AD_FISH_SET);
    data.fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_ONE_FISH);
    data.fnRouletteRandonRewardInfo();
    data.fnSetCurrentEventInfo();
}

}  // namespace

void fuzz(std::string_view input) {
    readEveryCell(input);

    // An empty sink discards the messages logged from here on.
    setLogSink([](LogLevel, std::string_view) {});
    DataRig rig;
    // One text serves as all the tables, so columns and references meet values that were written
    // for another table.
    for (const char* name : kTables) rig.table(name, std::string(input));
    rig.assets.texts["language/Language.csv"] = input;
    userData().setRouletteCount(3);
    makeLookups(gameData());
}
