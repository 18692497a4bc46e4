/*
 * Advances running actions once a frame. A node's RunningActions stays listed with the shared
 * runner while at least one of its entries is playing, and the runner walks that list in numbered
 * passes. Callbacks may start or stop actions in the middle of a walk, so stopped entries are only
 * marked and vacated places set to null; both are cleared away when no walk over them is under
 * way.
 */
#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

RunningActions::~RunningActions() {
    if (placeInRunner_ != kNotListed) actionRunner().discharge(*this);
}

void RunningActions::start(Action action, std::optional<int> tag) {
    ActionRunner& runner = actionRunner();
    const double duration = action.step().duration();
    // Keeps the number of the latest pass: an entry started during pass 7, or between 7 and 8,
    // first plays in pass 8.
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(action), {node_}, tag, duration, runner.pass_}));
    if (++count_ == 1) runner.enlist(*this);
}

void RunningActions::stopFirst(int tag) {
    const auto first = std::ranges::find_if(
        entries_, [tag](const auto& entry) { return entry->playback.playing() && entry->tag == tag; });
    if (first != entries_.end()) stop(**first);
    dropStopped();
}

void RunningActions::stopAll(int tag) {
    for (const auto& entry : entries_) {
        if (entry->tag == tag) stop(*entry);
    }
    dropStopped();
}

void RunningActions::stopAll() {
    for (const auto& entry : entries_) stop(*entry);
    dropStopped();
}

void RunningActions::cancel() {
    // Must be asked before `stopAll`, which marks the playing entry as stopped. If that entry
    // caused the removal, its special status lets the instant steps that follow still run.
    const bool ownDoing = playing_ && playing_->playback.playing();
    stopAll();
    if (ownDoing) playing_->playback.status = Playback::Status::RemovedItsNode;
}

int RunningActions::count(int tag) const {
    return static_cast<int>(std::ranges::count_if(
        entries_, [tag](const auto& entry) { return entry->playback.playing() && entry->tag == tag; }));
}

void RunningActions::step(float seconds, std::uint64_t pass) {
    // Callbacks may add entries, so neither the size nor an iterator can be kept.
    for (std::size_t index = 0; index < entries_.size() && node_.isInScene(); ++index) {
        // The reference survives entries added by callbacks: each entry has its own allocation,
        // and none is erased while `playing_` is set.
        Entry& entry = *entries_[index];
        if (!entry.playback.playing() || entry.startedInPass == pass) continue;
        playing_ = &entry;
        play(entry, seconds);
    }
    // Has to be cleared first, since `dropStopped` does nothing while an entry is playing.
    playing_ = nullptr;
    dropStopped();
}

void RunningActions::play(Entry& entry, float seconds) {
    Step& step = entry.action.step();
    if (!entry.begun) step.begin(entry.playback);
    entry.begun = true;
    entry.elapsed += seconds;
    // The tolerance keeps a rounding remainder from costing another frame. An action of no length
    // fails this test at once and finishes in its first pass.
    if (entry.elapsed < entry.duration - Step::kTolerance) return step.seek(entry.playback, entry.elapsed);
    step.finish(entry.playback);
    stop(entry);
}

void RunningActions::stop(Entry& entry) {
    if (!entry.playback.playing()) return;
    entry.playback.status = Playback::Status::Stopped;
    // `count_` covers playing entries only, so it may be smaller than `entries_` until the marked
    // ones are dropped.
    if (--count_ == 0) actionRunner().discharge(*this);
}

void RunningActions::dropStopped() {
    if (playing_ || entries_.size() == static_cast<std::size_t>(count_)) return;
    std::erase_if(entries_, [](const auto& entry) { return !entry->playback.playing(); });
}

void ActionRunner::step(float seconds) {
    closeGaps();
    ++pass_;
    // Nodes enlisted during the pass land beyond this bound and wait. An index is used because
    // `enlist` may reallocate the list.
    const std::size_t listed = nodes_.size();
    for (std::size_t place = 0; place < listed; ++place) {
        if (nodes_[place]) nodes_[place]->step(seconds, pass_);
    }
}

void ActionRunner::enlist(RunningActions& actions) {
    actions.placeInRunner_ = nodes_.size();
    nodes_.push_back(&actions);
}

void ActionRunner::discharge(RunningActions& actions) {
    // Erasing here would shift the places that other nodes remember, and upset a walk in progress.
    nodes_[actions.placeInRunner_] = nullptr;
    actions.placeInRunner_ = RunningActions::kNotListed;
}

void ActionRunner::closeGaps() {
    if (std::erase(nodes_, nullptr) == 0) return;
    // With A, null, B in the list, B moves from place 2 to 1 and must be told so.
    for (std::size_t place = 0; place < nodes_.size(); ++place) nodes_[place]->placeInRunner_ = place;
}

}  // namespace engine
