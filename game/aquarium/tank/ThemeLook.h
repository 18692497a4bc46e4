#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/Engine.h"
#include "game/core/data/Kinds.h"

// What each theme's art consists of, beyond the pictures that all of them have.
namespace shoalkin {

struct ThemeLook {
    // Only themes that have water particles have a sheet and a wave shadow too.
    std::string_view waterParticles{};
    bool releasesSheet = false;
    float overlayRise = 0.f;
    int overlayZ = 0;
    bool hasCeiling = false;
    bool bubbles = false;

    constexpr bool hasSheet() const { return !waterParticles.empty(); }
};

constexpr ThemeLook lookOf(eAQUARIUM_THEME theme) {
    constexpr std::string_view kSpecks = "aquarium/theme/inwater.plist";
    switch (theme) {
        case eAQUARIUM_THEME_01: return {.waterParticles = kSpecks, .releasesSheet = true, .bubbles = true};
        case eAQUARIUM_THEME_02:
            return {.waterParticles = "aquarium/theme/inwater1.plist", .releasesSheet = true, .overlayRise = 137.f};
        case eAQUARIUM_THEME_03: return {.waterParticles = kSpecks, .overlayRise = 70.f};
        case eAQUARIUM_THEME_04: return {.waterParticles = kSpecks, .overlayRise = 50.f};
        case eAQUARIUM_THEME_05: return {.overlayRise = 145.f, .overlayZ = 1};
        case eAQUARIUM_THEME_06: return {.overlayRise = 165.f, .hasCeiling = true};
        default: return {};
    }
}

inline std::string themeFile(eAQUARIUM_THEME theme, const std::string& name) {
    return stringf("aquarium/theme/%02d_theme/%s", theme, name.c_str());
}

}  // namespace shoalkin
