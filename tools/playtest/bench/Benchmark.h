// A measurement that `playtest bench` makes. Add one in a file of its own in this folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/playtest/Registry.h"

namespace playtest {

struct Figure {
    std::string what;
    double measured = 0;
    // The most that it should be.
    double goal = 0;
};

struct Benchmark {
    std::string name;
    std::function<std::vector<Figure>()> measure;
};

using Benchmarks = Registry<Benchmark>;

// Times a piece of work over and over, in milliseconds.
class Timings {
public:
    enum class Clock {
        // What this thread has used, which other programs on the machine do not disturb.
        Processor,
        Wall,
    };

    explicit Timings(Clock clock) : clock_(clock) {}

    void time(const std::function<void()>& work);
    double percentile(double percent) const;

private:
    Clock clock_;
    std::vector<double> samples_;
};

}  // namespace playtest
