// Turns SDL's mouse and finger events into touches. The left button is a finger. Only one pointer is followed at a
// time, as the game expects: others are ignored until it lifts.
#pragma once

#include <optional>

#include <SDL_events.h>

#include "engine/input/Touch.h"

namespace engine {

class PointerInput {
public:
    struct Change {
        TouchPhase phase;
        // In fractions of the window from its top-left corner.
        Vec2 place;
    };

    // `window` is in the points that mouse events use.
    std::optional<Change> read(const SDL_Event& event, Size window);
    // Ends the touch in progress, if any, without a release.
    std::optional<Change> cancel();

private:
    struct Pointer {
        bool isFinger = false;
        SDL_FingerID finger = 0;

        bool operator==(const Pointer&) const = default;
    };

    std::optional<Change> follow(Pointer pointer, TouchPhase phase, Vec2 place);

    std::optional<Pointer> down_;
    Vec2 lastPlace_;
};

}  // namespace engine
