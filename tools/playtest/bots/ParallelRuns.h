// Spreads attempts over the machine's cores. A process holds one engine at a time, so each worker is a process of its
// own; that also lets the rest go on when one attempt crashes.
#pragma once

#include <cstdio>
#include <exception>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "tools/playtest/bots/StageRun.h"

namespace playtest {

// Memory that forked workers share with the process that forked them.
class SharedMemory {
public:
    explicit SharedMemory(std::size_t bytes);
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory();

    void* data() const { return data_; }

private:
    void* data_;
    std::size_t bytes_;
};

// Calls `attempt` with each index below `count`, in worker processes that live as long as they find work. An attempt
// that takes longer than five minutes ends its worker. The caller must not have started a thread.
void runInWorkers(int count, int workers, const std::function<void(Session&, int)>& attempt);

// Calls `attempt` with each index below `count`, and answers the reports in that order. A report is plain data with
// a `problem` text; that of an attempt that crashes or hangs says so there. With 0 workers, there is one for each core.
template <class Report>
std::vector<Report> runInParallel(int count, int workers, const std::function<Report(Session&, int)>& attempt) {
    static_assert(std::is_trivially_copyable_v<Report>, "reports cross from one process to another");
    if (count <= 0) return {};
    const SharedMemory memory(sizeof(Report) * static_cast<std::size_t>(count));
    const std::span reports(static_cast<Report*>(memory.data()), static_cast<std::size_t>(count));
    for (Report& report : reports) report = {};
    runInWorkers(count, workers, [&](Session& game, int index) {
        reports[index] = {};
        std::snprintf(reports[index].problem, sizeof reports[index].problem, "the game crashed or hung");
        try {
            reports[index] = attempt(game, index);
        } catch (const std::exception& error) {
            std::snprintf(reports[index].problem, sizeof reports[index].problem, "%s", error.what());
        }
    });
    return {reports.begin(), reports.end()};
}

}  // namespace playtest
