#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/Engine.h"
#include "game/core/data/Kinds.h"

namespace shoalkin {

// One decoration standing in a tank.
struct tagAQUARIUMDECOOBJECTINFO {
    eAQUARIUM_THEME theme = eAQUARIUM_THEME_NONE;
    Vec2 position;

    bool operator==(const tagAQUARIUMDECOOBJECTINFO&) const = default;
};

// One colour of a decoration kind, and what the player holds of it.
struct tagAQUARIUMDECOCELLSAVEDATA {
    eAQUARIUM_COLOR_KIND color = eAQUARIUM_COLOR_KIND_NONE;
    int inventory = 0;
    int price = 0;
    std::vector<tagAQUARIUMDECOOBJECTINFO> placed;

    bool isOwned() const { return inventory > 0 || !placed.empty(); }
};

// One kind of decoration: a row of the decoration table together with the player's holdings. The operations change
// the holdings in memory only, so call `GameUserData::fnAquariumDecoSave` after them. A colour that does not exist
// changes nothing.
//
// A tank lists its decorations of one kind and colour in the order of their placed entries, which is how an operation
// tells like decorations apart.
struct tagAQUARIUMDECODATA {
    using Cell = tagAQUARIUMDECOCELLSAVEDATA;
    using Color = eAQUARIUM_COLOR_KIND;

    tagAQUARIUMDECODATA();

    int sortIndex = 0;
    int exp = 0;
    int nameIndex = 0;
    int limitCount = 0;
    int progressBase = 0;  // Where a progress bar toward the unlock starts.
    eGAME_NAME unlockGame = eGAME_NAME_NONE;
    int unlockStage = 0;
    bool unlockByTotalClears = false;
    bool puzzleNext = false;
    bool only = false;  // Comes in one colour only.
    float scale = 0.f;
    float iconScale = 0.f;
    Vec2 fixedPosition;  // Zero for a decoration that stands where the player puts it.
    int spine = 0;
    eAQUARIUM_DECO_KIND kind = 0;
    int decoCondition = 0;
    int event = 0;
    std::array<Cell, kColorKindCount> cells;
    std::vector<eFISH_ANIMATION> animations;
    std::vector<eAQUARIUM_THEME> themes;

    // Null for a colour outside 1..3.
    Cell* cell(Color color);
    const Cell* cell(Color color) const;

    bool isOwned() const;
    int ownedCount() const;      // In the inventory and in every tank.
    int ownedCellCount() const;  // How many of the three colours are owned.

    void fnAddDeco(Color color, eAQUARIUM_THEME theme, Vec2 position);
    // Moves the decoration that stands exactly at `position` to the inventory.
    void fnGoToInve(Color color, eAQUARIUM_THEME theme, Vec2 position);
    // Removes `count` of that tank's decorations of this colour, starting with the one at `firstIndex` among them.
    void fnDecoToSellFromAqua(Color color, eAQUARIUM_THEME theme, int count, int firstIndex);
    // Gives that tank's decorations of this colour the positions, in order.
    void fnDecoPositionUpdate(Color color, eAQUARIUM_THEME theme, const std::vector<Vec2>& positions);
    // `count` may be negative.
    void addToInventory(Color color, int count);

    // This kind's part of the decoration save string. Loading adds to the placed decorations.
    std::string fnSaveData() const;
    void fnLoadInfo(std::string_view text);
};

}  // namespace shoalkin
