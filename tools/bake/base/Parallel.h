#pragma once

#include <functional>

#include "tools/bake/base/Problems.h"

namespace bake {

// Calls `work` with every index below `count`, on all cores. What a call throws goes to `problems`.
void forEachInParallel(size_t count, Problems& problems, const std::function<void(size_t)>& work);

}  // namespace bake
