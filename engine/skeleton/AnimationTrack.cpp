/*
 * Plays a queue of animations one after another and blends from the last one into the next.
 * `advance` moves the clocks, and `applyTo` poses the skeleton from the front of the queue and any
 * running fade. A fade holds its own copy of the outgoing animation's state, which plays on after
 * leaving the queue.
 */
#include "engine/skeleton/AnimationTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationTrack::Playing::advance(float seconds) {
    const float step = seconds * entry.timeScale;
    // Written this way round, the test also stops a NaN, such as zero seconds times an infinite
    // scale.
    if (!(step > 0.f)) return;
    // A caller that fits an animation into no time at all sets an infinite time scale.
    const bool wraps = loop && std::isfinite(step);
    time = wraps ? std::fmod(time + step, animation->duration) : std::min(time + step, animation->duration);
}

Skeleton::Entry& AnimationTrack::play(const Animation& animation, bool loop) {
    // This must come before the clearing, which destroys the entry being copied.
    if (!queue_.empty()) fadeOut(queue_.front(), animation);
    queue_.clear();
    return enqueue(animation, loop);
}

Skeleton::Entry& AnimationTrack::enqueue(const Animation& animation, bool loop) {
    queue_.push_back({&animation, loop, {animation.duration}});
    return queue_.back().entry;
}

void AnimationTrack::advance(float seconds) {
    // With a successor waiting, even a looping animation ends after its current pass, while a time
    // scale of 0 holds up the queue.
    while (queue_.size() > 1 && queue_.front().entry.timeScale > 0.f) {
        Playing& ending = queue_.front();
        const float remaining = (ending.animation->duration - ending.time) / ending.entry.timeScale;
        if (remaining > seconds) break;
        // Time left over goes to the successor: with 0.1 seconds remaining, a step of 0.25 gives
        // it 0.15.
        seconds -= remaining;
        ending.time = ending.animation->duration;
        fadeOut(ending, *queue_[1].animation);
        queue_.pop_front();
    }
    if (!queue_.empty()) queue_.front().advance(seconds);
    if (!fade_) return;
    fade_->outgoing.advance(seconds);
    fade_->elapsed += seconds;
    if (fade_->elapsed >= fade_->duration) fade_.reset();
}

void AnimationTrack::applyTo(Pose& pose) const {
    if (queue_.empty()) return;
    std::optional<Pose> outgoing;
    // Copied before the incoming animation is applied, so both start from the same pose.
    if (fade_) outgoing.emplace(pose).apply(*fade_->outgoing.animation, fade_->outgoing.time);
    pose.apply(*queue_.front().animation, queue_.front().time);
    // The outgoing share shrinks: 0.1 seconds into a fade of 0.4 it is 0.75.
    if (outgoing) pose.blendTowards(*outgoing, 1.f - fade_->elapsed / fade_->duration);
}

void AnimationTrack::fadeOut(const Playing& outgoing, const Animation& incoming) {
    const auto mix = mixes_.find({outgoing.animation, &incoming});
    // An earlier fade is dropped even when this pair has no mix time and switches at once.
    fade_.reset();
    if (mix != mixes_.end() && mix->second > 0.f) fade_ = Fade{outgoing, mix->second};
}

}  // namespace engine
