// A session that is played from text files, one step to a line. docs/testing.md describes the language.
#pragma once

#include <string>
#include <vector>

#include "tools/playtest/driver/Holdings.h"
#include "tools/playtest/driver/Session.h"
#include "tools/playtest/scenario/Step.h"

namespace playtest {

// How a scenario starts, unless it says otherwise.
struct ScenarioOptions {
    std::string language = "en";
    engine::Size windowSize{1280, 720};
    int seed = 1;
    std::string screenshotFolder = ".";
    bool allowMissingAssets = false;
};

class Scenario : public Session {
public:
    explicit Scenario(const ScenarioOptions& options);

    // Plays a whole scenario, then checks that no asset was missing. A Failure names the file and the line.
    void play(const std::string& path);
    // Fails, naming `subject`, if an asset has been missing and the options do not allow that.
    void requireAssets(const std::string& subject);
    // Plays the steps of a file, found from the folder of the one being played.
    void include(const std::string& path);
    // Performs what is left of a step as a line of its own.
    void perform(Step& step);
    void perform(std::string_view line);

    std::string screenshotPath(const std::string& name) const;

    // What the player held at each point that the scenario marked as whole, where a purchase, sale or reward had
    // either not begun or been completed.
    std::vector<Holdings> wholeHoldings;

private:
    ScenarioOptions options_;
    std::vector<std::string> openFiles_;
};

// Reads "1280x720".
engine::Size parseWindowSize(const std::string& text);

}  // namespace playtest
