#pragma once

#include <string_view>
#include <vector>

#include "game/board/map/TovinXMLEncryptHelper.h"
#include "tools/bake/base/Asset.h"
#include "tools/bake/stages/StageSource.h"

namespace bake {

// The encrypted top, mid and bot files that the game reads for the stage, and its preset file if it has one.
std::vector<Asset> mapFiles(const StageSource& stage, StageName name, std::string_view key = shoalkin::kDefaultMapKey);

}  // namespace bake
