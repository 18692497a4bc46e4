#pragma once

#include <string>
#include <vector>

#include "tools/bake/art/ArtFile.h"
#include "tools/bake/stages/StageSource.h"
#include "tools/bake/tables/Table.h"
#include "tools/bake/tables/Texts.h"

namespace bake {

// Everything in a content folder, read and checked as far as baking needs. Sources with mistakes are left out.
class Content {
public:
    Content(std::string folder, Problems& problems);

    const std::vector<ArtFile>& art() const { return art_; }
    // The jobs refer to this object and to the cache.
    std::vector<Job> jobs(const Cache& cache, std::string_view mapKey, Problems& problems) const;
    // Tests what baking can do without but the game cannot: the rules for tables and stages.
    void check(Problems& problems) const;

private:
    struct Stage {
        StageName name;
        StageSource source;
    };

    void checkStages(Problems& problems) const;
    void checkParticleTextures(Problems& problems) const;
    void addSoundJobs(const Cache& cache, std::vector<Job>& jobs) const;

    std::string folder_;
    std::vector<ArtFile> art_;
    Texts texts_;
    std::vector<Table> tables_;
    std::vector<Stage> stages_;
};

}  // namespace bake
