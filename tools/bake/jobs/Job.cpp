/*
 * Turns assets into one string of length-prefixed fields and back, and takes the digest of that
 * string as the key of a job whose assets already exist.
 */
#include "tools/bake/jobs/Job.h"

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

std::string takeField(std::string_view& bytes) {
    const size_t colon = bytes.find(':');
    const auto size = static_cast<size_t>(toNumber(bytes.substr(0, colon)));
    std::string field(bytes.substr(colon + 1, size));
    bytes = bytes.substr(colon + 1 + size);
    return field;
}

}  // namespace

Job readyJob(Place place, std::vector<Asset> assets) {
    std::string key = digest(packAssets(assets));
    return {std::move(place), std::move(key), [assets = std::move(assets)] { return assets; }};
}

std::string packAssets(const std::vector<Asset>& assets) {
    std::string bytes;
    for (const Asset& asset : assets) {
        for (const std::string* field : {&asset.path, &asset.bytes}) {
            bytes += std::to_string(field->size()) + ":" + *field;
        }
    }
    return bytes;
}

std::vector<Asset> unpackAssets(std::string_view bytes) {
    // A braced list is evaluated from left to right, so the path is taken before the bytes, as
    // they were packed.
    std::vector<Asset> assets;
    while (!bytes.empty()) assets.push_back({takeField(bytes), takeField(bytes)});
    return assets;
}

}  // namespace bake
