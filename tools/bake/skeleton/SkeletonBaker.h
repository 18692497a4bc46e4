#pragma once

#include "tools/bake/skeleton/SkeletonSource.h"

namespace bake {

// The job that makes a skeleton's .json, .atlas and texture pages. It refers to both arguments.
Job skeletonJob(const SkeletonSource& skeleton, const Cache& cache);

}  // namespace bake
