#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/Engine.h"
#include "game/core/data/Kinds.h"

namespace shoalkin {

// One colour and size of a fish kind, and what the player holds of it.
struct tagAQUARIUMFISHCELLSAVEDATA {
    eAQUARIUM_COLOR_KIND color = eAQUARIUM_COLOR_KIND_NONE;
    eAQUARIUM_FISH_SIZE_KIND size = eAQUARIUM_FISH_SIZE_KIND_NONE;
    std::vector<eAQUARIUM_THEME> placed;  // For each fish that swims, the tank it swims in.
    Vec2 eyeOffset;
    int inventory = 0;
    int price = 0;  // Only the "ad" colour is sold.

    bool isOwned() const { return inventory > 0 || !placed.empty(); }
};

// One kind of fish: a row of the fish table together with the player's holdings. The operations change the holdings
// in memory only, so call `GameUserData::fnAquariumFishSave` after them. A colour or size that does not exist changes
// nothing.
struct tagAQUARIUMFISHDATA {
    using Cell = tagAQUARIUMFISHCELLSAVEDATA;
    using Color = eAQUARIUM_COLOR_KIND;
    using FishSize = eAQUARIUM_FISH_SIZE_KIND;

    static constexpr int kEventFish = 1;  // The value of `event`.

    tagAQUARIUMFISHDATA();

    eAQUARIUM_FISH_KIND kind = 0;
    int moveType = 0;
    int event = 0;
    int sortIndex = 0;
    int nameIndex = 0;
    int stopPercent = 0;
    int movePercent = 0;
    int nextActionTimeMin = 0;  // Hundredths of a second.
    int nextActionTimeMax = 0;
    int distanceMin = 0;  // Per cent of the swim width.
    int distanceMax = 0;
    int daily = 0;      // Non-zero: a gift that no progress unlocks.
    bool only = false;  // Comes in the medium size only.
    float scale = 0.f;
    float iconScale = 0.f;
    eGAME_NAME unlockGame = eGAME_NAME_NONE;
    int unlockStage = 0;
    std::array<Cell, kFishSizeCount * kColorKindCount> cells;  // By size, then by colour.
    std::string fileName;
    std::vector<eFISH_ANIMATION> animations;

    // Null for a colour or size outside 1..3.
    Cell* cell(Color color, FishSize size);
    const Cell* cell(Color color, FishSize size) const;

    bool isOwned() const;
    int ownedCount() const;      // In the inventory and in every tank.
    int ownedCellCount() const;  // How many of the nine variants are owned.

    void fnAddFish(Color color, FishSize size, eAQUARIUM_THEME theme, int count);
    void fnFishToSellFromAqua(Color color, FishSize size, eAQUARIUM_THEME theme, int count);
    void fnFishToSellFromInv(Color color, FishSize size, int count);
    // The inventory grows by `count` even when that tank held fewer.
    void fnFishToGoInven(Color color, FishSize size, eAQUARIUM_THEME theme, int count);
    // Takes fish out of the inventory and returns how many are left there.
    int fnFishToGoAquarium(Color color, FishSize size, int count);
    void addToInventory(Color color, FishSize size, int count);

    // This kind's part of the fish save string. Loading adds to the placed fish.
    std::string fnSaveInfo() const;
    void fnLoadInfo(std::string_view text);
};

}  // namespace shoalkin
