/*
 * Runs the chosen benchmarks and prints each figure beside its goal. A figure counts as met when
 * it is at or below its goal, and the run succeeds only if none is missed.
 */
#include <fmt/format.h>

#include "tools/playtest/Command.h"
#include "tools/playtest/bench/Benchmark.h"

namespace playtest {
namespace {

Outcome runBenchmarks(const std::string& only) {
    int met = 0, missed = 0;
    for (const auto& [name, benchmark] : Benchmarks::all()) {
        if (!name.starts_with(only)) continue;
        for (const Figure& figure : benchmark.measure()) {
            const bool good = figure.measured <= figure.goal;
            ++(good ? met : missed);
            fmt::print("{:<6}{:<12}{:>9.2f} of {:<6} {}\n", good ? "ok" : "OVER", name, figure.measured, figure.goal,
                       figure.what);
        }
    }
    // A prefix that matches no benchmark fails too, so a misspelt name does not pass.
    return {met > 0 && missed == 0, fmt::format("{} goals met, {} missed", met, missed)};
}

Command::Action declare(CommandLine& line) {
    const auto& only = line.text("--only", "Run only the benchmarks whose names start so");
    return [&] { return runBenchmarks(only); };
}

const Commands kCommands{{"bench", "Measure speed against its goals; use the release build", declare}};

}  // namespace
}  // namespace playtest
