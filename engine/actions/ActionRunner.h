#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/Step.h"

namespace engine {

// The actions that one node is running, in the order in which they were started.
class RunningActions {
public:
    explicit RunningActions(Node& node) : node_(node) {}
    ~RunningActions();

    void start(Action action, std::optional<int> tag);
    void stopFirst(int tag);
    void stopAll(int tag);
    void stopAll();
    // As `stopAll`, because the node is being removed.
    void cancel();

    int count() const { return count_; }
    int count(int tag) const;

private:
    friend class ActionRunner;
    struct Entry {
        Action action;
        Playback playback;
        std::optional<int> tag;
        double duration;
        std::uint64_t startedInPass;
        double elapsed = 0.0;
        bool begun = false;
    };
    static constexpr std::size_t kNotListed = -1;

    void step(float seconds, std::uint64_t pass);
    void play(Entry& entry, float seconds);
    void stop(Entry& entry);
    void dropStopped();

    Node& node_;
    std::vector<std::unique_ptr<Entry>> entries_;
    Entry* playing_ = nullptr;
    int count_ = 0;
    std::size_t placeInRunner_ = kNotListed;
};

// Steps every node's actions once a frame, nodes in the order in which their first action started.
// An action started during a pass waits for the next one.
class ActionRunner {
public:
    void step(float seconds);

private:
    friend class RunningActions;

    void enlist(RunningActions& actions);
    void discharge(RunningActions& actions);
    void closeGaps();

    // Null where a node has run out of actions since the last pass.
    std::vector<RunningActions*> nodes_;
    std::uint64_t pass_ = 0;
};

ActionRunner& actionRunner();

}  // namespace engine
