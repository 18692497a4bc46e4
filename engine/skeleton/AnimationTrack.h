#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

// One of a skeleton's tracks: the animation that plays, those queued behind it, and the one that is
// still being blended out.
class AnimationTrack {
public:
    using Animation = SkeletonData::Animation;
    // Seconds of blending, by the animations before and after.
    using Mixes = std::map<std::pair<const Animation*, const Animation*>, float>;

    explicit AnimationTrack(const Mixes& mixes) : mixes_(mixes) {}

    // Drops the queue.
    Skeleton::Entry& play(const Animation& animation, bool loop);
    Skeleton::Entry& enqueue(const Animation& animation, bool loop);
    Skeleton::Entry* current() { return queue_.empty() ? nullptr : &queue_.front().entry; }

    void advance(float seconds);
    void applyTo(Pose& pose) const;

private:
    struct Playing {
        const Animation* animation;
        bool loop;
        Skeleton::Entry entry;
        float time = 0.f;

        void advance(float seconds);
    };

    struct Fade {
        Playing outgoing;
        float duration;
        float elapsed = 0.f;
    };

    void fadeOut(const Playing& outgoing, const Animation& incoming);

    const Mixes& mixes_;
    // The front is playing.
    std::deque<Playing> queue_;
    std::optional<Fade> fade_;
};

}  // namespace engine
