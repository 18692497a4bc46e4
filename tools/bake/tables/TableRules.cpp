#include "tools/bake/tables/TableRules.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "tools/bake/tables/AquariumRules.h"

namespace bake {
namespace {

using Row = Table::Row;

constexpr std::string_view kUnlockTable = "data/TutoLevelData.csv";

void checkScript(const TableCheck& table) {
    constexpr size_t kSkipLabelRow = 89;
    table.requireNumbering("Index", 1);
    table.require(table.rows().size() >= kSkipLabelRow, "row 89, the board's skip label, is missing");
    // Texts are found by position, and a row without one is not counted.
    for (const Row& row : table.rows())
        table.require(row, !row.text("Text").empty() && row.text("Text") != "-1", "the text is empty");
}

void checkStageList(const TableCheck& table) {
    table.requireNumbering("ClearIndex", 1);
    table.requireRange("IsHard", 0, 1);
}

void checkEvents(const TableCheck& table) {
    table.requireRising("index");
    for (const Row& row : table.rows()) {
        const auto date = [&](const std::string& end) {
            return std::chrono::year(row.integer(end + "Year")) / row.integer(end + "Month") / row.integer(end + "Day");
        };
        table.require(row, date("Start").ok() && date("End").ok() && date("Start") <= date("End"),
                      "the dates make no period");
    }
}

void checkPlayOnOffers(const TableCheck& table) {
    table.require(table.rows().size() >= 3, "there are offers for three losses");
    table.requireNumbering("losecount", 1);
    table.requireListLength("items", '@', 3);
}

void checkUnlocks(const TableCheck& table) {
    constexpr int kFirstBooster = 4;
    constexpr int kLastType = 7;
    table.requireUnique("Type");
    std::set<int> startPopupLevels;
    for (int type = 0; type <= kLastType; ++type) {
        const Row* row = table.rowWith("Type", type);
        table.require(row, fmt::format("Type {} is missing", type));
        if (!row || type < kFirstBooster) continue;
        // The start popup runs one guide each time that it opens.
        table.require(*row, startPopupLevels.insert(row->integer("Level")).second,
                      "Types 4 to 7 need different levels");
    }
}

void checkShop(const TableCheck& table) {
    table.requireUnique("Index");
    table.requireUnique("SortIndex");
    table.requireListLength("TitleColor", '@', 3);
    table.requireListLength("Items", '@', 8);
    for (const Row& row : table.rows()) {
        table.require(row, row.integer("Index") != 0, "Index is not 0");
        if (row.integer("IsBig") != 0) table.requireText(row, "TitleName");
        const std::vector<int> items = row.integers("Items", '@');
        table.require(row, items.size() != 8 || items.back() % 3600 == 0,
                      "free hearts last whole hours, given in seconds");
    }
}

void checkAttendance(const TableCheck& table) {
    table.requireNumbering("day", 0);
    table.requireRange("RewardKind", 1, 11);
    table.require(table.rows().size() >= 35 && table.rows().size() % 7 == 0,
                  "the calendar is five or more whole weeks");
    const std::map<int, std::set<int>> creaturesByRewardKind = {{2, table.valuesIn(kFishTable, "kind")},
                                                                {3, table.valuesIn(kDecorationTable, "Kind")},
                                                                {4, table.valuesIn(kThemeDecorationTable, "index")}};
    for (const Row& row : table.rows()) {
        const auto creatures = creaturesByRewardKind.find(row.integer("RewardKind"));
        table.require(row,
                      creatures == creaturesByRewardKind.end() || creatures->second.contains(row.integer("fishkind")),
                      "fishkind names nothing in the reward's table");
        table.require(row, row.text("Items") == "-1" || row.integers("Items", '@').size() == 6,
                      "Items is six numbers joined by '@'");
    }
}

void checkRoulette(const TableCheck& table) {
    constexpr int kFreeHearts = 2;
    const auto isThreeToFive = [](int number) { return number >= 3 && number <= 5; };
    table.require(table.rows().size() == 8, "the wheel has eight sectors");
    table.requireNumbering("index", 1);
    table.requireRising("percent");
    table.require(table.rowWith("rewardtype", kFreeHearts), "a sector of rewardtype 2 is missing");
    // Sectors 3 to 5 are never drawn before the boosters, reward types 3 to 5, have been introduced.
    for (const Row& row : table.rows()) {
        table.require(row, isThreeToFive(row.integer("index")) == isThreeToFive(row.integer("rewardtype")),
                      "sectors 3 to 5 hold the boosters");
    }
}

void checkAchievements(const TableCheck& table) {
    constexpr int kOwnAFish = 3;
    table.requireRange("kind", 1, 6);
    const std::set<int> fish = table.valuesIn(kFishTable, "kind");
    for (const Row& row : table.rows()) {
        const bool ownAFish = row.integer("kind") == kOwnAFish;
        table.require(row, row.integer("condition") > 0 && row.integer("reward") > 0,
                      "condition and reward are above 0");
        table.require(row, !ownAFish || fish.contains(row.integer("condition")),
                      "the condition of kind 3 is a fish kind");
        table.requireText(row, "titleIndex", ownAFish ? "ds" : "d");
        table.requireText(row, "textIndex", ownAFish ? "s" : "d");
    }
}

void checkServiceAchievements(const TableCheck& table) {
    table.requireUnique("index");
    table.requireRange("Kind", 3, 6);
    for (const Row& row : table.rows())
        table.require(row, row.text("ID").find('#') == std::string::npos, "an ID holds no '#'");
}

void checkNews(const TableCheck& table) {
    table.requireRange("type", 1, 4);
    table.requireTexts("titleindex");
}

void checkPuzzleGames(const TableCheck& table) {
    const Row* row = table.rowWith("index", 0);
    table.require(
        row && row->integer("use_game") == 1 && row->integer("limitPuzzle") == 999 && row->integer("limitlevel") == 0,
        "game 0 has use_game 1, limitPuzzle 999 and limitlevel 0");
}

void checkClearCoins(const TableCheck& table) {
    table.requireRange("counvalue", 30, 100);
    for (const Row& row : table.rows())
        table.require(row, row.integer("counvalue") % 10 == 0, "counvalue is a multiple of 10");
}

struct TableKind {
    std::string_view assetPath;
    std::string_view columns;
    void (*check)(const TableCheck&) = nullptr;
};

constexpr TableKind kTableKinds[] = {
    {"Language_ko.csv", "Index Text", checkScript},
    {"map/AllMap_MoveInfo.csv", "ClearIndex IsHard", checkStageList},
    {"data/event.csv", "index StartYear StartMonth StartDay EndYear EndMonth EndDay EventType", checkEvents},
    {"data/RePlayGameData.csv", "losecount jewelry items", checkPlayOnOffers},
    {kUnlockTable, "Type Level", checkUnlocks},
    {"data/InAppShop.csv", "Index SortIndex TitleName TitleColor TexturePath BackPath IsPreView IsBig Items",
     checkShop},
    {kFishTable,
     "kind fishfilename nameindex sortindex limitPuzzle price daily event only MoveType stop_percent move_percent "
     "nextActionTimeMin nextActionTimeMax DistanceMin DistanceMax scale animation eyeinfo",
     checkFish},
    {kDecorationTable,
     "Kind nameindex sortindex limitPuzzle limitPuzzleCondition price only event Spine animation decocondition "
     "fixedpos scale",
     checkDecorations},
    {kThemeTable,
     "index title limitlevel limitcountfish limitcountdeco popup_img AllDeco DecoPart DecoInitPosX DecoInitPosY",
     checkThemes},
    {kThemeDecorationTable, "index theme_index parent_FileName FileName icoFileName anchor_x anchor_y pos_x pos_y",
     checkThemeDecorations},
    {"data/aquarium_creature_event.csv", "Event_Year Event_Mon Event_Day Creature_Type CreatureNumber",
     checkCreatureEvents},
    {"data/Attendance.csv", "day RewardKind coin Item Items fishkind fishcolor fishsize", checkAttendance},
    {"data/roulette.csv", "index rewardtype rewardvalue percent isTime Scale reward_img", checkRoulette},
    {"data/aquarium_achievement.csv", "kind uisort kindsort condition reward titleIndex textIndex ico_filename",
     checkAchievements},
    {"data/achievement.csv", "index Kind SubKind Condition ID", checkServiceAchievements},
    {"data/news.csv", "type titleindex icon plist version", checkNews},
    {"data/PuzzleGameInfo.csv", "index use_game limitPuzzle limitlevel", checkPuzzleGames},
    {"data/puzzle_clear_coin.csv", "stagemin stagemax counvalue", checkClearCoins},
    {"data/Level_Table.csv", "level exp coin"},
    {"data/PuzzleHardStage.csv", "game stage value"},
};

}  // namespace

void checkTables(const std::vector<Table>& tables, const Texts& texts, const std::string& folder, Problems& problems) {
    for (const TableKind& kind : kTableKinds) {
        problems.attempt([&] {
            const Table* table = findTable(tables, kind.assetPath);
            if (!table) throw SourceError({fmt::format("{}/{}", folder, kind.assetPath)}, "the table is missing");
            const TableCheck check(*table, tables, texts, problems);
            check.requireColumns(kind.columns);
            if (kind.check) kind.check(check);
        });
    }
}

std::vector<ItemGuideStage> itemGuideStages(const std::vector<Table>& tables) {
    std::vector<ItemGuideStage> stages;
    const Table* unlocks = findTable(tables, kUnlockTable);
    if (!unlocks) return stages;
    for (const Row& row : unlocks->rows()) {
        const int item = row.integer("Type");
        if (item >= 1 && item <= 3) stages.push_back({item, row.integer("Level")});
    }
    return stages;
}

}  // namespace bake
