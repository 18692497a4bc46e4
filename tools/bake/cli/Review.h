#pragma once

#include <string>
#include <vector>

#include "tools/bake/art/ArtFile.h"

namespace bake {

struct ReviewOptions {
    std::string folder;
    // Art is shown when its own name or its source's holds one of these; all of it when there are none.
    std::vector<std::string> only;
    double zoom = 1;
    bool grey = false;
};

// Writes a contact sheet for each art file, and returns their paths.
std::vector<std::string> writeContactSheets(const std::vector<ArtFile>& art, const ReviewOptions& options,
                                            const Cache& cache, Problems& problems);

}  // namespace bake
