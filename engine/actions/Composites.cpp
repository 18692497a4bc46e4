/*
 * Builds compound actions out of other actions. Sequence, Spawn and Repeat wrap their children in
 * Parts, which remember whether a child has begun and finished; their own `begin` merely rewinds
 * these, and a child begins when its turn comes. Eased instead passes its calls straight to its
 * body and bends only the time. The time given to `seek` counts from the start of the step, not
 * from the last frame, so each composite converts it to its child's own time.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/actions/Step.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// Plays one part of a composite, beginning and finishing it exactly once.
class Part {
public:
    explicit Part(Action action) : action_(std::move(action)), duration_(action_.step().duration()) {}

    const Action& action() const { return action_; }
    double duration() const { return duration_; }
    bool finished() const { return finished_; }
    void rewind() { begun_ = finished_ = false; }

    // After a step has removed its own node, only instant steps go on.
    bool mayPlay(const Playback& playback) const {
        // A removed node differs from a stopped action: in `sequence(removeSelf(), call(f))` f
        // still runs, while after a stop by tag nothing more plays.
        return playback.playing() || (playback.status == Playback::Status::RemovedItsNode && duration_ == 0.0);
    }

    void advance(Playback& playback, double seconds) {
        if (!begun_) action_.step().begin(playback);
        begun_ = true;
        // An instant part finishes whatever the time is. A timed one gets `finish` instead of a
        // last `seek`, so a late frame does not carry it past its end.
        if (duration_ > 0.0 && seconds < duration_ - Step::kTolerance) return action_.step().seek(playback, seconds);
        finished_ = true;
        action_.step().finish(playback);
    }

    // For a part that an ease drives past its end and back.
    void overshoot(Playback& playback, double seconds) {
        if (!begun_) action_.step().begin(playback);
        begun_ = true;
        // Neither clamps nor finishes: if an ease peaks at 1.1, a part of 0.5 seconds is sought at
        // 0.55 and can come back. The composite's `finish` ends it later.
        action_.step().seek(playback, seconds);
    }

private:
    // Must stay declared before `duration_`, whose initial value is read from it.
    Action action_;
    double duration_;
    bool begun_ = false;
    bool finished_ = false;
};

std::vector<Part> toParts(std::vector<Action> actions) {
    std::vector<Part> parts;
    parts.reserve(actions.size());
    for (Action& action : actions) parts.emplace_back(std::move(action));
    return parts;
}

// Plays its parts one after another. `current_` only moves forward, so a part that has finished is
// not reopened when an ease turns time back.
class Sequence : public CopyableStep<Sequence> {
public:
    explicit Sequence(std::vector<Action> steps) : parts_(toParts(std::move(steps))) {
        for (const Part& part : parts_) duration_ += part.duration();
    }

    double duration() const override { return duration_; }

    void begin(Playback&) override {
        for (Part& part : parts_) part.rewind();
        current_ = 0;
        currentStart_ = 0.0;
    }

    void seek(Playback& playback, double seconds) override { play(playback, seconds, false); }
    // Endless time makes each remaining part finish in order, including those that have not begun.
    void finish(Playback& playback) override { play(playback, kEndless, true); }

    Action reversed() const override {
        std::vector<Action> steps;
        for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) steps.push_back(part->action().reversed());
        return sequence(std::move(steps));
    }

private:
    // Several parts may play in one call. In a 0.3 second delay, a 0.2 second move and a call,
    // time 0.4 finishes the delay, moves `currentStart_` to 0.3 and seeks the move at 0.1.
    void play(Playback& playback, double seconds, bool toTheEnd) {
        while (current_ < parts_.size() && parts_[current_].mayPlay(playback)) {
            Part& part = parts_[current_];
            const double local = seconds - currentStart_;
            const bool last = current_ + 1 == parts_.size();
            // Only the last part may run past its end, as nothing follows that depends on its
            // being over. `finish` is excluded, or the part would be sought at infinity.
            if (last && !toTheEnd && part.duration() > 0.0) return part.overshoot(playback, local);
            part.advance(playback, local);
            if (!part.finished()) return;
            currentStart_ += part.duration();
            ++current_;
        }
    }

    std::vector<Part> parts_;
    double duration_ = 0.0;
    std::size_t current_ = 0;
    double currentStart_ = 0.0;
};

// Plays its parts side by side, each on the same clock.
class Spawn : public CopyableStep<Spawn> {
public:
    explicit Spawn(std::vector<Action> parts) : parts_(toParts(std::move(parts))) {
        for (const Part& part : parts_) duration_ = std::max(duration_, part.duration());
    }

    double duration() const override { return duration_; }

    void begin(Playback&) override {
        for (Part& part : parts_) part.rewind();
    }

    void seek(Playback& playback, double seconds) override {
        for (Part& part : parts_) {
            if (part.finished() || !part.mayPlay(playback)) continue;
            // Parts as long as the whole follow an ease beyond the end; shorter ones finish at
            // their own end and stay finished.
            if (part.duration() == duration_ && duration_ > 0.0) {
                part.overshoot(playback, seconds);
            } else {
                part.advance(playback, seconds);
            }
        }
    }

    void finish(Playback& playback) override {
        for (Part& part : parts_) {
            if (!part.finished() && part.mayPlay(playback)) part.advance(playback, kEndless);
        }
    }

    Action reversed() const override {
        std::vector<Action> parts;
        for (const Part& part : parts_) {
            // Shorter parts are shifted to the end: beside a part of 1 second, one of 0.4 seconds
            // ran first from 0 to 0.4, so backwards it waits 0.6 seconds and runs from there to 1.
            const auto lead = static_cast<float>(duration_ - part.duration());
            parts.push_back(sequence(delay(lead), part.action().reversed()));
        }
        return spawn(std::move(parts));
    }

private:
    std::vector<Part> parts_;
    double duration_ = 0.0;
};

class Repeat : public CopyableStep<Repeat> {
public:
    // `times` is a double so that infinity can stand for an endless repeat.
    Repeat(Action body, double times) : body_(std::move(body)), times_(times) {}

    // The test comes first because an instant body repeated endlessly would give 0 times infinity,
    // which is not a number.
    double duration() const override { return std::isinf(times_) ? kEndless : body_.duration() * times_; }

    void begin(Playback&) override {
        body_.rewind();
        done_ = 0;
    }

    void seek(Playback& playback, double seconds) override {
        while (done_ < times_ && playback.playing()) {
            // The body may be endless, and zero times infinity is not a number.
            body_.advance(playback, done_ == 0 ? seconds : seconds - done_ * body_.duration());
            if (!body_.finished()) return;
            // Lets the body begin afresh in the next round.
            body_.rewind();
            ++done_;
            // An endless repeat of an instant step plays it once a frame.
            if (std::isinf(times_) && body_.duration() == 0.0) return;
        }
    }

    Action reversed() const override { return makeAction<Repeat>(body_.action().reversed(), times_); }

private:
    Part body_;
    double times_;
    int done_ = 0;
};

class Eased : public CopyableStep<Eased> {
public:
    Eased(Easing easing, Action body) : easing_(easing), body_(std::move(body)) {}

    double duration() const override { return body_.step().duration(); }
    void begin(Playback& playback) override { body_.step().begin(playback); }
    // Bypasses the curve, so the body reaches its proper end whatever value the easing has there.
    void finish(Playback& playback) override { body_.step().finish(playback); }

    void seek(Playback& playback, double seconds) override {
        const double length = duration();
        // A length of zero would divide by zero, and an endless one would multiply infinity by the
        // easing's value, so both pass the time on unbent.
        const bool bendable = length > 0.0 && !std::isinf(length);
        // For a body of 2 seconds at time 1, an easing that maps 0.5 to 0.75 seeks it at 1.5.
        body_.step().seek(playback, bendable ? length * easing_(static_cast<float>(seconds / length)) : seconds);
    }

    Action reversed() const override { return eased(easing_.mirrored(), body_.reversed()); }

private:
    Easing easing_;
    Action body_;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return makeAction<Sequence>(std::move(steps));
}
Action spawn(std::vector<Action> parts) {
    return makeAction<Spawn>(std::move(parts));
}
Action repeat(Action body, int times) {
    // A negative count becomes 0, for which the loop in `seek` plays nothing.
    return makeAction<Repeat>(std::move(body), std::max(times, 0));
}
Action forever(Action body) {
    return makeAction<Repeat>(std::move(body), kEndless);
}
Action eased(Easing easing, Action body) {
    return makeAction<Eased>(easing, std::move(body));
}

}  // namespace engine
