/*
 * Workers take the next index from a shared counter until none is left, so one slow item does not
 * hold up the others.
 */
#include "tools/bake/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {

void forEachInParallel(size_t count, Problems& problems, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index; (index = next++) < count;) problems.attempt([&] { work(index); });
    };
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // A jthread joins when it is destroyed, so the call returns only when all the work is done.
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, count)) workers.emplace_back(takeTurns);
}

}  // namespace bake
