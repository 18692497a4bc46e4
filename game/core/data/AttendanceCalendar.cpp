/*
 * Parses the daily gifts and answers which rows to show for a given day. While a row is parsed,
 * its creature number is looked up in the fish, decoration or theme decoration table, so these
 * three must be usable whenever the calendar's table parses. `weekOf` selects by week and falls
 * back on the end of the table when the week has no rows.
 */
#include "game/core/data/AttendanceCalendar.h"

#include "game/core/data/DecoTable.h"
#include "game/core/data/FishTable.h"
#include "game/core/data/ThemeFixedDecor.h"
#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

using Day = tagATTENDANCEDATA;

constexpr unsigned kDaysInWeek = 7;
// Five weeks of seven days.
constexpr std::ptrdiff_t kRepeatedDays = 35;

// Unsigned, so that a negative day falls in no week of the calendar.
unsigned weekNumber(int day) {
    return static_cast<unsigned>(day) / kDaysInWeek;
}

struct DayParser {
    FishTable& fish;
    DecoTable& decos;
    ThemeFixedDecor& themeDecor;

    Day operator()(const CsvRow& row) const {
        Day day;
        day.rewardKind = row.as<AttendanceReward>("RewardKind");
        day.day = row.integer("day");
        day.coin = row.integer("coin");
        day.item = row.integer("Item");
        day.items = firstInts<6>(row.text("Items"), '@');
        // This must come before the colour and size are read, because both depend on whether a row
        // was found here. Kind 0 means that the day gives no creature.
        if (const int kind = row.integer("fishkind"); kind != 0) link(day, kind);
        // A theme decoration gets neither colour nor size, and a decoration gets no size. Those
        // fields keep their defaults.
        if (day.fish || day.deco) day.color = row.as<eAQUARIUM_COLOR_KIND>("fishcolor");
        if (day.fish) day.size = row.as<eAQUARIUM_FISH_SIZE_KIND>("fishsize");
        return day;
    }

    void link(Day& day, int kind) const {
        // The reward kind chooses the table, since the same number can be looked up in each of
        // them.
        if (day.rewardKind == AttendanceReward::Fish) day.fish = fish.ofKind(kind);
        if (day.rewardKind == AttendanceReward::Deco) day.deco = decos.ofKind(kind);
        if (day.rewardKind == AttendanceReward::ThemeDeco) day.themeDeco = themeDecor.find(kind);
    }
};

}  // namespace

AttendanceCalendar::AttendanceCalendar(FishTable& fish, DecoTable& decos, ThemeFixedDecor& themeDecor)
    : days_("data/Attendance.csv", DayParser{fish, decos, themeDecor}) {}

std::vector<const Day*> AttendanceCalendar::weekOf(int day) {
    const std::vector<Day>& days = days_.rows();
    // Days 0 to 6 share week 0 and days 7 to 13 share week 1, so the answer depends on the day
    // column and not on the row's place in the file.
    auto week = selectRows(days, [&](const Day& row) { return weekNumber(row.day) == weekNumber(day); });
    // A table with fewer than 35 rows has no full block to repeat, so the empty week is returned
    // and the subtraction below stays within the list.
    if (!week.empty() || std::ssize(days) < kRepeatedDays) return week;

    // The fallback gives all 35 last rows, not just seven of them.
    const std::vector<const Day*> all = allRows(days);
    return {all.end() - kRepeatedDays, all.end()};
}

}  // namespace shoalkin
