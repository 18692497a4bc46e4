#pragma once

#include <memory>

#include "engine/actions/Action.h"

namespace engine {

class Node;

// One playing of an action on a node.
struct Playback {
    enum class Status {
        Playing,
        Stopped,
        // Stopped because one of its own steps removed the node.
        RemovedItsNode,
    };

    Node& node;
    Status status = Status::Playing;

    bool playing() const { return status == Status::Playing; }
};

// The working part of an `Action`. A step is begun, moved along any number of times, and finished;
// a repeat then begins it again.
class Step {
public:
    virtual ~Step() = default;

    virtual double duration() const = 0;
    virtual void begin(Playback&) {}
    // Eases may ask for a time before the start or past the end.
    virtual void seek(Playback& playback, double seconds) = 0;
    virtual void finish(Playback& playback) { seek(playback, duration()); }

    virtual Action copy() const = 0;
    virtual Action reversed() const { return copy(); }

    // Frame times are summed from floats, so an end that is missed by less than this counts as reached.
    static constexpr double kTolerance = 1e-5;
};

template <class Kind, class... Arguments>
Action makeAction(Arguments&&... arguments) {
    return Action(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
}

// Gives a step its `copy`.
template <class Kind, class Base = Step>
class CopyableStep : public Base {
public:
    using Base::Base;
    Action copy() const override { return makeAction<Kind>(static_cast<const Kind&>(*this)); }
};

// A step that takes a set time and is told how far along it is.
class TimedStep : public Step {
public:
    explicit TimedStep(float seconds) : seconds_(seconds > 0.f ? seconds : 0.f) {}

    double duration() const final { return seconds_; }
    void seek(Playback& playback, double seconds) final {
        apply(playback.node, seconds_ > 0.f ? static_cast<float>(seconds / seconds_) : 1.f);
    }

protected:
    virtual void apply(Node& node, float progress) = 0;

    float seconds_;
};

}  // namespace engine
