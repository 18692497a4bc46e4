#pragma once

namespace engine {

enum class BlendFactor {
    Zero,
    One,
    SourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor
};

// How a picture is mixed with what lies under it. Textures and vertex colours are premultiplied.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kNormalBlend{};
inline constexpr Blend kAdditiveBlend{BlendFactor::SourceAlpha, BlendFactor::One};
// Adds the picture's light in proportion to its alpha, where kAdditiveBlend weighs it by the alpha once more.
inline constexpr Blend kLightBlend{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kGlowBlend{BlendFactor::SourceColor, BlendFactor::One};
inline constexpr Blend kScreenBlend{BlendFactor::OneMinusDestinationColor, BlendFactor::One};

}  // namespace engine
