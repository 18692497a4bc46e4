/*
 * Makes an action a value that owns one step: copying it copies the step, so two actions do not
 * share playing state.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Step.h"

namespace engine {

Action::Action() : Action(delay(0.f)) {}
Action::Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
Action::Action(const Action& other) : Action(other.step_->copy()) {}
// Leaves the source without a step, fit only for assignment or destruction.
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// The parameter is already a copy or a moved value; the old step dies with it.
Action& Action::operator=(Action other) noexcept {
    step_.swap(other.step_);
    return *this;
}

float Action::duration() const {
    return static_cast<float>(step_->duration());
}

Action Action::reversed() const {
    return step_->reversed();
}

}  // namespace engine
