#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class SkeletonData;

// Shared by every node that shows it. Null, with a line in the log, for missing or malformed files.
std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonPath, std::string_view atlasPath);

// A jointed figure that plays named animations. Its origin is the node's position, and a negative scale
// mirrors it. A one-shot animation holds its last pose, and an unknown name does nothing.
class Skeleton : public Node {
public:
    // One playing of an animation on a track.
    struct Entry {
        // In seconds, at time scale 1.
        float duration = 0.f;
        float timeScale = 1.f;
    };

    // Without data the node is empty. `size` scales the figure itself, apart from the node's scale.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data, float size = 1.f);
    ~Skeleton() override;
    // Null when the files cannot be loaded.
    static Ref<Skeleton> fromFiles(std::string_view jsonPath, std::string_view atlasPath, float size = 1.f);

    // The entry is for use at once; null for an unknown name.
    Entry* setAnimation(int track, std::string_view name, bool loop);
    // Starts when the track's last animation ends, or ends its current loop.
    Entry* addAnimation(int track, std::string_view name, bool loop);
    Entry* currentEntry(int track);
    void clearTracks();
    // 0 for an unknown name.
    float animationDuration(std::string_view name) const;
    // How long one animation takes to blend into the next.
    void setMix(std::string_view from, std::string_view to, float seconds);
    void setTimeScale(float scale);

    // Around the current pose; valid from creation.
    Rect boundingBox() const override;
    void update(float seconds) override;

protected:
    void onEnter() override;
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    struct Playback;

    std::shared_ptr<const SkeletonData> data_;
    Affine sizing_;
    std::unique_ptr<Playback> playback_;
};

}  // namespace engine
