/*
 * Plays scenario files one after another and tallies how many passed. The command line is declared
 * first, and the returned action reads the parsed values when it runs, making one set of options
 * for all files. A Failure ends only the scenario that threw it, so the next file still plays.
 */
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/scenario/Scenario.h"

namespace playtest {
namespace {

bool passes(const std::string& path, const ScenarioOptions& options) {
    Scenario scenario(options);
    try {
        scenario.play(path);
        fmt::print("ok    {}\n", path);
        return true;
    } catch (const Failure& failure) {
        fmt::print("FAIL  {}\n", failure.what());
        return false;
    }
}

Command::Action declare(CommandLine& line) {
    const ScenarioOptions usual;
    const auto& files = line.list("FILE", "Scenarios, each played on a fresh device");
    const auto& language = line.text("--language", "The device's language", usual.language);
    const auto& size = line.text("--size", "The window's size, as WxH", "1280x720");
    const auto& seed = line.number("--seed", "The random seed", usual.seed);
    const auto& folder = line.text("--out", "The folder for screenshots", usual.screenshotFolder);
    const auto& allowMissing = line.flag("--allow-missing", "Do not fail on missing assets");
    const auto& verbose = line.flag("--verbose", "Print the game's log");

    // These captures refer to the values that line handed out, which must still exist when the
    // action runs after declare has returned.
    return [&] {
        engine::setLogVerbose(verbose);
        const ScenarioOptions options{language, parseWindowSize(size), seed, folder, allowMissing};
        int passed = 0;
        // A pass adds 1 and a failure 0.
        for (const std::string& file : files) passed += passes(file, options);
        return Outcome::tally(passed, static_cast<int>(files.size()) - passed);
    };
}

const Commands kCommands{{"run", "Play scenario files", declare}};

}  // namespace
}  // namespace playtest
