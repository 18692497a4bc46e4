#include "engine/input/InputDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

using Listeners = std::vector<Ref<InputNode>>;
using Interest = bool (InputNode::*)() const;

void collectInDrawingOrder(Node& node, Interest interest, Listeners& found) {
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->localZ() < 0; ++child) collectInDrawingOrder(**child, interest, found);
    if (auto* listener = dynamic_cast<InputNode*>(&node); listener && (listener->*interest)())
        found.push_back(listener);
    for (; child != children.end(); ++child) collectInDrawingOrder(**child, interest, found);
}

Listeners topmostFirst(Node& scene, Interest interest) {
    Listeners found;
    collectInDrawingOrder(scene, interest, found);
    std::ranges::stable_sort(found, {}, [](const Ref<InputNode>& listener) { return listener->globalZ(); });
    std::ranges::reverse(found);
    return found;
}

}  // namespace

void InputDispatcher::dispatch(Node& scene) {
    for (const auto& event : std::exchange(queue_, {})) {
        std::visit([&](const auto& input) { handle(scene, input); }, event);
    }
}

void InputDispatcher::handle(Node& scene, Key key) {
    for (const auto& listener : topmostFirst(scene, &InputNode::isKeypadEnabled)) {
        if (listener->isInScene() && listener->isKeypadEnabled()) listener->onKeyReleased(key);
    }
}

void InputDispatcher::handle(Node& scene, const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) return follow(event);
    // A finger cannot go down twice, so its release was lost.
    follow({TouchPhase::Cancelled, event.location, event.id});
    press(scene, event);
}

void InputDispatcher::press(Node& scene, const TouchEvent& event) {
    Finger finger{{event.id, event.location, event.location, event.location}, {}};
    for (const auto& listener : topmostFirst(scene, &InputNode::isTouchEnabled)) {
        if (!listener->isInScene() || !listener->isTouchEnabled() || !listener->onTouchBegan(finger.touch)) continue;
        finger.claimants.emplace_back(listener);
        if (listener->swallowsTouches()) break;
    }
    fingers_.push_back(std::move(finger));
}

void InputDispatcher::follow(const TouchEvent& event) {
    const auto finger = std::ranges::find(fingers_, event.id, [](const Finger& down) { return down.touch.id; });
    if (finger == fingers_.end()) return;
    Touch& touch = finger->touch;
    touch.previousLocation = std::exchange(touch.location, event.location);
    for (const Weak<InputNode>& listener : finger->claimants) {
        if (!listener || !listener->isInScene()) continue;
        if (!listener->isTouchEnabled()) {
            // Switched off with the finger down: it must still let go of the touch.
            if (event.phase != TouchPhase::Moved) listener->onTouchCancelled(touch);
        } else if (event.phase == TouchPhase::Moved) {
            listener->onTouchMoved(touch);
        } else if (event.phase == TouchPhase::Ended) {
            listener->onTouchEnded(touch);
        } else {
            listener->onTouchCancelled(touch);
        }
    }
    if (event.phase != TouchPhase::Moved) fingers_.erase(finger);
}

}  // namespace engine
