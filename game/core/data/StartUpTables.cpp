/*
 * Loads four small CSV files during construction and answers queries from memory afterwards.
 * Events and play-on offers sit in tables whose rows() call does the reading, while unlock levels
 * and shop products go into maps keyed by feature and by SortIndex. Because the constructor has
 * asked for the rows, the const queries can use loaded(), which never opens a file. Only
 * findProduct() may read again, when there are no products.
 */
#include "game/core/data/StartUpTables.h"

#include "engine/services/WallClock.h"
#include "game/core/data/Saturate.h"
#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

// Beyond any stage, yet small enough for a caller to add to.
constexpr int kNeverUnlocked = 1'000'000'000;

struct TimeOfDay {
    int hour;
    int minute;
    int second;
};

// The date is in the columns `prefix` + "Year", "Month" and "Day".
std::int64_t readLocalTime(const CsvRow& row, const std::string& prefix, TimeOfDay time) {
    // A tm counts years from 1900 and months from 0, so the year 2024 and month 3 become 124 and
    // 2. The subtraction saturates, so a damaged number cannot overflow.
    std::tm local{};
    local.tm_year = saturatedDifference(row.integer(prefix + "Year"), 1900);
    local.tm_mon = saturatedDifference(row.integer(prefix + "Month"), 1);
    local.tm_mday = row.integer(prefix + "Day");
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    // A negative value says that it is unknown whether daylight saving applies; 0 would declare it
    // off, even for a summer date.
    local.tm_isdst = -1;
    return wallClock().fromLocal(local);
}

// The days in the file are local dates. An event starts at midnight of its first day and ends at
// 23:59:59 of its last, a second that runningEvents() no longer counts.
tagEVENTINFO parseEvent(const CsvRow& row) {
    return {.index = row.integer("index"),
            .start = readLocalTime(row, "Start", {0, 0, 0}),
            .end = readLocalTime(row, "End", {23, 59, 59}),
            .type = row.integer("EventType")};
}

tagReplayData parseReplayOffer(const CsvRow& row) {
    return {.loseCount = row.integer("losecount"),
            .jewelry = row.integer("jewelry"),
            .items = firstInts<3>(row.text("items"), '@')};
}

// Colors and items are lists separated by '@': "255@128@0" gives red 255, green 128 and blue 0.
// The numbers in `Items` follow the order of the enum tagInAppItemInfo::Item, jewels first.
tagInAppItemInfo parseProduct(const CsvRow& row) {
    const auto [red, green, blue] = firstInts<3>(row.text("TitleColor"), '@');
    return {.Index = row.integer("Index"),
            .SortIndex = row.integer("SortIndex"),
            .TitleName = row.integer("TitleName"),
            .TitleColor = rgb(red, green, blue),
            .TexturePath = row.text("TexturePath"),
            .BackPath = row.text("BackPath"),
            .IsPreView = row.flag("IsPreView"),
            .IsBig = row.flag("IsBig"),
            .Items = firstInts<tagInAppItemInfo::ItemCount>(row.text("Items"), '@')};
}

}  // namespace

StartUpTables::StartUpTables()
    : events_("data/event.csv", parseEvent), replayOffers_("data/RePlayGameData.csv", parseReplayOffer) {
    // The results are dropped on purpose, as the calls are made for the reading they cause.
    events_.rows();
    replayOffers_.rows();
    fnTutorialDataRead();
    fnInAppShopDataRead();
}

std::vector<const tagEVENTINFO*> StartUpTables::runningEvents() const {
    const std::int64_t now = wallClock().seconds();
    return selectRows(events_.loaded(),
                      [&](const tagEVENTINFO& event) { return event.start <= now && now < event.end; });
}

// A feature without a row gets a level that no player reaches, so it stays locked.
int StartUpTables::unlockLevel(Feature feature) const {
    const auto found = unlockLevels_.find(feature);
    return found == unlockLevels_.end() ? kNeverUnlocked : found->second;
}

const tagInAppItemInfo* StartUpTables::findProduct(int index) {
    if (products_.empty()) fnInAppShopDataRead();
    // The map's key is SortIndex, which orders the shop, so a search by Index has to walk the
    // products. The pointer returned stays good when others are added, since a map does not move
    // its elements.
    for (const auto& [sortIndex, product] : products_) {
        if (product.Index == index) return &product;
    }
    return nullptr;
}

void StartUpTables::fnTutorialDataRead() {
    const CCSVReader file = readCsv("data/TutoLevelData.csv");
    for (const CsvRow& row : file.dataRows()) unlockLevels_.emplace(row.as<Feature>("Type"), row.integer("Level"));
}

void StartUpTables::fnInAppShopDataRead() {
    const CCSVReader file = readCsv("data/InAppShop.csv");
    for (const CsvRow& row : file.dataRows()) products_.emplace(row.integer("SortIndex"), parseProduct(row));
}

}  // namespace shoalkin
