/*
 * Animates a node's scale, rotation, opacity, color, timer percentage or sprite frame over a set
 * time, or hands the progress to a given function. Steps that need a starting value read it from
 * the node in `begin`, so an action built early starts from whatever the node looks like when
 * played, and a repeat starts from where the last round ended. `apply` then sets the value for a
 * given progress outright instead of adding to the last one, so progress may jump or run
 * backwards. The functions at the end build these steps.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/actions/Step.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

float mix(float from, float to, float progress) {
    // The end is returned as given because from + (to - from) may round to a neighbouring value.
    // Progress outside 0 to 1 is let through, so eases can overshoot.
    return progress == 1.f ? to : from + (to - from) * progress;
}

int mixChannel(int from, int to, float progress) {
    const float value = mix(static_cast<float>(from), static_cast<float>(to), progress);
    // An overshooting ease can ask for less than 0 or more than 255, which a channel cannot hold.
    // From 0 to 255 at progress 1.1 the value would be about 281 and is held at 255.
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

class Scale : public CopyableStep<Scale, TimedStep> {
public:
    Scale(float seconds, Vec2 value, bool relative) : CopyableStep(seconds), value_(value), relative_(relative) {}

    void begin(Playback& playback) override {
        from_ = {playback.node.scaleX(), playback.node.scaleY()};
        // A relative scale multiplies what the node has at the beginning: scale 2 with factor 1.5
        // leads to 3.
        to_ = relative_ ? Vec2{from_.x * value_.x, from_.y * value_.y} : value_;
    }

    // A factor of 2 is undone by a factor of 0.5. A fixed target does not know the scale it
    // replaced, so it is only copied.
    Action reversed() const override { return relative_ ? scaleBy(seconds_, 1.f / value_.x, 1.f / value_.y) : copy(); }

private:
    void apply(Node& node, float progress) override {
        node.setScale(mix(from_.x, to_.x, progress), mix(from_.y, to_.y, progress));
    }

    Vec2 value_;
    bool relative_;
    Vec2 from_;
    Vec2 to_;
};

class RotateTo : public CopyableStep<RotateTo, TimedStep> {
public:
    RotateTo(float seconds, float degrees) : CopyableStep(seconds), to_(degrees) {}

    void begin(Playback& playback) override {
        // Takes the shorter way round. From 350 to 10 the difference is -340, which is more than
        // half a turn, so it becomes 20 and the rotation runs from -10 to 10.
        float turn = std::fmod(to_ - playback.node.rotation(), 360.f);
        if (std::abs(turn) > 180.f) turn -= std::copysign(360.f, turn);
        // Counting back from the target makes the rotation end on the very number asked for. The
        // start may differ from the node's own number by full turns, which looks the same.
        from_ = to_ - turn;
    }

private:
    void apply(Node& node, float progress) override { node.setRotation(mix(from_, to_, progress)); }

    float from_ = 0.f;
    float to_;
};

class RotateBy : public CopyableStep<RotateBy, TimedStep> {
public:
    RotateBy(float seconds, float degrees) : CopyableStep(seconds), turn_(degrees) {}

    // The turn is not reduced to the shorter way as in `RotateTo`, so 720 degrees spins the node
    // twice.
    void begin(Playback& playback) override { from_ = playback.node.rotation(); }
    Action reversed() const override { return rotateBy(seconds_, -turn_); }

private:
    void apply(Node& node, float progress) override { node.setRotation(from_ + turn_ * progress); }

    float from_ = 0.f;
    float turn_;
};

class Fade : public CopyableStep<Fade, TimedStep> {
public:
    Fade(float seconds, int to, std::optional<int> opposite = {})
        : CopyableStep(seconds), to_(to), opposite_(opposite) {}

    void begin(Playback& playback) override { from_ = playback.node.opacity(); }
    // Target and opposite trade places, so a reversed fade in is a fade out and can itself be
    // reversed. A fade to some given opacity has no opposite and is copied.
    Action reversed() const override { return opposite_ ? makeAction<Fade>(seconds_, *opposite_, to_) : copy(); }

private:
    void apply(Node& node, float progress) override { node.setOpacity(mixChannel(from_, to_, progress)); }

    int from_ = 0;
    int to_;
    std::optional<int> opposite_;
};

class Tint : public CopyableStep<Tint, TimedStep> {
public:
    Tint(float seconds, Color to) : CopyableStep(seconds), to_(to) {}

    void begin(Playback& playback) override { from_ = playback.node.color(); }

private:
    void apply(Node& node, float progress) override {
        // The channels are mixed and clamped separately, so an overshoot in one leaves the others
        // alone.
        node.setColor(rgb(mixChannel(from_.r, to_.r, progress), mixChannel(from_.g, to_.g, progress),
                          mixChannel(from_.b, to_.b, progress)));
    }

    Color from_;
    Color to_;
};

class Progress : public CopyableStep<Progress, TimedStep> {
public:
    Progress(float seconds, std::optional<float> from, float to) : CopyableStep(seconds), fixedFrom_(from), to_(to) {}

    void begin(Playback& playback) override {
        // A fixed start wins over the timer's present percentage. Nodes of other kinds are passed
        // over here and in `apply`, so the action just takes its time on them.
        if (auto* timer = dynamic_cast<ProgressTimer*>(&playback.node)) from_ = fixedFrom_.value_or(timer->percent());
    }

    // Only a known start can become the new target: 20 to 80 turns into 80 to 20.
    Action reversed() const override { return fixedFrom_ ? progressFromTo(seconds_, to_, *fixedFrom_) : copy(); }

private:
    void apply(Node& node, float progress) override {
        if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) timer->setPercent(mix(from_, to_, progress));
    }

    std::optional<float> fixedFrom_;
    float from_ = 0.f;
    float to_;
};

class FrameAnimation : public CopyableStep<FrameAnimation, TimedStep> {
public:
    FrameAnimation(std::vector<SpriteFrame> frames, float seconds)
        : CopyableStep(seconds), frames_(std::move(frames)) {}

    // No frame has this index, so the first `apply` of a playing sets its frame even if the last
    // playing ended on the same one.
    void begin(Playback&) override { shown_ = -1; }
    Action reversed() const override {
        return makeAction<FrameAnimation>(std::vector(frames_.rbegin(), frames_.rend()), seconds_);
    }

private:
    void apply(Node& node, float progress) override {
        const int count = static_cast<int>(frames_.size());
        // Of 4 frames, progress 0.6 gives 2.4 and so index 2. Progress 1 would give 4, one past
        // the end, and is held at 3.
        const int due = std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1);
        // The sprite is touched only when the due frame changes, so a frame set from elsewhere
        // stays until then.
        if (due == shown_) return;
        shown_ = due;
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFrame(frames_[due]);
    }

    std::vector<SpriteFrame> frames_;
    int shown_ = -1;
};

class Tween : public CopyableStep<Tween, TimedStep> {
public:
    Tween(float seconds, std::function<void(Node&, float)> apply) : CopyableStep(seconds), apply_(std::move(apply)) {}

private:
    // Progress is passed on unclamped, so under an overshooting ease the function must cope with
    // values below 0 or above 1.
    void apply(Node& node, float progress) override { apply_(node, progress); }

    std::function<void(Node&, float)> apply_;
};

}  // namespace

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}
Action scaleTo(float seconds, float x, float y) {
    return makeAction<Scale>(seconds, Vec2{x, y}, false);
}
Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}
Action scaleBy(float seconds, float x, float y) {
    return makeAction<Scale>(seconds, Vec2{x, y}, true);
}
Action rotateTo(float seconds, float degrees) {
    return makeAction<RotateTo>(seconds, degrees);
}
Action rotateBy(float seconds, float degrees) {
    return makeAction<RotateBy>(seconds, degrees);
}
Action fadeTo(float seconds, int opacity) {
    return makeAction<Fade>(seconds, opacity);
}
Action fadeIn(float seconds) {
    // The second number is the opacity that the reversed action fades to; the fade itself starts
    // from the node's present opacity.
    return makeAction<Fade>(seconds, 255, 0);
}
Action fadeOut(float seconds) {
    return makeAction<Fade>(seconds, 0, 255);
}
Action tintTo(float seconds, Color color) {
    return makeAction<Tint>(seconds, color);
}
Action progressTo(float seconds, float percent) {
    return makeAction<Progress>(seconds, std::nullopt, percent);
}
Action progressFromTo(float seconds, float from, float to) {
    return makeAction<Progress>(seconds, from, to);
}

Action animate(const std::vector<SpriteFrame>& frames, float secondsPerFrame) {
    // Without frames the clamp in `FrameAnimation::apply` would get an upper bound of -1, below
    // its lower one, so no step is made.
    if (frames.empty()) return {};
    return makeAction<FrameAnimation>(frames, secondsPerFrame * static_cast<float>(frames.size()));
}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return makeAction<Tween>(seconds, std::move(apply));
}

}  // namespace engine
