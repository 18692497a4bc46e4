/*
 * Builds the fish records from the CSV table and works out which of them the player may see or has
 * just unlocked. A record starts with its cells already labelled by size and colour, and the price
 * and eye columns are then written into them. Whether a fish is open is not stored: it is worked
 * out at each call from the clear count in `PlayerProgress`, or from ownership for a gift. The
 * list and unlock lookups filter the rows by such tests and return pointers to the rows
 * themselves.
 */
#include "game/core/data/FishTable.h"

#include "game/core/data/CreatureTables.h"
#include "game/core/data/DataPorts.h"

namespace shoalkin {
namespace {

using Fish = tagAQUARIUMFISHDATA;

// "small@medium@large"
void readPrices(const CsvRow& row, Fish& fish) {
    int position = 0;
    for (const int price : splitInts(row.text("price"), '@')) {
        // The remainder keeps the size within 1..3, so the lookup below cannot return null. A
        // fourth price would wrap round and replace the small one.
        const auto size = static_cast<eAQUARIUM_FISH_SIZE_KIND>(position++ % kFishSizeCount + 1);
        fish.cell(eAQUARIUM_COLOR_KIND_AD, size)->price = price;
    }
}

// "size#x#y^size#x#y"
void readEyes(const CsvRow& row, Fish& fish) {
    // The entries are views into this string, so it needs a name that keeps it alive through the
    // loop.
    const std::string entries = row.text("eyeinfo");
    for (const std::string_view entry : splitNonEmpty(entries, '^')) {
        const std::vector<int> numbers = splitInts(entry, '#');
        if (numbers.size() < 3) continue;
        // The eye position depends on size alone: "2#5#8" puts (5, 8) into the medium cell of each
        // colour.
        for (Fish::Cell& cell : fish.cells) {
            if (cell.size == numbers[0])
                cell.eyeOffset = {static_cast<float>(numbers[1]), static_cast<float>(numbers[2])};
        }
    }
}

Fish parseFish(const CsvRow& row) {
    Fish fish;
    fish.kind = row.integer("kind");
    fish.moveType = row.integer("MoveType");
    fish.event = row.integer("event");
    fish.sortIndex = row.integer("sortindex");
    fish.nameIndex = row.integer("nameindex");
    fish.stopPercent = row.integer("stop_percent");
    fish.movePercent = row.integer("move_percent");
    fish.nextActionTimeMin = row.integer("nextActionTimeMin");
    fish.nextActionTimeMax = row.integer("nextActionTimeMax");
    fish.distanceMin = row.integer("DistanceMin");
    fish.distanceMax = row.integer("DistanceMax");
    fish.daily = row.integer("daily");
    fish.only = row.flag("only");
    fish.scale = row.real("scale");
    fish.iconScale = row.real("iconScale");
    fish.fileName = row.text("fishfilename");
    fish.animations = readAnimations(row);
    readUnlockCondition(row, fish);
    readPrices(row, fish);
    readEyes(row, fish);
    return fish;
}

bool hasReachedUnlockStage(const Fish& fish) {
    // A stage of 0 is reached with no clears at all, whereas a stage of 3 needs a count of 3 or
    // more.
    return port<PlayerProgress>().fnGetGameClearCount(fish.unlockGame) >= fish.unlockStage;
}

bool isOpen(const Fish& fish) {
    // A gift ignores the clear count and opens only by being owned, in the inventory or in a tank.
    if (fish.daily != 0) return fish.isOwned();
    return fish.unlockGame == eGAME_NAME_ALL || hasReachedUnlockStage(fish);
}

bool unlocksByClearsOf(const Fish& fish, eGAME_NAME game) {
    // `eGAME_NAME_ALL` and `eGAME_NAME_NONE` are refused even when the caller passes them, since
    // neither is a game whose clears unlock a fish.
    return fish.daily == 0 && fish.unlockGame == game && game != eGAME_NAME_ALL && game != eGAME_NAME_NONE;
}

}  // namespace

FishTable::FishTable() : Table("data/aquarium_fish.csv", parseFish) {}

Fish* FishTable::atListPosition(int position, bool includeLocked) {
    std::vector<Fish*> open;
    std::vector<Fish*> locked;
    for (Fish& fish : rows()) {
        if (fish.event == Fish::kEventFish) continue;
        if (isOpen(fish)) {
            open.push_back(&fish);
        } else if (includeLocked || fish.daily != 0) {
            // A gift not yet owned gets in here even when the caller leaves the locked fish out.
            locked.push_back(&fish);
        }
    }
    // While only the first fish is open, a gift still to come must not pass for a newly opened second one.
    if (!includeLocked && open.size() == 1) return nullptr;
    return listedAt(position, std::move(open), std::move(locked));
}

std::vector<Fish*> FishTable::unlockedBy(eGAME_NAME game, int stage) {
    return selectRows(rows(), [&](const Fish& fish) {
        // The stage must match exactly, so a fish due at stage 10 is reported for 10 and not for
        // 11.
        return unlocksByClearsOf(fish, game) && fish.unlockStage == stage && fish.event != Fish::kEventFish &&
               !fish.isOwned();
    });
}

Fish* FishTable::nextAfter(eGAME_NAME game, int stage) {
    // Unlike `unlockedBy`, this also lets owned fish and event fish through to `nextToUnlock`.
    return nextToUnlock(selectRows(rows(), [&](const Fish& fish) { return unlocksByClearsOf(fish, game); }), stage);
}

std::vector<Fish*> FishTable::lockedAndUnowned() {
    return selectRows(
        loaded(), [](const Fish& fish) { return !hasReachedUnlockStage(fish) && fish.daily <= 0 && !fish.isOwned(); });
}

void FishTable::stockTank() {
    const eAQUARIUM_THEME current = port<PlayerProgress>().getAquariumTheme();
    for (Fish& fish : loaded()) {
        for (const Fish::Cell& cell : fish.cells) {
            // The loader is called once for each entry, so three entries of the current theme mean
            // three calls. It must not add to or erase from `placed` meanwhile, as that would
            // invalidate this loop's iterators.
            for (const eAQUARIUM_THEME theme : cell.placed) {
                if (theme == current)
                    port<TankLoader>().fnFishLoading(&fish, cell.color, cell.size, eWHERE_ADD_CREATURE_LOAD);
            }
        }
    }
}

}  // namespace shoalkin
