#pragma once

#include <span>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// How far each bone of a skeleton is from rest. It starts at rest, and animations are laid over it.
class Pose {
public:
    // A slot's mesh point as posed, in the skeleton's space.
    struct Point {
        Vec2 position;
        float alpha = 1.f;
    };

    explicit Pose(const SkeletonData& data);

    // Moves and turns add to what is there; scales and alphas multiply it.
    void apply(const SkeletonData::Animation& animation, float time);
    void blendTowards(const Pose& other, float share);

    // The posed points of every slot, in the data's order.
    std::vector<std::vector<Point>> meshes() const;
    // Around all that is not wholly transparent.
    Rect bounds() const;

private:
    struct BoneState {
        Vec2 offset;
        float rotation = 0.f;
        Vec2 scale{1.f, 1.f};
        float alpha = 1.f;
        bool alphaAnimated = false;
    };

    // Takes a point from where it lies at rest to where its bone has carried it.
    struct Carrier {
        Affine transform;
        float alpha = 1.f;
    };

    std::vector<Carrier> carriers() const;

    const SkeletonData* data_;
    std::vector<BoneState> bones_;
};

bool isTransparent(std::span<const Pose::Point> mesh);

}  // namespace engine
