/*
 * Runs timed callbacks from two queues that the nodes' `Ticks` fill. A `Ticks` and a queue share
 * each tick: stopping it clears its node pointer, and `step` drops it once the queue has run. A
 * callback may thus stop itself while the queue is being walked.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Step.h"
#include "engine/scene/Node.h"

namespace engine {

void Scheduler::step(float seconds) {
    for (Queue* queue : {&updates_, &others_}) {
        // What a tick schedules waits for the next frame.
        run(*queue, queue->size(), seconds);
        std::erase_if(*queue, [](const auto& tick) { return !tick->node; });
    }
}

void Scheduler::run(const Queue& queue, std::size_t count, float seconds) {
    for (std::size_t index = 0; index < count; ++index) {
        // This refers to the tick itself, not its queue slot, so it survives the queue growing
        // during the call.
        Tick& tick = *queue[index];
        if (!tick.node || !tick.node->isInScene()) continue;
        tick.waited += seconds;
        // The whole wait is handed over and reset: with an interval of 0.5 and frames of 0.2, the
        // third frame passes 0.6.
        if (tick.waited >= tick.interval - Step::kTolerance) tick.function(std::exchange(tick.waited, 0.f));
    }
}

void Ticks::startUpdate() {
    if (update_) return;
    const auto update = [node = &node_](float seconds) { node->update(seconds); };
    update_ = std::make_shared<Scheduler::Tick>(Scheduler::Tick{&node_, {}, update});
    scheduler().updates_.push_back(update_);
}

void Ticks::stopUpdate() {
    if (update_) std::exchange(update_, nullptr)->node = nullptr;
}

void Ticks::start(std::string_view name, std::function<void(float)> function, float interval) {
    // A name in use keeps its first function and interval.
    if (contains(name)) return;
    named_.push_back(
        std::make_shared<Scheduler::Tick>(Scheduler::Tick{&node_, std::string(name), std::move(function), interval}));
    scheduler().others_.push_back(named_.back());
}

void Ticks::stop(std::string_view name) {
    const auto found = std::ranges::find(named_, name, &Scheduler::Tick::name);
    if (found == named_.end()) return;
    (*found)->node = nullptr;
    named_.erase(found);
}

void Ticks::stopAll() {
    // The destructor relies on this to leave no queued tick pointing at a dead node.
    stopUpdate();
    for (const auto& tick : named_) tick->node = nullptr;
    named_.clear();
}

bool Ticks::contains(std::string_view name) const {
    return std::ranges::find(named_, name, &Scheduler::Tick::name) != named_.end();
}

}  // namespace engine
