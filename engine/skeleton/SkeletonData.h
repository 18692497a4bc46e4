#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/assets/SpriteFrame.h"

namespace engine {

// A figure's bones, pictures and animations, as loaded. At rest no bone is turned or scaled, so all
// positions here are in the one space of the skeleton, and a bone is no more than a pivot.
class SkeletonData {
public:
    struct Bone {
        // An earlier bone, or -1.
        int parent = -1;
        Vec2 pivot;
        // Holds while no animation sets the bone's alpha.
        float alpha = 1.f;
    };

    // A corner of a slot's mesh, which follows two bones.
    struct Point {
        Vec2 position;
        // In fractions of the slot's picture, from its top-left corner.
        Vec2 uv;
        int bone = 0;
        int nextBone = 0;
        float nextShare = 0.f;
    };

    struct Slot {
        int region = 0;
        bool additive = false;
        std::vector<Point> points;
        // Indexes of `points`, three to a triangle.
        std::vector<std::uint16_t> triangles;
    };

    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha };

    struct Key {
        float time = 0.f;
        float value = 0.f;
        // Leads into this key, unless the value jumps when the key is reached.
        Easing easing;
        bool jumps = false;
    };

    struct Curve {
        int bone = 0;
        Channel channel = Channel::X;
        // In order of time, and never empty.
        std::vector<Key> keys;

        float valueAt(float time) const;
    };

    struct Animation {
        std::string name;
        float duration = 0.f;
        std::vector<Curve> curves;
    };

    const Animation* findAnimation(std::string_view name) const;

    std::vector<Bone> bones;
    // Back to front.
    std::vector<Slot> slots;
    std::vector<Animation> animations;
    // Each is named after its texture file, which lies beside the atlas.
    std::vector<SpriteFrame> regions;
};

}  // namespace engine
