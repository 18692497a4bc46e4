// Crashes the game at random moments of scenarios that buy, sell and collect, and checks that the store always opens
// again holding what it held at one of the points the scenario marked as whole: nothing paid for and not received,
// nothing received and not paid for.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/bots/ParallelRuns.h"
#include "tools/playtest/scenario/Scenario.h"

namespace playtest {
namespace {

constexpr double kReopenSeconds = 30;

// Filled in by a forked worker and read by the parent, so it must stay trivially copyable: the
// text is an array, not a string.
struct KillReport {
    bool sound = false;
    char problem[160] = {};
};

// Thrown from the frame loop, past the scenario's own handling, at the chosen moment.
struct Interrupted {};

// One undisturbed run of a scenario: how many frames it took, and the holdings at each point
// marked as whole.
struct Rehearsal {
    int frames = 0;
    std::vector<Holdings> whole;
};

Rehearsal rehearse(const std::string& path, const ScenarioOptions& options) {
    Scenario game(options);
    Rehearsal rehearsal;
    game.beforeEachFrame = [&] { ++rehearsal.frames; };
    game.play(path);
    rehearsal.whole = std::move(game.wholeHoldings);
    // Without a whole point, killAt would have nothing to compare with and would fail at each
    // moment.
    if (rehearsal.whole.empty()) throw Failure(path + " marks no point as whole");
    return rehearsal;
}

// Replays the scenario up to the given frame, kills the game, compares the store with the
// rehearsed whole points and then opens the game again. The options are those of the rehearsal, so
// that the frame numbers mean the same moments.
KillReport killAt(const std::string& path, const ScenarioOptions& options, const Rehearsal& rehearsal, int moment) {
    KillReport report;
    const auto fail = [&](const std::string& problem) {
        std::snprintf(report.problem, sizeof report.problem, "killed at frame %d: %s", moment, problem.c_str());
        return report;
    };
    Scenario game(options);
    int frame = 0;
    game.beforeEachFrame = [&] {
        // The hook runs before the frame, so moment 1 stops the scenario before its first frame is
        // played.
        if (++frame == moment) throw Interrupted{};
    };
    try {
        game.play(path);
    } catch (const Interrupted&) {
    }
    // The hook must go before the relaunch. If the scenario ended before the moment came, it would
    // go on counting there and could interrupt the reopening.
    game.beforeEachFrame = nullptr;
    if (!game.isLaunched()) return fail("the scenario was not running the game then");
    game.kill();

    // Read between the kill and the launch, before a new run can write to the store. A match with
    // any whole point will do, not just with the latest one before the kill.
    const Holdings kept = Holdings::of(game.store().values());
    if (std::ranges::find(rehearsal.whole, kept) == rehearsal.whole.end()) {
        return fail("the store kept a state between two whole ones; against the last whole one, " +
                    kept.differenceFrom(rehearsal.whole.back()));
    }
    game.launch();
    if (!game.waitUntil([&] { return game.isOnAScreen(); }, kReopenSeconds))
        return fail("the game did not reach the aquarium again");
    report.sound = true;
    return report;
}

Outcome killScenarios(const std::vector<std::string>& files, int moments, int seed, int jobs) {
    const ScenarioOptions options;
    std::vector<Rehearsal> rehearsals;
    for (const std::string& file : files) rehearsals.push_back(rehearse(file, options));

    // The moments fall on frames that the game is running in, spread over the scenarios by their lengths.
    std::mt19937 random(static_cast<unsigned>(seed));
    std::vector<std::pair<int, int>> chosen;  // (scenario, frame)
    int total = 0;
    for (const Rehearsal& rehearsal : rehearsals) total += rehearsal.frames;
    for (int i = 0; i < moments; ++i) {
        // With runs of 300 and 200 frames, a draw of 420 is past the first run and becomes frame
        // 120 of the second; a draw of 300 stays in the first.
        int frame = std::uniform_int_distribution(1, std::max(total, 1))(random);
        std::size_t scenario = 0;
        while (scenario + 1 < rehearsals.size() && frame > rehearsals[scenario].frames)
            frame -= rehearsals[scenario++].frames;
        chosen.emplace_back(static_cast<int>(scenario), frame);
    }

    // The worker's own session goes unused, since killAt builds a Scenario with the same options
    // as the rehearsal.
    const auto attempt = [&](Session&, int index) {
        const auto [scenario, frame] = chosen[static_cast<std::size_t>(index)];
        return killAt(files[static_cast<std::size_t>(scenario)], options,
                      rehearsals[static_cast<std::size_t>(scenario)], frame);
    };
    const std::vector<KillReport> reports = runInParallel<KillReport>(moments, jobs, attempt);
    int sound = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i].sound) {
            ++sound;
        } else {
            fmt::print("FAIL  {}: {}\n", files[static_cast<std::size_t>(chosen[i].first)], reports[i].problem);
        }
    }
    return Outcome::tally(sound, moments - sound);
}

Command::Action declare(CommandLine& line) {
    const auto& files = line.list("FILE", "Scenarios that mark the points between purchases as whole");
    const auto& moments = line.number("--moments", "How many crashes, spread over the scenarios", 100);
    const auto& seed = line.number("--seed", "Chooses the moments", 1);
    const auto& jobs = line.number("--jobs", "Crashes at a time; one for each core unless given");
    const auto& verbose = line.flag("--verbose", "Print the game's log");
    return [&] {
        engine::setLogVerbose(verbose);
        return killScenarios(files, moments, seed, jobs);
    };
}

const Commands kCommands{
    {"kills", "Crash the game at random moments of scenarios, and check that it keeps whole purchases", declare}};

}  // namespace
}  // namespace playtest
