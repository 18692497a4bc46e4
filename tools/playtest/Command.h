// A subcommand of playtest. Add one in a file of its own under commands/:
//
//     const Commands kCommands{{"stages", "Let a bot play stages", [](CommandLine& line) { ... return action; }}};
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/playtest/Registry.h"

namespace CLI {
class App;
}

namespace playtest {

// Declares a subcommand's arguments. Names that start with "--" are options and the others positional; a positional
// argument is required. Each call returns the place where the value will be once the command line has been read.
class CommandLine {
public:
    explicit CommandLine(CLI::App& command) : command_(command) {}

    const std::string& text(const std::string& name, const std::string& help, std::string fallback = {});
    const int& number(const std::string& name, const std::string& help, int fallback = 0);
    const bool& flag(const std::string& name, const std::string& help);
    const std::vector<std::string>& list(const std::string& name, const std::string& help);

private:
    template <class T>
    T& option(const std::string& name, const std::string& help, T fallback);

    CLI::App& command_;
};

// How a subcommand ended. The summary is the last line that playtest prints.
struct Outcome {
    bool success = false;
    std::string summary;

    static Outcome tally(int passed, int failed);
};

struct Command {
    using Action = std::function<Outcome()>;

    std::string name;
    std::string help;
    // Declares the arguments and returns what to do with them.
    std::function<Action(CommandLine&)> declare;
};

using Commands = Registry<Command>;

}  // namespace playtest
