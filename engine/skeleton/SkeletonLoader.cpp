/*
 * Loads skeleton data once per pair of paths: loadSkeletonData() asks the cache, and on a miss
 * readSkeleton() parses the files and attachTextures() adds the textures before the data becomes
 * const and shared.
 */
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/services/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFile.h"

namespace engine {
namespace {

struct LoadedSkeletons {
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonData>> byPaths;
};

bool attachTextures(SkeletonData& data, std::string_view atlasPath, std::string& problem) {
    // Without a slash rfind() gives npos, and npos + 1 is 0, so the folder is empty.
    const std::string folder(atlasPath.substr(0, atlasPath.rfind('/') + 1));
    for (SpriteFrame& region : data.regions) {
        const SpriteFrame page = SpriteFrame::fromFile(folder + region.name);
        // Atlas offsets are never negative, so checking the far corner is enough.
        if (!page || !page.rect.contains({region.rect.maxX(), region.rect.maxY()})) {
            problem = "the texture " + region.name + " is missing or too small";
            return false;
        }
        region.texture = page.texture;
    }
    return true;
}

std::shared_ptr<const SkeletonData> readSkeleton(std::string_view jsonPath, std::string_view atlasPath) {
    // Stands unless parseSkeleton() or attachTextures() puts a reason of its own here.
    std::string problem = "a file is missing";
    const auto json = files().read(jsonPath);
    const auto atlas = files().read(atlasPath);
    auto data = json && atlas ? parseSkeleton(*json, *atlas, problem) : std::nullopt;
    if (data && attachTextures(*data, atlasPath, problem))
        return std::make_shared<const SkeletonData>(std::move(*data));
    logError("Cannot load the skeleton %s: %s", std::string(jsonPath).c_str(), problem.c_str());
    return nullptr;
}

}  // namespace

std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonPath, std::string_view atlasPath) {
    auto& data = singleton<LoadedSkeletons>().byPaths[{std::string(jsonPath), std::string(atlasPath)}];
    // A failed load leaves null in the cache, so the next request reads the files again.
    if (!data) data = readSkeleton(jsonPath, atlasPath);
    return data;
}

}  // namespace engine
