// Spreads attempts over the machine's cores. A process holds one engine at a time, so each worker is a process of its
// own; that also lets the rest go on when one attempt crashes.
#pragma once

#include <functional>
#include <vector>

#include "tools/playtest/bots/StageRun.h"

namespace playtest {

// Calls `attempt` with each index below `count`, and answers the reports in that order. An attempt that crashes or
// hangs is reported as broken. With 0 workers, there is one for each core. The caller must not have started a thread.
std::vector<StageReport> runInParallel(int count, int workers,
                                       const std::function<StageReport(Session&, int)>& attempt);

}  // namespace playtest
