#pragma once

#include <string>
#include <vector>

#include "tools/bake/art/ArtFile.h"
#include "tools/bake/tables/Table.h"
#include "tools/bake/tables/Texts.h"

namespace bake {

// Everything in a content folder, read and checked as far as baking needs. Sources with mistakes are left out.
class Content {
public:
    Content(std::string folder, Problems& problems);

    const std::vector<ArtFile>& art() const { return art_; }
    // The jobs refer to this object and to the cache.
    std::vector<Job> jobs(const Cache& cache, Problems& problems) const;

private:
    void addSoundJobs(const Cache& cache, std::vector<Job>& jobs) const;

    std::string folder_;
    std::vector<ArtFile> art_;
    Texts texts_;
    std::vector<Table> tables_;
};

}  // namespace bake
