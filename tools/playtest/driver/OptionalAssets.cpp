#include "tools/playtest/driver/OptionalAssets.h"

#include <algorithm>

#include <fnmatch.h>

namespace playtest {
namespace {

// Shell patterns, each with the reason why it may be missing.
constexpr const char* kOptionalAssets[] = {
    // Only some stages start from a fixed board.
    "maps/preset_*",
};

}  // namespace

bool isOptionalAsset(const std::string& name) {
    return std::ranges::any_of(kOptionalAssets,
                               [&](const char* pattern) { return fnmatch(pattern, name.c_str(), 0) == 0; });
}

}  // namespace playtest
