/*
 * Maps a creature's record and variant to the names of its icon, pictures and skeletons. The
 * functions keep no state and only join strings, so a caller may ask for a name at any time and as
 * often as it likes.
 */
#pragma once

#include <string>

#include "game/core/data/Kinds.h"

// Where the art of each fish and decoration lies, as names for `GameImageMgr`.
namespace shoalkin {

struct tagAQUARIUMDECODATA;
struct tagAQUARIUMFISHDATA;

// Both names share one stem: `.json` for the description, `.atlas` for the atlas.
struct SkeletonFiles {
    std::string description;
    std::string atlas;
};

std::string fishIconPath(const tagAQUARIUMFISHDATA& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size);
std::string fishEyePath(const tagAQUARIUMFISHDATA& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size);
SkeletonFiles fishSwimFiles(const tagAQUARIUMFISHDATA& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size);
SkeletonFiles fishTurnFiles(const tagAQUARIUMFISHDATA& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size);

std::string decoIconPath(const tagAQUARIUMDECODATA& deco, eAQUARIUM_COLOR_KIND color);
std::string decoPicturePath(const tagAQUARIUMDECODATA& deco, eAQUARIUM_COLOR_KIND color);
SkeletonFiles decoSkeletonFiles(const tagAQUARIUMDECODATA& deco, eAQUARIUM_COLOR_KIND color);

}  // namespace shoalkin
