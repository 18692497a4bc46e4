/*
 * Supplies the actions that take no time, and a plain wait. Instant steps ignore `seek` and do
 * their work in `finish`, so moving through them changes nothing until they are finished. The
 * functions at the end wrap these steps, or a function to be called, into an `Action`.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Step.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Delay : public CopyableStep<Delay, TimedStep> {
public:
    using CopyableStep::CopyableStep;

private:
    void apply(Node&, float) override {}
};

class Instant : public Step {
public:
    double duration() const final { return 0.0; }
    void seek(Playback&, double) final {}
};

class Call : public CopyableStep<Call, Instant> {
public:
    explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}

    void finish(Playback& playback) override {
        // An empty function makes a step that does nothing.
        if (function_) function_(playback.node);
    }

private:
    std::function<void(Node&)> function_;
};

class SetVisible : public CopyableStep<SetVisible, Instant> {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}

    void finish(Playback& playback) override { playback.node.setVisible(visible_); }
    // Showing played backwards is hiding, and the other way round.
    Action reversed() const override { return makeAction<SetVisible>(!visible_); }

private:
    bool visible_;
};

}  // namespace

Action delay(float seconds) {
    return makeAction<Delay>(seconds);
}

Action call(std::function<void(Node&)> function) {
    return makeAction<Call>(std::move(function));
}

Action call(std::function<void()> function) {
    // This has to be caught before wrapping: the lambda below is never empty, so the check in
    // `Call::finish` would pass and the empty function would throw when called.
    if (!function) return {};
    return call([function = std::move(function)](Node&) { function(); });
}

Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action show() {
    return makeAction<SetVisible>(true);
}

Action hide() {
    return makeAction<SetVisible>(false);
}

Action removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
