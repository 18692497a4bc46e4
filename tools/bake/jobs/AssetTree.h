#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/jobs/Job.h"

namespace bake {

// The folder of baked assets. A file beside it, "<folder>.state", lists what each job key has written there; it
// holds no times and no outer paths, so both can be copied to another checkout.
class AssetTree {
public:
    explicit AssetTree(std::string folder);

    // Runs the jobs whose assets are not there yet, removes what no job makes any longer, and returns how many ran.
    size_t update(const std::vector<Job>& jobs, Problems& problems);

private:
    // The size of each file, by asset path.
    using Written = std::map<std::string, size_t>;
    using State = std::map<std::string, Written>;

    std::string statePath() const { return folder_ + ".state"; }
    State readState() const;
    void writeState(const State& state) const;
    bool isIntact(const Written& written) const;
    Written run(const Job& job) const;
    void removeLeftovers(const State& before, const State& after) const;

    std::string folder_;
};

}  // namespace bake
