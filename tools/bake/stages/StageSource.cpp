/*
 * Finds the source line of a setting, and reads a stage's number and kind from its file name.
 */
#include "tools/bake/stages/StageSource.h"

#include "tools/bake/base/Strings.h"

namespace bake {

Place StageLines::ofSetting(const std::string& keyword) const {
    const auto found = settings.find(keyword);
    return {file, found == settings.end() ? 0 : found->second};
}

std::optional<StageName> StageName::fromPath(const std::string& path) {
    constexpr std::string_view kDemonstration = "tuto_";
    const std::string stem = withoutSuffix(baseName(path), ".stage");
    const bool demonstration = stem.starts_with(kDemonstration);
    const auto number = parseInteger(stem.substr(demonstration ? kDemonstration.size() : 0));
    // A stem that is no integer, or one below 1, names no stage.
    if (!number || *number < 1) return std::nullopt;
    return StageName{*number, demonstration};
}

}  // namespace bake
