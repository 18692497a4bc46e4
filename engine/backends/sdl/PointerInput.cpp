/*
 * Each mouse or finger event is reduced to a pointer, a phase and a place, then handed to
 * `follow`, which alone changes `down_` and decides whether the caller hears of it. Mouse points
 * are divided by the window's size to match fingers, which SDL already gives as fractions.
 */
#include "engine/backends/sdl/PointerInput.h"

namespace engine {

std::optional<PointerInput::Change> PointerInput::read(const SDL_Event& event, Size window) {
    const auto mouse = [&](TouchPhase phase, const auto& detail) -> std::optional<Change> {
        // SDL can make mouse events out of touches. Those fingers arrive as finger events too, so
        // the copy is dropped.
        if (detail.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        const Vec2 point{static_cast<float>(detail.x), static_cast<float>(detail.y)};
        return follow({}, phase, {point.x / window.width, point.y / window.height});
    };
    const auto button = [&](TouchPhase phase) {
        return event.button.button == SDL_BUTTON_LEFT ? mouse(phase, event.button) : std::nullopt;
    };
    const auto finger = [&](TouchPhase phase) {
        return follow({true, event.tfinger.fingerId}, phase, {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
        case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion);
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        default: return std::nullopt;
    }
}

std::optional<PointerInput::Change> PointerInput::cancel() {
    return down_ ? follow(*down_, TouchPhase::Cancelled, lastPlace_) : std::nullopt;
}

std::optional<PointerInput::Change> PointerInput::follow(Pointer pointer, TouchPhase phase, Vec2 place) {
    // A press counts only while nothing is down; other phases must come from the pointer that is
    // down. A mouse moving with no button held meets an empty `down_` and is dropped.
    if (phase == TouchPhase::Began ? down_.has_value() : down_ != pointer) return std::nullopt;
    const bool staysDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    down_ = staysDown ? std::optional(pointer) : std::nullopt;
    lastPlace_ = place;
    return Change{phase, place};
}

}  // namespace engine
