/*
 * Goes through numbered takes of all open stages together. In each round every open stage gets a
 * fresh take, those that resemble a designed neighbour drop out unplayed, and the rest must pass
 * the hurdles in turn. Survivors are saved with the moves that the bot's games call for, and their
 * stages are closed; the others wait for the next take.
 */
#include "tools/campaign/tuning/Audition.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/campaign/generator/Generator.h"
#include "tools/campaign/tuning/Tuner.h"

namespace campaign {
namespace {

constexpr int kMostTakes = 60;
// More than the most moves any hurdle accepts, so that the games show how many a win takes instead
// of being cut off at the limit.
constexpr int kMovesToSpare = 42;

// The series gives the first seed and the number of games, so the two hurdles play 501 to 505 and
// 511 to 530 and share no seed.
struct Hurdle {
    Trials::Series series;
    int fewestMoves;
    int mostMoves;
    // How many times the moves of a lucky game an unlucky one may take.
    double widestSpread;
};

// Most takes fall at the first, which is cheap.
constexpr Hurdle kHurdles[] = {{{501, 5}, 14, 36, 20}, {{511, 20}, 16, 33, 2.2}};

bool clears(const Hurdle& hurdle, const Results& results, Band band) {
    const int moves = results.movesToWin(band.aim);
    // At the second hurdle, if a fifth of the games are won within 12 moves, four fifths must be
    // won within 26.
    return moves >= hurdle.fewestMoves && moves <= hurdle.mostMoves &&
           results.movesToWin(80) <= hurdle.widestSpread * results.movesToWin(20);
}

// The plans keep generated stages apart, but know nothing of the hand-made ones.
bool echoesDesignedNeighbour(const Campaign& campaign, const Trial& trial) {
    return std::ranges::any_of(std::array{trial.number - 1, trial.number + 1}, [&](int other) {
        return campaign.isDesigned(other) &&
               (shareOutline(trial.stage, campaign.stage(other)) || shareTargets(trial.stage, campaign.stage(other)));
    });
}

std::vector<Trial> survivorsOf(const Hurdle& hurdle, const std::vector<Trial>& takes, const Campaign& campaign,
                               Trials& trials) {
    std::vector<Trial> unhurried;
    for (const Trial& take : takes) unhurried.push_back(surveyOf(take, kMovesToSpare));
    const std::vector<Results> results = trials.play(unhurried, hurdle.series);

    std::vector<Trial> survivors;
    for (std::size_t i = 0; i < takes.size(); ++i) {
        const Band band = bandOf(takes[i].number, campaign.isHard(takes[i].number));
        // The original take goes on, not its unhurried copy. With an aim of 65 percent and 20
        // attempts, the 13th quickest win sets its moves.
        if (clears(hurdle, results[i], band)) survivors.push_back(takes[i].withMoves(results[i].movesToWin(band.aim)));
    }
    return survivors;
}

}  // namespace

std::vector<int> auditionTakes(Campaign& campaign, const Kit& kit, const std::vector<int>& numbers, Trials& trials) {
    const std::map<int, StagePlan> plans = planCampaign();
    std::vector<int> open = numbers;
    // Drops stages without a plan and designed ones, so they are neither overwritten nor answered
    // as failures, and plans.at() below always finds its stage.
    std::erase_if(open, [&](int number) { return !plans.contains(number) || campaign.isDesigned(number); });
    for (int take = 1; take <= kMostTakes && !open.empty(); ++take) {
        std::vector<Trial> takes;
        for (const int number : open) takes.push_back({number, generateStage(kit, plans.at(number), take)});
        std::erase_if(takes, [&](const Trial& trial) { return echoesDesignedNeighbour(campaign, trial); });
        // Each hurdle sees only the survivors of the one before, and the moves set by the last one
        // stand.
        for (const Hurdle& hurdle : kHurdles) takes = survivorsOf(hurdle, takes, campaign, trials);
        for (const Trial& chosen : takes) {
            campaign.saveGenerated(chosen.number, chosen.stage);
            std::erase(open, chosen.number);
        }
        fmt::print("take {}: {} kept, {} to go\n", take, takes.size(), open.size());
    }
    return open;
}

}  // namespace campaign
