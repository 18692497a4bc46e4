/*
 * Keeps one stored flag per feature in an array indexed by the value of `Feature`.
 */
#pragma once

#include "game/core/data/Kinds.h"
#include "game/core/user/Setting.h"

namespace shoalkin {

// Which features' one-time lessons the player has had.
class Lessons {
public:
    void load() {
        for (Setting<bool>& done : done_) done.load();
    }

    // A value outside the array makes `at` throw instead of reaching foreign memory.
    Setting<bool>& operator[](Feature feature) { return done_.at(static_cast<std::size_t>(feature)); }
    const Setting<bool>& operator[](Feature feature) const { return done_.at(static_cast<std::size_t>(feature)); }

private:
    using Done = Setting<bool>;

    // Keep this order in step with `Feature`, whose value is the index: with two keys swapped, one
    // lesson would be read and stored as the other.
    std::array<Done, kFeatureCount> done_{Done(key::kGaugeLessonDone),      Done(key::kItemLessonDone[0]),
                                          Done(key::kItemLessonDone[1]),    Done(key::kItemLessonDone[2]),
                                          Done(key::kBoosterLessonDone[0]), Done(key::kBoosterLessonDone[1]),
                                          Done(key::kBoosterLessonDone[2]), Done(key::kPresentLessonDone)};
};

}  // namespace shoalkin
