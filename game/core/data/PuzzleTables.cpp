/*
 * Answers questions about the puzzle games, experience levels and coin values from four CSV
 * tables, each read when it is first needed. Most answers are a search for the first matching row,
 * returned as a pointer into the table or as a number with a default. chestAdCoins() chains
 * several steps: it picks one of the open games at random, turns that game's clear count into a
 * coin value, and turns that value into a payout.
 */
#include "game/core/data/PuzzleTables.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Settings.h"
#include "game/core/data/DataPorts.h"
#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

using Game = tagPUZZLEGAMEINFO;

constexpr int kFirstLevel = 1;

struct ChestPayout {
    int clearCoinValue;
    int coins;
};

constexpr int kLeastChestCoins = 150;
constexpr ChestPayout kTopChestPayout{100, 600};
constexpr ChestPayout kChestPayouts[] = {{30, 220}, {40, 280}, {50, 340}, {60, 390}, {70, 440}, {80, 480}, {90, 540}};

// `opened` comes from the settings, under a key that ends in the game's index; the other fields
// come from the row. `limitPuzzle` is a list of numbers separated by '#'.
Game parseGame(const CsvRow& row) {
    const auto index = row.as<eGAME_NAME>("index");
    return {.index = index,
            .sortIndex = row.integer("sortindex"),
            .stageTotalCount = row.integer("stagetotalcount"),
            .puzzleName = row.integer("puzzlename"),
            .limitLevel = row.integer("limitlevel"),
            .startLimitLevel = row.integer("StartLimitLevel"),
            .openCoin = row.integer("opencoin"),
            .opened = settings().getBool(stringf("PuzzleOpenCheck_%d", index)),
            .useGame = row.integer("use_game") == 1,
            .limitPuzzle = splitInts(row.text("limitPuzzle"), '#'),
            .puzzleIcon = row.text("puzzleicon")};
}

tagLEVELINFO parseLevel(const CsvRow& row) {
    return {.level = row.integer("level"), .exp = row.integer("exp"), .coin = row.integer("coin")};
}

tagPUZZLECLEARCOINVALUE parseClearCoins(const CsvRow& row) {
    return {.stageMin = row.integer("stagemin"),
            .stageMax = row.integer("stagemax"),
            .coinValue = row.integer("counvalue")};
}

tagPUZZLEHARDINFO parseHardStage(const CsvRow& row) {
    return {.game = row.as<eGAME_NAME>("game"), .stage = row.integer("stage"), .value = row.integer("value")};
}

// Only the first id in `limitPuzzle` decides. With eGAME_NAME_ALL there is no single game to count
// clears of, so the game is open just when its limit is 0. Otherwise the clears of that first game
// must reach the limit: with a limit of 20, 19 clears are too few and 20 are enough. An empty list
// counts as not open.
bool isOpen(const Game& game) {
    if (game.limitPuzzle.empty()) return false;
    const auto opener = static_cast<eGAME_NAME>(game.limitPuzzle.front());
    if (opener == eGAME_NAME_ALL) return game.limitLevel == 0;
    return port<PlayerProgress>().fnGetGameClearCount(opener) >= game.limitLevel;
}

// From 100 upward the payout is the top one. Below that only an exact match in the list counts: 70
// pays 440, while 75 or 0 pays the least, 150.
int chestCoinsFor(int clearCoinValue) {
    if (clearCoinValue >= kTopChestPayout.clearCoinValue) return kTopChestPayout.coins;
    const auto* payout = std::ranges::find(kChestPayouts, clearCoinValue, &ChestPayout::clearCoinValue);
    return payout == std::end(kChestPayouts) ? kLeastChestCoins : payout->coins;
}

}  // namespace

PuzzleTables::PuzzleTables()
    : games_("data/PuzzleGameInfo.csv", parseGame),
      levels_("data/Level_Table.csv", parseLevel),
      clearCoins_("data/puzzle_clear_coin.csv", parseClearCoins),
      hardStages_("data/PuzzleHardStage.csv", parseHardStage) {}

const Game* PuzzleTables::gameAtIndex(eGAME_NAME game) {
    return findRow(games_.rows(), [&](const Game& row) { return row.useGame && row.index == game; });
}

const Game* PuzzleTables::gameAtSortIndex(int sortIndex) {
    return findRow(games_.rows(), [&](const Game& row) { return row.useGame && row.sortIndex == sortIndex; });
}

// Matches the id anywhere in `limitPuzzle`, and also considers games that are not in use.
const Game* PuzzleTables::gameOpenedBy(eGAME_NAME game) {
    return findRow(games_.rows(), [&](const Game& row) { return std::ranges::count(row.limitPuzzle, game) > 0; });
}

const tagPUZZLEHARDINFO* PuzzleTables::hardStage(eGAME_NAME game, int stage) {
    return findRow(hardStages_.rows(), [&](const auto& row) { return row.game == game && row.stage == stage; });
}

int PuzzleTables::levelFor(int experience) {
    // These are pointers to the rows, so the sort below leaves the table's own order alone.
    std::vector<tagLEVELINFO*> bands = allRows(levels_.rows());
    if (experience <= 0 || bands.empty()) return kFirstLevel;

    sortRowsBy(bands, &tagLEVELINFO::level);
    // A band includes its own start and excludes the next one's. If bands begin at 0, 100 and 250,
    // then 99 is in the first and 100 in the second. Writing the bound as i + 1 lets a single band
    // skip the loop.
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        if (bands[i]->exp <= experience && experience < bands[i + 1]->exp) return bands[i]->level;
    }
    // The last band has no upper end: with the same bands, 300 gets the third level.
    return bands.back()->level;
}

// Both ends of a range belong to it, and the first matching row wins. A count outside every range
// is worth 0.
int PuzzleTables::clearCoinValue(int stageCount) {
    const auto* range = findRow(
        clearCoins_.rows(), [&](const auto& row) { return row.stageMin <= stageCount && stageCount <= row.stageMax; });
    return range ? range->coinValue : 0;
}

int PuzzleTables::chestAdCoins() {
    const std::vector<Game*> open = selectRows(games_.rows(), isOpen);
    if (open.empty()) return kLeastChestCoins;
    // The upper bound is the last valid index, which is why an empty list has to be handled before
    // this.
    const Game* picked = open[static_cast<std::size_t>(rng().between(0, static_cast<int>(open.size()) - 1))];
    return chestCoinsFor(clearCoinValue(port<PlayerProgress>().fnGetGameClearCount(picked->index)));
}

}  // namespace shoalkin
