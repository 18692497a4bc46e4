#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// Calls the nodes' updates and then their other ticks once a frame, each in the order of scheduling.
class Scheduler {
public:
    void step(float seconds);

private:
    friend class Ticks;
    struct Tick {
        // Null once the tick is stopped.
        Node* node;
        std::string name;
        std::function<void(float)> function;
        float interval = 0.f;
        float waited = 0.f;
    };
    using Queue = std::vector<std::shared_ptr<Tick>>;

    static void run(const Queue& queue, std::size_t count, float seconds);

    Queue updates_;
    Queue others_;
};

Scheduler& scheduler();

// The ticks that one node has scheduled.
class Ticks {
public:
    explicit Ticks(Node& node) : node_(node) {}
    ~Ticks() { stopAll(); }

    void startUpdate();
    void stopUpdate();
    void start(std::string_view name, std::function<void(float)> function, float interval);
    void stop(std::string_view name);
    void stopAll();
    bool contains(std::string_view name) const;

private:
    Node& node_;
    std::shared_ptr<Scheduler::Tick> update_;
    Scheduler::Queue named_;
};

}  // namespace engine
