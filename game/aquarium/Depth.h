#pragma once

// The floor recedes towards its top edge: what stands there is smaller, and drawn behind what stands in front.
namespace shoalkin {

inline constexpr float kFarthestDepth = 0.7f;

// 1 at the front edge of a floor that reaches up to `floorTop`, and `kFarthestDepth` at its back.
constexpr float depthAt(float y, float floorTop) {
    return floorTop > 0.f ? kFarthestDepth + (1.f - kFarthestDepth) * (1.f - y / floorTop) : 1.f;
}

constexpr int zAtDepth(float depth) {
    return static_cast<int>(100.f * depth);
}

}  // namespace shoalkin
