/*
 * The command line of the baker. main reads the options, insists on at least one task and prints
 * the collected problems at the end; run loads the content, then checks it, draws contact sheets
 * and updates the asset folder, in that order and as far as asked. All steps report into one
 * Problems object, which also decides the exit code: 0 without problems, 1 with some, 2 when no
 * task was given.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "game/board/map/TovinXMLEncryptHelper.h"
#include "tools/bake/Content.h"
#include "tools/bake/cli/Review.h"
#include "tools/bake/jobs/AssetTree.h"

namespace {

using namespace bake;

struct Options {
    std::string content = "content";
    std::string output;
    std::string cache = Cache::defaultFolder();
    std::string mapKey{shoalkin::kDefaultMapKey};
    bool check = false;
    ReviewOptions review;
};

void describe(CLI::App& app, Options& options) {
    app.add_option("--content", options.content, "The sources")
        ->check(CLI::ExistingDirectory)
        ->force_callback()
        ->capture_default_str();
    app.add_option("--output", options.output, "Bring this asset folder up to date");
    app.add_option("--cache", options.cache, "Where slow results are kept")->capture_default_str();
    app.add_option("--map-key", options.mapKey,
                   "Encrypt the maps with this key; the game's MapFileKey setting must match")
        ->envname("SHOALKIN_MAP_KEY");
    app.add_flag("--check", options.check, "Test the rules for tables and stages");
    app.add_option("--contact-sheets", options.review.folder, "Draw the art into this folder, a sheet for each source");
    app.add_option("--only", options.review.only, "Show only art whose name or source holds one of these words");
    app.add_option("--zoom", options.review.zoom, "Enlarge the contact sheets")->check(CLI::Range(0.05, 16.0));
    app.add_flag("--grey", options.review.grey, "Drain the colour from the contact sheets");
}

// The renderer takes and frees a picture's worth of memory at every step. Handing it back to the system each time
// would cost more than the drawing.
void keepFreedMemory() {
#ifdef __GLIBC__
    // Blocks below 32 MiB now come from the heap instead of their own mappings. The heap keeps up
    // to 512 MiB free at its top and grows by 64 MiB more than was asked for.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

void run(const Options& options, Problems& problems) {
    const Cache cache(options.cache);
    const Content content(options.content, problems);
    const std::vector<Job> jobs = content.jobs(cache, options.mapKey, problems);
    // Comes before the update, so a broken rule also keeps the asset folder as it was.
    if (options.check) content.check(problems);
    if (!options.review.folder.empty()) {
        for (const std::string& path : writeContactSheets(content.art(), options.review, cache, problems)) {
            std::puts(path.c_str());
        }
    }
    // With sources left out, their assets would be taken for leftovers.
    if (options.output.empty() || !problems.lines().empty()) return;
    if (const size_t done = AssetTree(options.output).update(jobs, problems); done > 0) {
        std::printf("bake: %zu of %zu jobs were due\n", done, jobs.size());
        // The cache is trimmed only after a run that had work to do.
        cache.trim();
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the game's content into its assets.");
    Options options;
    describe(app, options);
    // Returns from main by itself on bad arguments and on --help.
    CLI11_PARSE(app, argc, argv);
    if (options.output.empty() && options.review.folder.empty() && !options.check) {
        std::fputs(app.help().c_str(), stderr);
        return 2;
    }

    // Set before the content is loaded, so that the pictures' memory is governed by it from the
    // start.
    keepFreedMemory();
    Problems problems;
    problems.attempt([&] { run(options, problems); });
    const std::vector<std::string> lines = problems.lines();
    for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
    return lines.empty() ? 0 : 1;
}
