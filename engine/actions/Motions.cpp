/*
 * Moves nodes along straight, hopping and Bezier paths. `begin` notes where the node stands, and
 * `apply` then asks the concrete path for its offset from there and adds whatever else has moved
 * the node in the meantime. Paths are given either as offsets or as absolute goals, and
 * `fromStart` brings both to offsets.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Step.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

enum class Aim { By, To };

// Leads a node along a path. Whatever else moves the node meanwhile shifts the whole path, which is
// how several moves add up and how a position that was set sticks.
class Motion : public TimedStep {
public:
    Motion(float seconds, Aim aim, Vec2 goal) : TimedStep(seconds), aim_(aim), goal_(goal) {}

    // A repeat begins the same step again, so the shift gathered in the last round is cleared
    // here.
    void begin(Playback& playback) final {
        start_ = placed_ = playback.node.position();
        shift_ = {};
    }

protected:
    // How far the path has led from its start.
    virtual Vec2 offsetAt(float progress) const = 0;
    Vec2 fromStart(Vec2 point) const { return aim_ == Aim::To ? point - start_ : point; }

    Aim aim_;
    Vec2 goal_;

private:
    void apply(Node& node, float progress) final {
        // Anything between the last placing and the present position came from elsewhere. On a
        // move by 10 from 0, a node placed at 5 and pushed to 7 adds 2 to the shift and ends at
        // 12.
        shift_ += node.position() - placed_;
        const Vec2 end = aim_ == Aim::To ? goal_ : start_ + goal_;
        // At progress 1 the goal is used directly, so rounding in the path cannot leave the node
        // beside it.
        node.setPosition((progress == 1.f ? end : start_ + offsetAt(progress)) + shift_);
        placed_ = node.position();
    }

    Vec2 start_;
    Vec2 placed_;
    Vec2 shift_;
};

// A straight move is a jump of no height.
class Jump : public CopyableStep<Jump, Motion> {
public:
    Jump(float seconds, Aim aim, Vec2 goal, float height = 0.f, int jumps = 0)
        : CopyableStep(seconds, aim, goal), height_(height), jumps_(jumps) {}

    // An absolute goal does not tell where the node came from, so it cannot be turned round and a
    // plain copy is returned.
    Action reversed() const override { return aim_ == Aim::To ? copy() : jumpBy(seconds_, -goal_, height_, jumps_); }

private:
    Vec2 offsetAt(float progress) const override {
        const Vec2 straight = fromStart(goal_) * progress;
        if (jumps_ == 0) return straight;
        const float phase = std::fmod(progress * static_cast<float>(jumps_), 1.f);
        // The parabola is 0 at both ends of a hop and 1 in its middle. With 2 jumps, progress 0.25
        // gives phase 0.5 and so the full height.
        return straight + Vec2{0.f, height_ * 4.f * phase * (1.f - phase)};
    }

    float height_;
    int jumps_;
};

class Curve : public CopyableStep<Curve, Motion> {
public:
    Curve(float seconds, Aim aim, const Bezier& curve)
        : CopyableStep(seconds, aim, curve.end), control1_(curve.control1), control2_(curve.control2) {}

    Action reversed() const override {
        // Seen from the far end the controls swap places. Along one axis, controls 2 and 7 with
        // goal 10 become -3 and -8 with goal -10.
        return aim_ == Aim::To ? copy() : bezierBy(seconds_, {control2_ - goal_, control1_ - goal_, -goal_});
    }

private:
    Vec2 offsetAt(float t) const override {
        // The cubic's first point is the start itself, whose offset is zero, so its term is left
        // out.
        const float rest = 1.f - t;
        return fromStart(control1_) * (3.f * rest * rest * t) + fromStart(control2_) * (3.f * rest * t * t) +
               fromStart(goal_) * (t * t * t);
    }

    Vec2 control1_;
    Vec2 control2_;
};

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return makeAction<Jump>(seconds, Aim::To, position);
}

Action moveBy(float seconds, Vec2 offset) {
    return makeAction<Jump>(seconds, Aim::By, offset);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return makeAction<Jump>(seconds, Aim::To, position, height, jumps);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return makeAction<Jump>(seconds, Aim::By, offset, height, jumps);
}

Action bezierTo(float seconds, const Bezier& curve) {
    return makeAction<Curve>(seconds, Aim::To, curve);
}

Action bezierBy(float seconds, const Bezier& offsets) {
    return makeAction<Curve>(seconds, Aim::By, offsets);
}

}  // namespace engine
