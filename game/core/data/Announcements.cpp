/*
 * Supplies the news list and decides which creature event belongs to the current week. News rows
 * come from a table kept for the object's lifetime, while the event file is read again at each
 * pick. A pick works out the local Monday, looks for the first row with that date and keeps it.
 * Until a pick has found one, no fish counts as the fish of the week.
 */
#include "game/core/data/Announcements.h"

#include <algorithm>

#include "engine/services/WallClock.h"
#include "game/core/data/DataPorts.h"

namespace shoalkin {
namespace {

tagNEWSDATA parseNews(const CsvRow& row) {
    return {.type = row.as<NewsType>("type"),
            .titleIndex = row.integer("titleindex"),
            .icon = row.text("icon"),
            .plist = row.integer("plist") == 1,
            .version = row.integer("version")};
}

// A date column that is missing reads as 0, and month 0 matches no date in `fallsOn`, so such a
// row is never picked.
tagCREATUREEVENTDATA parseCreatureEvent(const CsvRow& row) {
    return {.creatureType = row.integer("Creature_Type"),
            .year = row.integer("Event_Year"),
            .month = row.integer("Event_Mon"),
            .day = row.integer("Event_Day"),
            .creatureNumber = row.integer("CreatureNumber")};
}

std::tm mondayOfThisWeek() {
    std::tm date = wallClock().localNow();
    // `tm_wday` counts from Sunday as 0, so Monday (1) gives 0 days and Sunday (0) gives 6.
    const int daysSinceMonday = (date.tm_wday + 6) % 7;
    // This can leave a day of zero or less: Wednesday the 1st gives -1. The trip to clock time and
    // back below turns that into a date in the month before.
    date.tm_mday -= daysSinceMonday;
    date.tm_hour = 12;  // Far from midnight, so that a change of daylight saving cannot move the date.
    date.tm_isdst = -1;
    return wallClock().toLocal(wallClock().fromLocal(date));
}

bool fallsOn(const tagCREATUREEVENTDATA& event, const std::tm& date) {
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 0 stand for January 2024.
    return event.year == date.tm_year + 1900 && event.month == date.tm_mon + 1 && event.day == date.tm_mday;
}

}  // namespace

Announcements::Announcements() : news_("data/news.csv", parseNews) {}

int Announcements::newsVersion() {
    // Starting from 0 makes an empty list answer 0.
    int highest = 0;
    for (const tagNEWSDATA& entry : news()) highest = std::max(highest, entry.version);
    return highest;
}

void Announcements::pickCreatureOfTheWeek() {
    const CCSVReader file = readCsv("data/aquarium_creature_event.csv");
    // Without rows the earlier pick stays as it was.
    if (file.rowCount() == 0) return;

    // From here on a week without a matching row ends with no event at all.
    creatureEvent_.reset();
    const std::tm monday = mondayOfThisWeek();
    for (const CsvRow& row : file.dataRows()) {
        const tagCREATUREEVENTDATA event = parseCreatureEvent(row);
        if (!fallsOn(event, monday)) continue;
        creatureEvent_ = event;
        // The progress hears of the event only when a row matched, and after the event is stored.
        // Returning here makes the first of several rows with the same date win.
        return port<PlayerProgress>().fnBeforeDisCountCreatureSameCheck(event.year, event.month, event.day);
    }
}

bool Announcements::isFishOfTheWeek(eAQUARIUM_FISH_KIND kind) const {
    return creatureEvent_ && creatureEvent_->creatureType == tagCREATUREEVENTDATA::kFishType &&
           creatureEvent_->creatureNumber == kind;
}

}  // namespace shoalkin
