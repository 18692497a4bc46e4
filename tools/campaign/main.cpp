/*
 * The command line of the campaign tools. Parsing fills an Options and settles on exactly one
 * subcommand; run() then loads the campaign, passes it to the generator, tuner, curve or board
 * sheets, and reports success as a bool that main() turns into the exit status. Exceptions from
 * any of these end up in main() as one printed line and a failure.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/campaign/generator/Syllabus.h"
#include "tools/campaign/reports/BoardSheet.h"
#include "tools/campaign/reports/Curve.h"
#include "tools/campaign/tuning/Audition.h"
#include "tools/campaign/tuning/Tuner.h"

namespace campaign {
namespace {

// The initial values are the defaults that hold when an option is not given.
struct Options {
    std::string content = "content";
    std::vector<std::string> ranges{fmt::format("1-{}", kStageCount)};
    std::string folder = "docs";
    int tuningSeeds = 80;
    int measuringSeeds = 40;
    int jobs = 0;

    // Keeps the order in which the ranges were given, and repeats a stage that is named twice.
    std::vector<int> numbers() const {
        std::vector<int> all;
        for (const std::string& range : ranges) {
            int first = 0;
            int last = 0;
            const int found = std::sscanf(range.c_str(), "%d-%d", &first, &last);
            if (found < 1) throw std::runtime_error(range + " is no range of stages");
            // "7" yields one number and stands for itself, while "41-60" yields two and gives
            // twenty stages. A range that runs backwards adds nothing.
            for (int number = first; number <= (found == 2 ? last : first); ++number) all.push_back(number);
        }
        return all;
    }
};

// Answers true for an empty list, so the result can serve directly as the success of a command.
bool noneOf(const std::vector<int>& stages, const char* trouble) {
    if (!stages.empty()) fmt::print("{}: {}\n", trouble, fmt::join(stages, " "));
    return stages.empty();
}

// The names compared here must match those in declareCommands(). Whatever is not one of the first
// three falls through to the board sheets.
bool run(const std::string& command, const Options& options) {
    Campaign campaign(options.content);
    Trials trials(options.jobs, campaign.firstStageWithGun());
    bool success = true;
    if (command == "generate") {
        const Kit kit = Kit::load(options.content + "/campaign");
        success = noneOf(auditionTakes(campaign, kit, options.numbers(), trials), "no take plays well");
    } else if (command == "tune") {
        success = noneOf(tuneStages(campaign, options.numbers(), options.tuningSeeds, trials), "outside their band");
    } else if (command == "measure") {
        const Curve curve(campaign, options.measuringSeeds, trials);
        bake::writeFile(options.folder + "/difficulty.csv", curve.csv());
        bake::writeFile(options.folder + "/difficulty.svg", curve.svg());
        fmt::print("{}\n", curve.summary());
    } else {
        saveBoardSheets(campaign, options.numbers(), options.folder);
    }
    // A broken game fails the command even if every stage found its take or its band.
    return success && trials.broken() == 0;
}

void declareCommands(CLI::App& app, Options& options) {
    app.require_subcommand(1);
    // Lets --content and --jobs be written after the subcommand as well as before it.
    app.fallthrough();
    app.add_option("--content", options.content, "The content folder")->capture_default_str();
    app.add_option("--jobs", options.jobs, "Attempts at a time; one for each core unless given");

    CLI::App* generate = app.add_subcommand("generate", "Make the stages that are not hand-made; tune them afterwards");
    CLI::App* tune = app.add_subcommand("tune", "Set moves and star scores from the greedy bot's games");
    CLI::App* measure = app.add_subcommand("measure", "Play every stage with two bots and plot the difficulty");
    CLI::App* boards = app.add_subcommand("boards", "Save contact sheets of the opening boards");
    // measure takes no stages, because the curve always plays the whole campaign.
    for (CLI::App* command : {generate, tune, boards}) {
        command->add_option("STAGES", options.ranges, "Stage numbers such as 7 or 41-60; all unless given");
    }
    tune->add_option("--seeds", options.tuningSeeds, "Attempts at each stage in a round")->check(CLI::PositiveNumber);
    measure->add_option("--seeds", options.measuringSeeds, "Attempts at each stage")->check(CLI::PositiveNumber);
    measure->add_option("--out", options.folder, "The folder for the table and the plot")->capture_default_str();
    // Shares its variable with measure, but must be given here, so the default folder applies to
    // measure alone.
    boards->add_option("--out", options.folder, "The folder for the pictures")->required();
}

}  // namespace
}  // namespace campaign

int main(int argc, char** argv) {
    // Line buffering shows the progress of long runs line by line even when the output goes to a
    // pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CLI::App app("Generates, tunes and measures Shoalkin's stages.", "campaign");
    campaign::Options options;
    campaign::declareCommands(app, options);
    // Returns from main() by itself after a request for help or a mistake in the arguments, before
    // any content is loaded.
    CLI11_PARSE(app, argc, argv);
    try {
        // front() is there because a subcommand is required.
        return campaign::run(app.get_subcommands().front()->get_name(), options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print("failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
