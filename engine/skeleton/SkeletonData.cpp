/*
 * Samples animation curves at a given time and finds animations by name.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SkeletonData::Curve::valueAt(float time) const {
    // Finds the first key strictly after `time`. Keys that share a time are passed together, so
    // the last of them wins and the division below never meets zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || next->jumps) return last.value;
    return std::lerp(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace engine
