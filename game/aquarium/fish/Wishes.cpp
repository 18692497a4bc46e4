/*
 * Picks a picture of one random thing the player has yet to buy, from fresh lists of decorations
 * and fishes at each call, and returns the path of its icon.
 */
#include "game/aquarium/fish/Wishes.h"

#include <algorithm>

#include "game/aquarium/Chance.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/core/data/GameData.h"

namespace shoalkin {
namespace {

constexpr eAQUARIUM_FISH_KIND kOneSizeKinds[] = {9, 10, 12, 13, 14, 17, 18, 201, 202, 203, 204, 205};

std::string iconOf(const tagAQUARIUMFISHDATA& fish, bool oneSize) {
    return fishIconPath(fish, eAQUARIUM_COLOR_KIND_AD,
                        oneSize ? eAQUARIUM_FISH_SIZE_KIND_M : eAQUARIUM_FISH_SIZE_KIND_L);
}

// A decoration tied to no theme is drawn in the AD colour, any other in colour 02.
std::string iconOf(const tagAQUARIUMDECODATA& deco) {
    return decoIconPath(deco, deco.themes.empty() ? eAQUARIUM_COLOR_KIND_AD : eAQUARIUM_COLOR_KIND_02);
}

}  // namespace

std::string drawWishIcon() {
    const std::vector<tagAQUARIUMDECODATA*> decos = gameData().fnDecoNotBoughtYet();
    const std::vector<tagAQUARIUMFISHDATA*> fishes = gameData().fnFishNotBoughtYet();
    // The one-sided cases come first, so the draw below only ever picks from lists that hold
    // something.
    if (fishes.empty()) return decos.empty() ? "" : iconOf(*pickOne(decos));
    if (decos.empty()) {
        const tagAQUARIUMFISHDATA& fish = *pickOne(fishes);
        return iconOf(fish, fish.only || std::ranges::count(kOneSizeKinds, fish.kind) > 0);
    }
    // 0 gives a fish, 1 a decoration, and the remaining outcome leaves the wish blank.
    switch (GameMath::fnRandom(0, 2)) {
        case 0: {
            const tagAQUARIUMFISHDATA& fish = *pickOne(fishes);
            return iconOf(fish, fish.only);
        }
        case 1: return iconOf(*pickOne(decos));
        default: return "";
    }
}

}  // namespace shoalkin
