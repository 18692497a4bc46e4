#pragma once

#include "game/core/data/Table.h"
#include "game/core/data/ThemeRecord.h"

namespace shoalkin {

// The places that the tank can be set in.
class ThemeTable : public Table<tagAQUARIUMBGDATA> {
public:
    ThemeTable();
};

}  // namespace shoalkin
