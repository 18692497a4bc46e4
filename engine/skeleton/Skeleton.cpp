/*
 * Plays named animations on numbered tracks and draws the resulting figure. update() only moves
 * the tracks on in time; boundingBox() and draw() each build a fresh pose from the tracks, so
 * nothing posed is kept between calls. Animations are found by name in the shared data, and tracks
 * and mixes refer to them by address, which holds because the node keeps that data alive.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/skeleton/AnimationTrack.h"

namespace engine {

// Each track keeps a reference to `mixes`, so this must not be moved or copied once a track
// exists, and `mixes` stands before `tracks` to outlive them.
struct Skeleton::Playback {
    AnimationTrack::Mixes mixes;
    std::map<int, AnimationTrack> tracks;
    float timeScale = 1.f;

    // Makes the track on first use, so even currentEntry() adds an empty one, whose current() is
    // null.
    AnimationTrack& track(int number) { return tracks.try_emplace(number, mixes).first->second; }

    Pose pose(const SkeletonData& data) const {
        Pose pose(data);
        for (const auto& [number, track] : tracks) track.applyTo(pose);
        return pose;
    }
};

// Null data becomes an empty set, so that `data_` is not null and the other methods need no check.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, float size)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()),
      sizing_{.a = size, .d = size},
      playback_(std::make_unique<Playback>()) {}

// Stands here because unique_ptr can delete Playback only where the type is complete.
Skeleton::~Skeleton() = default;

Ref<Skeleton> Skeleton::fromFiles(std::string_view jsonPath, std::string_view atlasPath, float size) {
    auto data = loadSkeletonData(jsonPath, atlasPath);
    if (!data) return nullptr;
    return make<Skeleton>(std::move(data), size);
}

Skeleton::Entry* Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    // The name is looked up before the track, so an unknown one leaves what plays untouched.
    const SkeletonData::Animation* animation = data_->findAnimation(name);
    return animation ? &playback_->track(track).play(*animation, loop) : nullptr;
}

Skeleton::Entry* Skeleton::addAnimation(int track, std::string_view name, bool loop) {
    const SkeletonData::Animation* animation = data_->findAnimation(name);
    return animation ? &playback_->track(track).enqueue(*animation, loop) : nullptr;
}

Skeleton::Entry* Skeleton::currentEntry(int track) {
    return playback_->track(track).current();
}

void Skeleton::clearTracks() {
    playback_->tracks.clear();
}

float Skeleton::animationDuration(std::string_view name) const {
    const SkeletonData::Animation* animation = data_->findAnimation(name);
    return animation ? animation->duration : 0.f;
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    playback_->mixes[{data_->findAnimation(from), data_->findAnimation(to)}] = seconds;
}

void Skeleton::setTimeScale(float scale) {
    playback_->timeScale = scale;
}

Rect Skeleton::boundingBox() const {
    return (toParentTransform() * sizing_).bounds(playback_->pose(*data_).bounds());
}

void Skeleton::update(float seconds) {
    for (auto& [number, track] : playback_->tracks) track.advance(seconds * playback_->timeScale);
}

void Skeleton::onEnter() {
    scheduleUpdate();
}

void Skeleton::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const Affine transform = toWorld * sizing_;
    const auto meshes = playback_->pose(*data_).meshes();
    std::vector<Vertex> corners;
    std::vector<Vertex> triangles;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (isTransparent(meshes[i])) continue;
        const SkeletonData::Slot& slot = data_->slots[i];
        const SpriteFrame& picture = data_->regions[slot.region];
        const Rect uv = picture.uv();
        corners.clear();
        for (std::size_t k = 0; k < slot.points.size(); ++k) {
            const auto& [position, alpha] = meshes[i][k];
            // Mesh alphas lie in 0 to 1, so the rounded product fits a byte: a tint alpha of 200
            // at 0.5 gives 100.
            corners.push_back({transform.apply(position),
                               uv.origin + uv.size.at(slot.points[k].uv.x, slot.points[k].uv.y),
                               tint.withAlpha(static_cast<std::uint8_t>(std::lround(tint.a * alpha))).premultiplied()});
        }
        triangles.clear();
        for (const std::uint16_t corner : slot.triangles) triangles.push_back(corners[corner]);
        list.addTriangles(picture.texture.get(), slot.additive ? kLightBlend : kNormalBlend, triangles);
    }
}

}  // namespace engine
