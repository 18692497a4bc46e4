// Everything that a generated stage can be about: from which stage on it may appear, what it goes with, and how it is
// laid out.
#pragma once

#include <span>
#include <string_view>

namespace campaign {

struct StageDraft;

// A stage holds at most one element of each family. They are furnished in this order, the least pliable first.
enum class Family { Fixture, Wall, Loose, Floor, Hindrance, Tally };

struct Element {
    std::string_view name;
    // The hand-made stage that introduces it.
    int firstStage;
    Family family;
    // Its usual target; none for a hindrance, which is only in the way.
    int target;
    void (*furnish)(StageDraft&);

    struct Habits {
        bool spansAreas = false;
        bool needsBlasts = false;
        // It is no task by itself, and so is never a stage's only target.
        bool needsCompany = false;
        int mostColours = 6;
    } habits;
};

std::span<const Element> elements();

}  // namespace campaign
