/*
 * Brings an asset folder up to date by running just the jobs whose files aren't already there. A
 * state file lists the key, size and path of what each job wrote, and update compares it with the
 * jobs at hand. A job with a known key is skipped, so a key has to change whenever the job's
 * output would. The state is written twice, before the first asset is touched and after the last
 * leftover is gone, so that a run cut short can be picked up by the next.
 */
#include "tools/bake/jobs/AssetTree.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "tools/bake/base/Disk.h"
#include "tools/bake/base/Parallel.h"
#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// The key under which files stay listed while no job vouches for them, so that they are removed in the end.
const std::string kUnclaimed = "-";

// split keeps empty pieces, so "/a", "a//b" and "a/" fail along with "../a". Both the paths that
// jobs give and those read from the state file pass through here, since the latter lead to
// deletions.
bool staysInside(const std::string& path) {
    return std::ranges::none_of(
        split(path, '/'), [](const std::string& piece) { return piece.empty() || piece == "." || piece == ".."; });
}

void prepare(const std::vector<const Job*>& jobs, Problems& problems) {
    std::set<std::string> seen;
    std::vector<const Preparation*> steps;
    for (const Job* job : jobs) {
        for (const Preparation& step : job->preparations) {
            // Jobs may share a preparation; the first with a given key stands for all of them.
            if (seen.insert(step.key).second) steps.push_back(&step);
        }
    }
    forEachInParallel(steps.size(), problems, [&](size_t i) { steps[i]->run(); });
}

}  // namespace

AssetTree::AssetTree(std::string folder) : folder_(withoutSuffix(folder, "/")) {}

size_t AssetTree::update(const std::vector<Job>& jobs, Problems& problems) {
    const State before = readState();
    State after;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        const auto known = before.find(job.key);
        if (known != before.end() && isIntact(known->second)) {
            after.insert(*known);
        } else {
            due.push_back(&job);
        }
    }

    // Should this run be cut short, the files it was replacing must not pass for their old jobs' work.
    State interim = after;
    for (const auto& [key, written] : before) {
        // The files of a job that is gone or due stay listed without an owner, so a later run can
        // still remove them.
        if (!after.contains(key)) interim[kUnclaimed].insert(written.begin(), written.end());
    }
    writeState(interim);

    prepare(due, problems);
    std::vector<Written> results(due.size());
    forEachInParallel(due.size(), problems, [&](size_t i) { results[i] = run(*due[i]); });
    // A job whose result is empty gets no line in the state file, so the next run finds it due
    // again.
    for (size_t i = 0; i < due.size(); ++i) after[due[i]->key] = std::move(results[i]);

    std::map<std::string, const Job*> makers;
    for (const Job& job : jobs) {
        for (const auto& [path, size] : Written(after[job.key])) {
            const auto [first, isNew] = makers.emplace(path, &job);
            if (isNew) continue;
            problems.add(job.place, fmt::format("{} is also made at {}", path, first->second->place.text()));
            // Either job may have written last, so neither counts as done.
            after[job.key][path] = after[first->second->key][path] = size_t(-1);
        }
    }
    // Must come before the final state is written: until then the interim state still lists the
    // leftovers, and an interruption here loses none of them.
    removeLeftovers(before, after);
    writeState(after);
    return due.size();
}

AssetTree::State AssetTree::readState() const {
    State state;
    // Without a state file every job is due. A line that doesn't have exactly three fields is
    // dropped, so neither keys nor paths may contain a tab.
    for (const std::string& line : splitLines(readFile(statePath()).value_or(""))) {
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() != 3 || !staysInside(fields[2])) continue;
        state[fields[0]][fields[2]] = static_cast<size_t>(parseInteger(fields[1]).value_or(-1));
    }
    return state;
}

void AssetTree::writeState(const State& state) const {
    std::string text;
    for (const auto& [key, written] : state) {
        for (const auto& [path, size] : written) text += fmt::format("{}\t{}\t{}\n", key, size, path);
    }
    writeFile(statePath(), text);
}

bool AssetTree::isIntact(const Written& written) const {
    return std::ranges::all_of(written, [&](const auto& file) {
        std::error_code missing;
        // Compares sizes only, not contents. On failure file_size returns the largest value, which
        // could equal the mark for a contested path, so the error has to be tested as well.
        return fs::file_size(folder_ + "/" + file.first, missing) == file.second && !missing;
    });
}

AssetTree::Written AssetTree::run(const Job& job) const {
    Written written;
    try {
        for (const Asset& asset : job.make()) {
            if (!staysInside(asset.path)) throw ValueError(fmt::format("'{}' is no asset path", asset.path));
            writeFile(folder_ + "/" + asset.path, asset.bytes);
            written[asset.path] = asset.bytes.size();
        }
    } catch (const ValueError& error) {
        // Adds the job's place to an error that knows only the bad value.
        throw SourceError(job.place, error.what());
    }
    return written;
}

void AssetTree::removeLeftovers(const State& before, const State& after) const {
    Written wanted;
    // Gathered by path and not by key, so a file stays when another job, or the same one under a
    // new key, makes it now.
    for (const auto& [key, written] : after) wanted.insert(written.begin(), written.end());
    for (const auto& [key, written] : before) {
        for (const auto& [path, size] : written) {
            if (wanted.contains(path)) continue;
            // Removing a folder fails while it holds anything, which ends the climb.
            std::error_code ignored;
            // After "a/b/c.png" this tries "a/b" and then "a". The path is relative, so it runs
            // empty before the asset folder itself is reached.
            for (fs::path left = path; !left.empty() && fs::remove(folder_ / left, ignored);) left = left.parent_path();
        }
    }
}

}  // namespace bake
