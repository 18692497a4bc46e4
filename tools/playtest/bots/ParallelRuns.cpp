#include "tools/playtest/bots/ParallelRuns.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <span>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

constexpr unsigned kHangSeconds = 300;

// Memory that the workers share with the process that forked them.
template <class T>
class Shared {
public:
    explicit Shared(std::size_t count) {
        void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw Failure("there is no memory for the reports");
        items = {static_cast<T*>(memory), count};
        std::uninitialized_value_construct(items.begin(), items.end());
    }
    Shared(const Shared&) = delete;
    ~Shared() { munmap(items.data(), items.size_bytes()); }

    std::span<T> items;
};

// An attempt's report says that it crashed until the attempt has returned another.
void work(std::atomic<int>& next, std::span<StageReport> reports,
          const std::function<StageReport(Session&, int)>& attempt) {
    Session game;
    for (int index = next++; index < std::ssize(reports); index = next++) {
        alarm(kHangSeconds);
        reports[index] = {.problem = "the game crashed or hung"};
        try {
            reports[index] = attempt(game, index);
        } catch (const std::exception& error) {
            std::snprintf(reports[index].problem, sizeof reports[index].problem, "%s", error.what());
        }
    }
}

}  // namespace

std::vector<StageReport> runInParallel(int count, int workers,
                                       const std::function<StageReport(Session&, int)>& attempt) {
    if (count <= 0) return {};
    if (workers <= 0) workers = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    const Shared<StageReport> reports(count);
    const Shared<std::atomic<int>> counter(1);
    std::atomic<int>& next = counter.items.front();

    std::fflush(nullptr);
    int running = 0;
    int crashes = 0;
    while (running > 0 || (next < count && crashes <= count)) {
        if (running < std::min(workers, count) && next < count && crashes <= count) {
            const pid_t worker = fork();
            if (worker < 0) throw Failure("no worker can be started");
            if (worker == 0) {
                work(next, reports.items, attempt);
                _exit(0);
            }
            ++running;
        } else if (int status = 0; wait(&status) > 0) {
            --running;
            crashes += status != 0;
        }
    }
    return {reports.items.begin(), reports.items.end()};
}

}  // namespace playtest
