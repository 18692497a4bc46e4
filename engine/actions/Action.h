#pragma once

#include <memory>

namespace engine {

class Step;

// Something that happens to a node over time, built by the functions of Actions.h and started by
// `Node::run`. It is a value: each run plays a copy of its own.
class Action {
public:
    // Does nothing and takes no time.
    Action();
    explicit Action(std::unique_ptr<Step> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    // In seconds; infinite for `forever`.
    float duration() const;
    // Plays by-actions, sequences and eases backwards. A to-action has no reverse and stays as it is.
    Action reversed() const;

    Step& step() const { return *step_; }

private:
    std::unique_ptr<Step> step_;
};

}  // namespace engine
