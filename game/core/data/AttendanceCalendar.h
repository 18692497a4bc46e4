#pragma once

#include <vector>

#include "game/core/data/Records.h"
#include "game/core/data/Table.h"

namespace shoalkin {

class DecoTable;
class FishTable;
class ThemeFixedDecor;

// The daily gifts. A day that gives a creature points to that creature's row.
class AttendanceCalendar {
public:
    AttendanceCalendar(FishTable& fish, DecoTable& decos, ThemeFixedDecor& themeDecor);

    std::vector<const tagATTENDANCEDATA*> weekOf(int day);

private:
    Table<tagATTENDANCEDATA> days_;
};

}  // namespace shoalkin
