#pragma once

#include "tools/bake/tables/TableCheck.h"

// What the game takes for granted about its tables.
namespace bake {

// `folder` is named when a table is missing.
void checkTables(const std::vector<Table>& tables, const Texts& texts, const std::string& folder, Problems& problems);

struct ItemGuideStage {
    int item;
    int stage;
};

// The stages on which the in-level items are introduced.
std::vector<ItemGuideStage> itemGuideStages(const std::vector<Table>& tables);

}  // namespace bake
