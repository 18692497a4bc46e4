/*
 * Runs one playtest command from the command line. Each registered command becomes a subcommand
 * and declares its options, which hands back references that parsing fills later; the action it
 * returns must therefore read them when it runs, not while declaring. The chosen action's outcome
 * is printed and becomes the exit code.
 */
#include <memory>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/playtest/Command.h"

namespace playtest {

// The value lives in the callback that fills it, and so for as long as the parser.
template <class T>
T& CommandLine::option(const std::string& name, const std::string& help, T fallback) {
    const auto value = std::make_shared<T>(std::move(fallback));
    const auto store = [value](const T& given) { *value = given; };
    // A name without "--" is positional and must be given, so its fallback is never used after a
    // successful parse.
    command_.add_option_function<T>(name, store, help)->required(!name.starts_with("--"));
    return *value;
}

const std::string& CommandLine::text(const std::string& name, const std::string& help, std::string fallback) {
    return option(name, help, std::move(fallback));
}

const int& CommandLine::number(const std::string& name, const std::string& help, int fallback) {
    return option(name, help, fallback);
}

const std::vector<std::string>& CommandLine::list(const std::string& name, const std::string& help) {
    return option(name, help, std::vector<std::string>());
}

const bool& CommandLine::flag(const std::string& name, const std::string& help) {
    const auto value = std::make_shared<bool>(false);
    command_.add_flag_callback(
        name, [value] { *value = true; }, help);
    return *value;
}

Outcome Outcome::tally(int passed, int failed) {
    // A run in which nothing passed is no success, even with 0 failures.
    return {passed > 0 && failed == 0, fmt::format("{} passed, {} failed", passed, failed)};
}

namespace {

Outcome attempt(const Command::Action& action) {
    try {
        return action();
    } catch (const std::exception& error) {
        return {false, fmt::format("failed: {}", error.what())};
    }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    using namespace playtest;
    // Buffers by line, so progress appears as it happens even when the output goes to a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    CLI::App app("Plays Shoalkin through its real input path, without a window.", "playtest");
    // Exactly one subcommand is demanded, which is why front() below has something to return.
    app.require_subcommand(1);
    std::map<std::string, Command::Action> actions;
    for (const auto& [name, command] : Commands::all()) {
        CommandLine line(*app.add_subcommand(name, command.help));
        actions[name] = command.declare(line);
    }
    // Returns from main on a parse error or a call for help.
    CLI11_PARSE(app, argc, argv);

    const Outcome outcome = attempt(actions.at(app.get_subcommands().front()->get_name()));
    fmt::print("{}\n", outcome.summary);
    return outcome.success ? EXIT_SUCCESS : EXIT_FAILURE;
}
