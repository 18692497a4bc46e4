/*
 * Plays scenario text by turning each line into a Step and handing it to the verb named by its
 * first word. Files go through include, which performs their lines in turn, and a verb may call
 * back into the scenario. openFiles_ is the stack of files being played: its top gives the folder
 * for relative paths, and its contents reveal a file that includes itself.
 */
#include "tools/playtest/scenario/Scenario.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/backends/WindowSize.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {

namespace fs = std::filesystem;

Scenario::Scenario(const ScenarioOptions& options) : options_(options) {
    setLanguage(options.language);
    setWindowSize(options.windowSize);
    setSeed(static_cast<std::uint64_t>(options.seed));
}

void Scenario::play(const std::string& path) {
    include(path);
    requireAssets(path);
}

void Scenario::requireAssets(const std::string& subject) {
    const std::vector<std::string> missing = missingAssets();
    if (missing.empty() || options_.allowMissingAssets) return;
    throw Failure(fmt::format("{}: missing assets: {}", subject, fmt::join(missing, ", ")));
}

void Scenario::include(const std::string& path) {
    const fs::path folder = openFiles_.empty() ? fs::path() : fs::path(openFiles_.back()).parent_path();
    // From "a/b.txt", the path "../c.txt" becomes "c.txt". Normalising gives a file one spelling,
    // which the check for inclusion in itself relies on.
    const std::string name = (folder / path).lexically_normal();
    std::ifstream file(name);
    if (!file || !fs::is_regular_file(name)) throw Failure("cannot read " + name);
    if (std::ranges::count(openFiles_, name) > 0) throw Failure(name + " includes itself");

    openFiles_.push_back(name);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            perform(line);
        } catch (const std::exception& error) {
            // Popped here too, so the stack stays right if a caller catches the Failure. Each
            // enclosing include adds its own file and line to the message.
            openFiles_.pop_back();
            throw Failure(fmt::format("{}:{}: {}\n    {}", name, number, line, error.what()));
        }
    }
    openFiles_.pop_back();
}

void Scenario::perform(std::string_view line) {
    Step step(line);
    // A blank line does nothing.
    if (!step.atEnd()) perform(step);
}

void Scenario::perform(Step& step) {
    const std::string name = step.word();
    const auto* verb = Verbs::find(name);
    if (!verb) throw Failure("there is no verb '" + name + "'");
    verb->perform(*this, step);
    // Words left over are an error, found only after the verb has acted.
    step.requireEnd();
}

std::string Scenario::screenshotPath(const std::string& name) const {
    return fs::path(options_.screenshotFolder) / (name.ends_with(".png") ? name : name + ".png");
}

engine::Size parseWindowSize(const std::string& text) {
    if (const auto size = engine::readWindowSize(text)) return *size;
    throw Failure("wanted a size such as 1280x720, found '" + text + "'");
}

}  // namespace playtest
