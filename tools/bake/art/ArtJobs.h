#pragma once

#include <vector>

#include "tools/bake/art/ArtFile.h"

namespace bake {

// Adds the jobs that make every picture file, sheet, skeleton and particle file. They refer to `art` and `cache`.
void addArtJobs(const std::vector<ArtFile>& art, const Cache& cache, std::vector<Job>& jobs, Problems& problems);

}  // namespace bake
