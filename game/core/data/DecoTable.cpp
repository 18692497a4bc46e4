/*
 * Loads the decoration table and answers which decorations are listed, unlocked or next to unlock.
 * A decoration unlocks either by the clears of one game or by the clears of all games together,
 * and the small predicates keep these two groups apart. The current counts come from the player's
 * progress at each question, so nothing about being open is stored. The answers point into the
 * table's own rows, where the player's holdings live too.
 */
#include "game/core/data/DecoTable.h"

#include "game/core/data/CreatureTables.h"
#include "game/core/data/DataPorts.h"

namespace shoalkin {
namespace {

using Deco = tagAQUARIUMDECODATA;

void readLists(const CsvRow& row, Deco& deco) {
    const auto [x, y] = firstInts<2>(row.text("fixedpos"), '#');
    deco.fixedPosition = {static_cast<float>(x), static_cast<float>(y)};

    const auto prices = firstInts<kColorKindCount>(row.text("price"), '@');
    // Prices are listed by colour: "10@20@30" gives colour 1 the price 10 and colour 3 the price
    // 30.
    for (std::size_t i = 0; i < prices.size(); ++i) deco.cells[i].price = prices[i];

    for (const int theme : splitInts(row.text("theme"), '@')) {
        // Leaving out the none value keeps `themes` empty for a decoration that names no theme.
        if (theme != eAQUARIUM_THEME_NONE) deco.themes.push_back(static_cast<eAQUARIUM_THEME>(theme));
    }
    deco.animations = readAnimations(row);
}

Deco parseDeco(const CsvRow& row) {
    Deco deco;
    deco.kind = row.integer("Kind");
    deco.spine = row.integer("Spine");
    deco.decoCondition = row.integer("decocondition");
    deco.sortIndex = row.integer("sortindex");
    deco.exp = row.integer("exp");
    deco.nameIndex = row.integer("nameindex");
    deco.limitCount = row.integer("LimitCount");
    deco.event = row.integer("event");
    deco.scale = row.real("scale");
    deco.iconScale = row.real("iconScale");
    deco.only = row.flag("only");
    // A missing column reads as 0 as well, and so also means total clears.
    deco.unlockByTotalClears = row.integer("limitPuzzleCondition") == 0;
    deco.puzzleNext = row.integer("PuzzleNext") == 1;
    // If the row has no complete condition, the stage stays 0 and `isOpen` is true from zero
    // clears on.
    readUnlockCondition(row, deco);
    readLists(row, deco);
    return deco;
}

bool isOpen(const Deco& deco) {
    const PlayerProgress& progress = port<PlayerProgress>();
    const int clears =
        deco.unlockByTotalClears ? progress.fnGetGameClearAllCount() : progress.fnGetGameClearCount(deco.unlockGame);
    // Reaching the stage exactly is enough.
    return clears >= deco.unlockStage;
}

bool unlocksByClearsOf(const Deco& deco, eGAME_NAME game) {
    // The value for all games is excluded here and in `unlocksByTotalClears`, so a decoration that
    // carries it is never announced as unlocked by a stage or as the next unlock.
    return !deco.unlockByTotalClears && deco.unlockGame == game && game != eGAME_NAME_ALL;
}

bool unlocksByTotalClears(const Deco& deco) {
    return deco.unlockByTotalClears && deco.unlockGame != eGAME_NAME_ALL;
}

}  // namespace

DecoTable::DecoTable() : Table("data/aquarium_deco.csv", parseDeco) {}

Deco* DecoTable::atListPosition(int position, bool includeLocked) {
    // Without `includeLocked` this selects nothing, so a position beyond the open decorations
    // gives null.
    const auto isListedLocked = [&](const Deco& deco) { return includeLocked && !isOpen(deco); };
    return listedAt(position, selectRows(rows(), isOpen), selectRows(rows(), isListedLocked));
}

std::vector<Deco*> DecoTable::unlockedBy(eGAME_NAME game, int stage) {
    if (game == eGAME_NAME_NONE) return {};
    return selectRows(rows(), [&](const Deco& deco) {
        // The stage must match exactly. Decorations of earlier stages are left out even if the
        // player still does not own them.
        return unlocksByClearsOf(deco, game) && deco.unlockStage == stage && !deco.isOwned();
    });
}

Deco* DecoTable::nextAfter(eGAME_NAME game, int stage, int totalClears) {
    const auto unlocksByThisGame = [&](const Deco& deco) { return unlocksByClearsOf(deco, game); };
    // Each group offers only its nearest unlock, and offers nothing if the player already owns
    // that one. A later decoration does not take its place.
    Deco* byTotal = nextToUnlock(selectRows(rows(), unlocksByTotalClears), totalClears);
    Deco* byGame = nextToUnlock(selectRows(rows(), unlocksByThisGame), stage);
    // With one group empty the other decides, and with both empty the answer is null.
    if (!byTotal || !byGame) return byTotal ? byTotal : byGame;

    // The two stages count different things, so the remaining clears are compared instead. Stage
    // 12 at 10 clears leaves 2, total 50 at 47 leaves 3, and the game's decoration wins. On a tie
    // the one by total clears is returned.
    const int clearsToGoInGame = saturatedDifference(byGame->unlockStage, stage);
    const int clearsToGoInTotal = saturatedDifference(byTotal->unlockStage, totalClears);
    return clearsToGoInGame < clearsToGoInTotal ? byGame : byTotal;
}

std::vector<Deco*> DecoTable::unlockedAndUnowned() {
    return selectRows(loaded(), [](const Deco& deco) {
        const bool namesNoGame = deco.unlockGame == eGAME_NAME_NONE || deco.unlockGame == eGAME_NAME_ALL;
        // A decoration that names no single game and does not go by total clears has no count to
        // wait for, so it passes whatever its stage.
        const bool unlocked = isOpen(deco) || (namesNoGame && !deco.unlockByTotalClears);
        return unlocked && !deco.isOwned();
    });
}

void DecoTable::stockTank() {
    const eAQUARIUM_THEME current = port<PlayerProgress>().getAquariumTheme();
    for (Deco& deco : loaded()) {
        for (const Deco::Cell& cell : deco.cells) {
            for (const auto& [theme, position] : cell.placed) {
                // Only pieces of the theme on show are loaded. The loader runs while this loop
                // walks `placed`, so it must not add or remove entries there. Its result is not
                // used, and one failed piece does not stop the others.
                if (theme == current)
                    port<TankLoader>().fnDecoLoading(&deco, cell.color, position, eWHERE_ADD_CREATURE_LOAD);
            }
        }
    }
}

}  // namespace shoalkin
