#pragma once

#include <variant>
#include <vector>

#include "engine/input/InputNode.h"

namespace engine {

// Keeps the input that arrives between frames and hands it to the scene's listeners.
class InputDispatcher {
public:
    void queueTouch(TouchPhase phase, Vec2 location, int id) { queue_.emplace_back(TouchEvent{phase, location, id}); }
    void queueKey(Key key) { queue_.emplace_back(key); }
    void dispatch(Node& scene);

private:
    struct TouchEvent {
        TouchPhase phase;
        Vec2 location;
        int id;
    };
    struct Finger {
        Touch touch;
        std::vector<Weak<InputNode>> claimants;
    };

    void handle(Node& scene, Key key);
    void handle(Node& scene, const TouchEvent& event);
    void press(Node& scene, const TouchEvent& event);
    void follow(const TouchEvent& event);

    std::vector<std::variant<TouchEvent, Key>> queue_;
    std::vector<Finger> fingers_;
};

}  // namespace engine
