/*
 * Takes each chosen shot in a scenario of its own and counts those that came out. A shot sets up a
 * returning player, stages its screen, lets it settle and saves the picture; a Failure on the way
 * is printed and counted, and the next shot goes on.
 */
#include <fmt/format.h>

#include "tools/playtest/Command.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

// A picture with assets missing is still saved, to show what it lacks.
bool take(const Shot& shot, const ScenarioOptions& options) {
    Scenario game(options);
    try {
        makeReturningPlayer(game);
        // Set before the shot is staged, so that the staged screens come up in this language.
        game.store().setString("Language", options.language);
        shot.stage(game);
        game.wait(shot.settleSeconds);
        game.screenshot(game.screenshotPath(shot.name));
        game.requireAssets(game.screenshotPath(shot.name));
        fmt::print("ok    {}\n", game.screenshotPath(shot.name));
        return true;
    } catch (const Failure& failure) {
        fmt::print("FAIL  {}: {}\n", shot.name, failure.what());
        return false;
    }
}

Command::Action declare(CommandLine& line) {
    const ScenarioOptions usual;
    const auto& folder = line.text("DIR", "The folder for the screenshots");
    const auto& language = line.text("--language", "The game's language", usual.language);
    const auto& size = line.text("--size", "The window's size, as WxH", "1280x720");
    const auto& only = line.text("--only", "Take only the shots whose names hold this");
    const auto& allowMissing = line.flag("--allow-missing", "Do not fail on missing assets");

    // The seed is copied because `usual` ends with this function; the other options are
    // references, read when the command runs.
    return [&, seed = usual.seed] {
        const ScenarioOptions options{language, parseWindowSize(size), seed, folder, allowMissing};
        int taken = 0;
        int failed = 0;
        for (const auto& [name, shot] : Shots::all()) {
            if (name.find(only) != std::string::npos) ++(take(shot, options) ? taken : failed);
        }
        return Outcome::tally(taken, failed);
    };
}

const Commands kCommands{{"gallery", "Take a screenshot of every screen and every popup", declare}};

}  // namespace
}  // namespace playtest
