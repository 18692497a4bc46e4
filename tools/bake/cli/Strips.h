#pragma once

#include <vector>

#include "tools/bake/art/ArtFile.h"
#include "tools/bake/cli/ContactSheet.h"

// Moving art as rows of stills. The baked files are read back and played by the engine's own code.
namespace bake {

std::vector<Tile> skeletonStrips(const SkeletonSource& skeleton, double zoom, const Cache& cache);
std::vector<Tile> particleStrip(const ParticleSource& particles, const Image& texture, double zoom);

}  // namespace bake
