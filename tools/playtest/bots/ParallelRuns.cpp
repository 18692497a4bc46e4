/*
 * Deals attempt indexes to forked worker processes from one atomic counter in shared memory. The
 * parent only forks and reaps, topping the workers up to the limit, while each child draws indexes
 * until none are left and then exits.
 */
#include "tools/playtest/bots/ParallelRuns.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

constexpr unsigned kHangSeconds = 300;

void work(std::atomic<int>& next, int count, const std::function<void(Session&, int)>& attempt) {
    Session game;
    for (int index = next++; index < count; index = next++) {
        // A new alarm replaces the one before, so the limit holds for one attempt and not for the
        // worker's whole life.
        alarm(kHangSeconds);
        attempt(game, index);
    }
}

}  // namespace

SharedMemory::SharedMemory(std::size_t bytes) : bytes_(std::max<std::size_t>(bytes, 1)) {
    data_ = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (data_ == MAP_FAILED) throw Failure("there is no memory for the reports");
}

SharedMemory::~SharedMemory() {
    munmap(data_, bytes_);
}

void runInWorkers(int count, int workers, const std::function<void(Session&, int)>& attempt) {
    if (count <= 0) return;
    if (workers <= 0) workers = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    const SharedMemory counter(sizeof(std::atomic<int>));
    std::atomic<int>& next = *std::construct_at(static_cast<std::atomic<int>*>(counter.data()), 0);

    // Output still in the buffers would be copied into each child and could be printed twice.
    std::fflush(nullptr);
    int running = 0;
    int crashes = 0;
    // An index is gone once drawn, so the cap on crashes matters for workers that die before
    // drawing one; without it they would be replaced forever.
    while (running > 0 || (next < count && crashes <= count)) {
        if (running < std::min(workers, count) && next < count && crashes <= count) {
            const pid_t worker = fork();
            if (worker < 0) throw Failure("no worker can be started");
            if (worker == 0) {
                work(next, count, attempt);
                _exit(0);
            }
            ++running;
        } else if (int status = 0; wait(&status) > 0) {
            --running;
            crashes += status != 0;
        }
    }
}

}  // namespace playtest
