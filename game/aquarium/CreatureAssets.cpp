/*
 * Builds the file names of a creature's art from its table record, colour and, for a fish, size.
 * Nothing is opened or checked here, so a name comes back whether or not the file exists. Every
 * public function starts from one of the two `folderOf` overloads, and a change there moves all
 * the art of that kind of creature at once. The variant name serves both as the last folder and as
 * the stem of the files in it.
 */
#include "game/aquarium/CreatureAssets.h"

#include "engine/core/Log.h"
#include "game/core/data/GameData.h"

namespace shoalkin {
namespace {

using Fish = tagAQUARIUMFISHDATA;
using Deco = tagAQUARIUMDECODATA;

std::string variantName(const Fish& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size) {
    return fish.fileName + '_' + GameData::fnGetAquariumColorName(color) + '_' + GameData::fnGetFishSizeName(size);
}

std::string variantName(eAQUARIUM_COLOR_KIND color) {
    return "deco_" + GameData::fnGetAquariumColorName(color);
}

std::string folderOf(const Fish& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size) {
    // Kind 7 with the file name `tang` gives `aquarium/fish/07_tang/`, then the variant's folder.
    // A kind of 100 or more just takes a third digit.
    return stringf("aquarium/fish/%02d_%s/%s/", fish.kind, fish.fileName.c_str(),
                   variantName(fish, color, size).c_str());
}

std::string folderOf(const Deco& deco, eAQUARIUM_COLOR_KIND color) {
    return stringf("aquarium/deco/%02d_deco/%s/", deco.kind, variantName(color).c_str());
}

SkeletonFiles skeletonAt(const std::string& stem) {
    return {stem + ".json", stem + ".atlas"};
}

}  // namespace

std::string fishIconPath(const Fish& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size) {
    return folderOf(fish, color, size) + "ico.png";
}

std::string fishEyePath(const Fish& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size) {
    return folderOf(fish, color, size) + "normal/eye.png";
}

SkeletonFiles fishSwimFiles(const Fish& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size) {
    return skeletonAt(folderOf(fish, color, size) + "normal/" + variantName(fish, color, size));
}

// Swim and turn files bear the same names; only the folder, `normal/` or `turn/`, tells them
// apart.
SkeletonFiles fishTurnFiles(const Fish& fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size) {
    return skeletonAt(folderOf(fish, color, size) + "turn/" + variantName(fish, color, size));
}

std::string decoIconPath(const Deco& deco, eAQUARIUM_COLOR_KIND color) {
    return folderOf(deco, color) + "ico.png";
}

std::string decoPicturePath(const Deco& deco, eAQUARIUM_COLOR_KIND color) {
    return folderOf(deco, color) + variantName(color) + ".png";
}

SkeletonFiles decoSkeletonFiles(const Deco& deco, eAQUARIUM_COLOR_KIND color) {
    return skeletonAt(folderOf(deco, color) + variantName(color));
}

}  // namespace shoalkin
