#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bake/base/Asset.h"
#include "tools/bake/base/Problems.h"

namespace bake {

// A slow step whose result goes to the cache, and that several jobs may share.
struct Preparation {
    std::string key;
    std::function<void()> run;
};

// A piece of the bake that is done or skipped as a whole. Two jobs with the same key make the same assets.
struct Job {
    Place place;
    std::string key;
    std::function<std::vector<Asset>()> make;
    // Run in parallel beforehand, so that a sheet of 200 frames is not drawn on one core.
    std::vector<Preparation> preparations;
};

// The job of writing out what is already made.
Job readyJob(Place place, std::vector<Asset> assets);

// Assets as one run of bytes, and back.
std::string packAssets(const std::vector<Asset>& assets);
std::vector<Asset> unpackAssets(std::string_view bytes);

}  // namespace bake
