/*
 * Runs a piece of work, keeps how long it took on the chosen clock, and answers percentiles of the
 * runs so far.
 */
#include "tools/playtest/bench/Benchmark.h"

#include <algorithm>
#include <ctime>

namespace playtest {

void Timings::time(const std::function<void()>& work) {
    const auto now = [this] {
        timespec time{};
        clock_gettime(clock_ == Clock::Processor ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    samples_.push_back(now() - start);
}

double Timings::percentile(double percent) const {
    std::vector<double> sorted = samples_;
    std::ranges::sort(sorted);
    // The index is rounded down: the median of 200 samples is number 99 of the sorted copy,
    // counted from 0.
    return sorted.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

}  // namespace playtest
