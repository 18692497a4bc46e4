/*
 * Plays every trial on the same series of seeds, spread over parallel sessions, and sorts the
 * reports back into one Results for each trial. Results then reads its figures from the won games.
 * A broken game is announced with a command that repeats it, and counted.
 */
#include "tools/campaign/tuning/Trials.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "tools/playtest/bots/ParallelRuns.h"
#include "tools/playtest/driver/Session.h"

namespace campaign {

using playtest::StageReport;

Trial Trial::withMoves(int moves) const {
    Trial changed = *this;
    changed.stage.map.header.Move_Count = moves;
    return changed;
}

int Results::wins() const {
    return static_cast<int>(std::ranges::count(reports_, StageReport::End::Won, &StageReport::end));
}

// Ascending, and without lost or broken games, so the list can be shorter than the number of
// attempts.
std::vector<int> Results::sortedWins(int StageReport::*figure) const {
    std::vector<int> values;
    for (const StageReport& report : reports_) {
        if (report.end == StageReport::End::Won) values.push_back(report.*figure);
    }
    std::ranges::sort(values);
    return values;
}

// The percentage is of all attempts, lost ones included. For 80 percent of 20 attempts it takes
// the 16th quickest win, and with fewer than 16 wins the answer is kNever. At least one win is
// always needed.
int Results::movesToWin(int percent) const {
    const std::vector<int> moves = sortedWins(&StageReport::movesUsed);
    const int needed = std::max((attempts() * percent + 50) / 100, 1);
    return needed <= std::ssize(moves) ? moves[needed - 1] : kNever;
}

// Here the percentage is of the wins alone: 0 is the lowest score and 100 the highest, and of ten
// wins 50 picks the fifth.
int Results::scoreOfWins(int percent) const {
    const std::vector<int> scores = sortedWins(&StageReport::score);
    return scores.empty() ? 0 : scores[(scores.size() - 1) * percent / 100];
}

std::vector<Results> Trials::play(const std::vector<Trial>& trials, const Series& series) {
    const auto attempt = [&](playtest::Session& game, int index) {
        // All games form one flat list: with 20 seeds, game 45 is trial 2 on the sixth seed. The
        // slices cut below rely on the same layout.
        const auto& [number, source] = trials[index / series.count];
        const playtest::LoneStage stage{source.map, source.preset, number, number >= firstStageWithGun_};
        return playStage(game, stage, series.bot, series.firstSeed + index % series.count, series.ending);
    };
    const auto reports =
        playtest::runInParallel<playtest::StageReport>(static_cast<int>(trials.size()) * series.count, jobs_, attempt);

    std::vector<Results> results;
    for (auto first = reports.begin(); const Trial& trial : trials) {
        const auto last = first + series.count;
        // Only the first broken game of a trial is reported. The broken ones stay among its
        // attempts and count as not won.
        const auto breach = std::ranges::find(first, last, StageReport::End::Broken, &StageReport::end);
        if (breach != last)
            reportBreach(trial, series.bot, series.firstSeed + static_cast<int>(breach - first), breach->problem);
        results.emplace_back(std::vector(first, last));
        first = last;
    }
    return results;
}

// The stage may be a take that is never saved, so a copy is kept for the command to play.
void Trials::reportBreach(const Trial& trial, playtest::Bot bot, int seed, const char* problem) {
    // The running number keeps the copies apart when several takes of one stage break.
    const auto copy =
        std::filesystem::temp_directory_path() / fmt::format("broken-{}-{}.stage", trial.number, ++broken_);
    bake::writeFile(copy, bake::writeStage(trial.stage));
    fmt::print("FAIL  stage {} {}\n      playtest stages {} --bot {} --first-seed {} --seeds 1\n", trial.number,
               problem, copy.string(), bot == playtest::Bot::Greedy ? "greedy" : "random", seed);
}

}  // namespace campaign
