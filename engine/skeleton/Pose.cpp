/*
 * Lays animation curves over a skeleton's bones and works out where the mesh points of each slot
 * end up. apply() and blendTowards() change only the per-bone state; carriers() then turns that
 * state into one transform and alpha per bone, parents first, and meshes() and bounds() build on
 * it afresh at each call. Both poses of a blend must come from the same skeleton data, since bones
 * are matched by index.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

Pose::Pose(const SkeletonData& data) : data_(&data) {
    for (const SkeletonData::Bone& bone : data.bones) bones_.push_back({.alpha = bone.alpha});
}

void Pose::apply(const SkeletonData::Animation& animation, float time) {
    using enum SkeletonData::Channel;
    for (const SkeletonData::Curve& curve : animation.curves) {
        BoneState& bone = bones_[curve.bone];
        const float value = curve.valueAt(time);
        switch (curve.channel) {
            case X: bone.offset.x += value; break;
            case Y: bone.offset.y += value; break;
            case Rotation: bone.rotation += value; break;
            case ScaleX: bone.scale.x *= value; break;
            case ScaleY: bone.scale.y *= value; break;
            // The first animation to set alpha replaces the resting value and later ones multiply:
            // resting 0 with curves at 0.8 and 0.5 gives 0.4, not 0.
            case Alpha:
                bone.alpha = bone.alphaAnimated ? bone.alpha * value : value;
                bone.alphaAnimated = true;
                break;
        }
    }
}

void Pose::blendTowards(const Pose& other, float share) {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneState from = bones_[i];
        const BoneState& to = other.bones_[i];
        // Rotation blends straight between the two numbers, not by the shorter way round. Alpha
        // stays marked as animated if either side set it, so a later apply() multiplies it.
        bones_[i] = {lerp(from.offset, to.offset, share), std::lerp(from.rotation, to.rotation, share),
                     lerp(from.scale, to.scale, share), std::lerp(from.alpha, to.alpha, share),
                     from.alphaAnimated || to.alphaAnimated};
    }
}

std::vector<Pose::Carrier> Pose::carriers() const {
    std::vector<Carrier> carriers;
    carriers.reserve(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const auto& [parentIndex, pivot, restingAlpha] = data_->bones[i];
        const BoneState& bone = bones_[i];
        const Carrier parent = parentIndex < 0 ? Carrier{} : carriers[parentIndex];
        // Moves the pivot to the origin, turns and scales there, then puts it back with the
        // offset, so turning leaves the pivot itself in place.
        const Affine own =
            Affine::place(pivot + bone.offset, bone.rotation, bone.scale) * Affine{.tx = -pivot.x, .ty = -pivot.y};
        // Alpha is cut to 0..1 per bone before it multiplies: 1.5 under a parent at 0.5 gives 0.5,
        // not 0.75.
        carriers.push_back(
            {parent.transform * own, parent.alpha * (bone.alpha > 0.f ? std::min(bone.alpha, 1.f) : 0.f)});
    }
    return carriers;
}

std::vector<std::vector<Pose::Point>> Pose::meshes() const {
    const std::vector<Carrier> carried = carriers();
    std::vector<std::vector<Point>> meshes;
    meshes.reserve(data_->slots.size());
    for (const SkeletonData::Slot& slot : data_->slots) {
        std::vector<Point>& mesh = meshes.emplace_back();
        mesh.reserve(slot.points.size());
        for (const SkeletonData::Point& point : slot.points) {
            const Carrier& first = carried[point.bone];
            const Carrier& next = carried[point.nextBone];
            mesh.push_back(
                {lerp(first.transform.apply(point.position), next.transform.apply(point.position), point.nextShare),
                 first.alpha + (next.alpha - first.alpha) * point.nextShare});
        }
    }
    return meshes;
}

Rect Pose::bounds() const {
    std::optional<Rect> box;
    for (const std::vector<Point>& mesh : meshes()) {
        if (isTransparent(mesh)) continue;
        for (const Point& point : mesh) box = box ? box->including(point.position) : Rect{point.position, {}};
    }
    return box.value_or(Rect{});
}

// A mesh without points counts as transparent too.
bool isTransparent(std::span<const Pose::Point> mesh) {
    return std::ranges::none_of(mesh, [](const Pose::Point& point) { return point.alpha > 0.f; });
}

}  // namespace engine
