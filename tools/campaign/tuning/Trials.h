// Lets a bot play many stages many times over, and sums up how the attempts at each went.
#pragma once

#include <vector>

#include "tools/bake/stages/StageSource.h"
#include "tools/playtest/bots/StageRun.h"

namespace campaign {

struct Trial {
    int number = 0;
    bake::StageSource stage;

    // The same stage with another number of moves.
    Trial withMoves(int moves) const;
};

class Results {
public:
    explicit Results(std::vector<playtest::StageReport> reports) : reports_(std::move(reports)) {}

    int attempts() const { return static_cast<int>(reports_.size()); }
    int wins() const;
    int winPercent() const { return (wins() * 100 + attempts() / 2) / attempts(); }
    // The fewest moves within which that share of all attempts was won; kNever when too many were lost.
    int movesToWin(int percent) const;
    // The score that this share of the wins stayed below; 0 without a win.
    int scoreOfWins(int percent) const;

    static constexpr int kNever = 999;

private:
    std::vector<int> sortedWins(int playtest::StageReport::*figure) const;

    std::vector<playtest::StageReport> reports_;
};

class Trials {
public:
    struct Series {
        int firstSeed;
        int count;
        playtest::Ending ending = playtest::Ending::Skipped;
        playtest::Bot bot = playtest::Bot::Greedy;
    };

    // With 0 jobs there is one for each core.
    Trials(int jobs, int firstStageWithGun) : jobs_(jobs), firstStageWithGun_(firstStageWithGun) {}

    // An attempt that breaks a rule of the board counts as lost, and is printed with the command that repeats it.
    std::vector<Results> play(const std::vector<Trial>& trials, const Series& series);
    int broken() const { return broken_; }

private:
    void reportBreach(const Trial& trial, playtest::Bot bot, int seed, const char* problem);

    int jobs_;
    int firstStageWithGun_;
    int broken_ = 0;
};

}  // namespace campaign
