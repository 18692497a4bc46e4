/*
 * Lets a bot attempt stages with a run of seeds and reports wins, moves, scores and broken rules.
 * The stage words become trials once, before any play; each attempt then pairs a trial with a
 * seed, may run beside others, and yields one report. Reports form a flat list ordered by trial,
 * then seed, and the code that reads them relies on that order to know whose report it holds. One
 * mode plays the same number of seeds for each stage, the other plays rounds of one seed and drops
 * a stage once it is won or broken.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "tools/bake/stages/StageSource.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/bots/ParallelRuns.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

using End = StageReport::End;

struct Trial {
    // A stage number or the path of a source. It is printed in the command that repeats an
    // attempt, so readTrials must be able to read it back.
    std::string name;
    LoneStage stage;
};

// Every member is a reference, so a copy holds no values of its own, and what the members refer to
// must outlive it.
struct Options {
    const std::vector<std::string>& stages;
    const std::string& bot;
    const int& seeds;
    const int& firstSeed;
    const int& moves;
    const int& jobs;
    const std::string& shots;
    const bool& inGame;
};

Bot botNamed(const std::string& name) {
    if (name == "greedy") return Bot::Greedy;
    if (name == "random") return Bot::Random;
    if (name == "impatient") return Bot::Impatient;
    throw Failure("there is no bot called " + name);
}

Trial readSource(const std::string& path) {
    const auto text = bake::readFile(path);
    if (!text) throw Failure("cannot read " + path);
    const bake::StageSource source = bake::readStage({path, path, *text});
    // The stage's number is not set here, so a trial from a source can only be played through its
    // map.
    return {path, {.map = source.map, .preset = source.preset, .bubbleGun = true}};
}

std::vector<Trial> readTrials(const Options& options) {
    std::vector<Trial> trials;
    Session game;
    for (const std::string& word : options.stages) {
        int first = 0;
        int last = 0;
        // Play in the whole game is given just the stage's number, so a source's map or a changed
        // move count would have no effect there.
        if (options.inGame && (word.ends_with(".stage") || options.moves > 0))
            throw Failure("--in-game plays only baked stages as they are");
        if (word.ends_with(".stage")) {
            trials.push_back(readSource(word));
        } else if (const int numbers = std::sscanf(word.c_str(), "%d-%d", &first, &last); numbers >= 1) {
            // The count of numbers read tells the forms apart: "7" gives 1 and adds stage 7 alone,
            // "5-8" gives 2 and adds stages 5 to 8.
            for (int number = first; number <= (numbers == 2 ? last : first); ++number) {
                trials.push_back({std::to_string(number), shippedStage(game, number)});
            }
        } else {
            throw Failure(word + " is neither a range of stages nor a stage source");
        }
    }
    // Applies to shipped stages and sources alike; zero keeps each stage's own count.
    for (Trial& trial : trials) {
        if (options.moves > 0) trial.stage.map.header.Move_Count = options.moves;
    }
    return trials;
}

// The values that a quarter, half and three quarters of the wins stay within.
std::string quartilesOfWins(std::span<const StageReport> reports, int StageReport::*figure) {
    std::vector<int> values;
    for (const StageReport& report : reports) {
        if (report.end == End::Won) values.push_back(report.*figure);
    }
    // Also keeps the indexing below away from an empty list.
    if (values.empty()) return "-";
    std::ranges::sort(values);
    // The divisions round down and stay below the size. Wins in 10, 12, 15 and 20 moves use places
    // 1, 2 and 3 and give 12/15/20; a single win gives its value three times.
    return fmt::format("{}/{}/{}", values[values.size() / 4], values[values.size() / 2], values[values.size() * 3 / 4]);
}

// Prints the problem and a command that plays just this attempt again, so an option that changes
// how an attempt plays out has to be repeated here.
void printBreach(const Trial& trial, int seed, const StageReport& report, const Options& options) {
    fmt::print("FAIL  {}\n      playtest stages {} --bot {} --first-seed {} --seeds 1{}{}\n", report.problem,
               trial.name, options.bot, seed, options.moves > 0 ? fmt::format(" --moves {}", options.moves) : "",
               options.inGame ? " --in-game" : "");
}

// Answers how many attempts broke a rule.
int printTrial(const Trial& trial, std::span<const StageReport> reports, const Options& options) {
    fmt::print("stage {:<4} won {:>3}/{:<3} moves {:>8} of {:<3} score {}\n", trial.name,
               std::ranges::count(reports, End::Won, &StageReport::end), reports.size(),
               quartilesOfWins(reports, &StageReport::movesUsed), trial.stage.map.header.Move_Count,
               quartilesOfWins(reports, &StageReport::score));
    int broken = 0;
    // Reports do not need to carry their seed, since they come in seed order from the first one.
    for (int seed = options.firstSeed; const StageReport& report : reports) {
        if (report.end == End::Broken) {
            ++broken;
            printBreach(trial, seed, report, options);
        }
        ++seed;
    }
    return broken;
}

// The reports of the first trial, seed by seed, then those of the next.
std::vector<StageReport> play(const std::vector<Trial>& trials, int firstSeed, int seeds, const Options& options) {
    const Bot bot = botNamed(options.bot);
    // May run for several attempts at once, so it only reads the trials and options they share.
    const auto attempt = [&](Session& game, int index) {
        // All seeds of one trial come before the next trial: with 4 seeds from seed 1, index 6 is
        // trial 1 with seed 3.
        const Trial& trial = trials[index / seeds];
        const int seed = firstSeed + index % seeds;
        const StageReport report = options.inGame ? playStageInGame(game, trial.stage.number, bot, seed)
                                                  : playStage(game, trial.stage, bot, seed);
        if (!options.shots.empty() && report.end != End::Won) {
            game.screenshot(
                fmt::format("{}/{}-{}.png", options.shots, std::filesystem::path(trial.name).stem().string(), seed));
        }
        return report;
    };
    return runInParallel<StageReport>(static_cast<int>(trials.size()) * seeds, options.jobs, attempt);
}

Outcome playTrials(const Options& options) {
    const std::vector<Trial> trials = readTrials(options);
    // Zero or fewer seeds count as one, so that each trial has a report to print.
    const int seeds = std::max(options.seeds, 1);
    const std::vector<StageReport> reports = play(trials, options.firstSeed, seeds, options);

    int broken = 0;
    // With 4 seeds, trial 2 owns reports 8 to 11.
    for (std::size_t i = 0; i < trials.size(); ++i)
        broken += printTrial(trials[i], std::span(reports).subspan(i * seeds, seeds), options);
    // Only a broken rule fails here; an attempt that was merely lost counts as passed.
    return Outcome::tally(static_cast<int>(reports.size()) - broken, broken);
}

Outcome winEachTrial(const Options& options) {
    std::vector<Trial> open = readTrials(options);
    int won = 0;
    int broken = 0;
    for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds && !open.empty(); ++seed) {
        const std::vector<StageReport> reports = play(open, seed, 1, options);
        // The exchange empties open and keeps its old trials alive for the loop, which puts back
        // those neither won nor broken. Reports were made from that same list in the same order,
        // so one iterator can step beside it.
        for (auto report = reports.begin(); Trial & trial : std::exchange(open, {})) {
            if (report->end == End::Won) {
                ++won;
            } else if (report->end == End::Broken) {
                ++broken;
                printBreach(trial, seed, *report, options);
            } else {
                open.push_back(std::move(trial));
            }
            ++report;
        }
    }
    for (const Trial& trial : open) fmt::print("FAIL  stage {} was never won\n", trial.name);
    // Each trial counts once: of five stages, three won, one broken and one still open give 3
    // passed and 2 failed.
    return Outcome::tally(won, broken + static_cast<int>(open.size()));
}

Command::Action declare(CommandLine& line) {
    const Options options{
        line.list("STAGES", "Stage numbers such as 7 or 1-50, or the paths of stage sources"),
        line.text("--bot", "greedy, random or impatient", "greedy"),
        line.number("--seeds", "Attempts at each stage", 4),
        line.number("--first-seed", "The seed of the first attempt", 1),
        line.number("--moves", "Allow this many moves in place of the stage's own, to see how many it takes"),
        line.number("--jobs", "Attempts at a time; one for each core unless given"),
        line.text("--shots", "A folder for a picture of each attempt that is not won"),
        line.flag("--in-game",
                  "Play in the whole game, with its HUD and popups; slower, and for baked stages as they are"),
    };
    const bool& untilWon = line.flag("--until-won", "Stop at each stage's first win, and fail a stage that has none");
    return [options, &untilWon] { return untilWon ? winEachTrial(options) : playTrials(options); };
}

const Commands kCommands{
    {"stages", "Let a bot play stages, checking the board's invariants after every turn", declare}};

}  // namespace
}  // namespace playtest
