/*
 * Searches for the number of moves at which the greedy bot wins a stage about as often as its band
 * asks. survey() plays the stages with moves to spare and gives each a Fitting with a first guess;
 * playRound() then plays the guesses still open and lets each Fitting learn from its results.
 * After the last round save() stores the nearest number tried, with star scores taken from the
 * wins at that number. The rounds reuse the same seeds, so a number of moves is played only once
 * for a stage.
 */
#include "tools/campaign/tuning/Tuner.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace campaign {
namespace {

constexpr int kMovesToSpare = 10;
constexpr int kMostMoves = 45;
constexpr int kFewestMoves = 10;
// A beginner is far slower than the bot, so the first stages get this many moves more than the bot ever needs.
constexpr int kBeginnersMargin = 5;
constexpr Trials::Series kSurvey{1001, 30};
constexpr int kFirstRoundSeed = 2001;
constexpr int kMostRounds = 4;
constexpr int kCloseEnoughPercent = 5;
// Of the bot's wins, this many percent miss the second star and the third.
constexpr int kBelowTwoStars = 25;
constexpr int kBelowThreeStars = 65;
constexpr int kStarStep = 100;

// The search for one stage's number of moves.
class Fitting {
public:
    Fitting(Trial trial, Band band, const Results& survey) : trial_(std::move(trial)), band_(band) {
        const int margin = isForBeginners() ? kBeginnersMargin : 0;
        // The aim is a share of all attempts: if it is 60 and 18 of the 30 survey games were won
        // within 24 moves, the search starts at 24, or at 29 for beginners. Too many losses answer
        // kNever, which the clamp turns into 45.
        next_ = std::clamp(survey.movesToWin(band.aim) + margin, kFewestMoves, kMostMoves);
    }

    int number() const { return trial_.number; }
    // learn() leaves next_ alone when the result is close enough, and a clamp or a step back can
    // also land on a number already played. Each of these ends the search.
    bool isSettled() const { return played_.contains(next_); }
    Trial nextTrial() const { return trial_.withMoves(next_); }

    // One move changes the share of wins by about six percent.
    void learn(const Results& results) {
        played_.emplace(next_, results);
        const int miss = band_.aim - results.winPercent();
        if (std::abs(miss) <= kCloseEnoughPercent) return;
        // With an aim of 60 and 40 percent won, the miss is 20 and the step (20 + 2) / 7 = 3 moves
        // more.
        const int step = std::max((std::abs(miss) + 2) / 7, 1);
        next_ = std::clamp(next_ + (miss > 0 ? step : -step), kFewestMoves, kMostMoves);
    }

    // Needs at least one learn() before it. On a tie the order of the map gives the fewer moves.
    const std::pair<const int, Results>& best() const {
        return *std::ranges::min_element(
            played_, {}, [&](const auto& entry) { return std::abs(entry.second.winPercent() - band_.aim); });
    }

    bool succeeded() const { return band_.holds(best().second.wins(), best().second.attempts()); }

private:
    bool isForBeginners() const { return band_.most == 100; }

    Trial trial_;
    Band band_;
    int next_;
    std::map<int, Results> played_;
};

// Any win earns the first star, so that one only has to lie below them all.
std::array<int, 3> starsFrom(const Results& results) {
    const auto rounded = [](int score, int above) {
        // Rounds down to a hundred but stays a hundred above the star before: 1480 after 1400
        // becomes 1500. Without a win the stars are 100, 200 and 300.
        return std::max(score / kStarStep * kStarStep, above + kStarStep);
    };
    const int first = rounded(results.scoreOfWins(0) / 2, 0);
    const int second = rounded(results.scoreOfWins(kBelowTwoStars), first);
    return {first, second, rounded(results.scoreOfWins(kBelowThreeStars), second)};
}

std::vector<Fitting> survey(const Campaign& campaign, const std::vector<int>& numbers, Trials& trials) {
    std::vector<Trial> unhurried;
    for (const int number : numbers) {
        const bake::StageSource& stage = campaign.stage(number);
        unhurried.push_back(surveyOf({number, stage}, stage.map.header.Move_Count + kMovesToSpare));
    }
    const std::vector<Results> surveys = trials.play(unhurried, kSurvey);

    std::vector<Fitting> fittings;
    // Results are matched to stages by position, so they have to come in the order of the trials.
    // The fitting gets the stage as it is, coin target included.
    for (auto results = surveys.begin(); const int number : numbers) {
        fittings.emplace_back(Trial{number, campaign.stage(number)}, bandOf(number, campaign.isHard(number)),
                              *results++);
    }
    return fittings;
}

void playRound(std::vector<Fitting>& fittings, int seeds, Trials& trials) {
    std::vector<Fitting*> open;
    std::vector<Trial> round;
    for (Fitting& fitting : fittings) {
        if (fitting.isSettled()) continue;
        open.push_back(&fitting);
        round.push_back(fitting.nextTrial());
    }
    const std::vector<Results> results = trials.play(round, {kFirstRoundSeed, seeds, playtest::Ending::Watched});
    // These pointers lead into fittings, which must not grow during the round.
    for (std::size_t i = 0; i < open.size(); ++i) open[i]->learn(results[i]);
}

void save(const Fitting& fitting, Campaign& campaign) {
    const auto& [moves, results] = fitting.best();
    const Allowance allowance{moves, starsFrom(results)};
    campaign.saveAllowance(fitting.number(), allowance);
    fmt::print("stage {:<4} moves {:<3} won {:>3}%  stars {}\n", fitting.number(), moves, results.winPercent(),
               fmt::join(allowance.stars, " "));
}

}  // namespace

// A coin target keeps the stage going until the last move, and so would hide when the others were met.
Trial surveyOf(const Trial& trial, int moves) {
    Trial unhurried = trial.withMoves(moves);
    shoalkin::MapDataLight& header = unhurried.stage.map.header;
    if (const auto slot = header.firstSlotOf(shoalkin::eMISSION_TYPE_COIN)) {
        header.TargetType.erase(header.TargetType.begin() + *slot);
        header.TargetCount.erase(header.TargetCount.begin() + *slot);
    }
    return unhurried;
}

std::vector<int> tuneStages(Campaign& campaign, const std::vector<int>& numbers, int seeds, Trials& trials) {
    std::vector<int> outside;
    for (const bool hard : {true, false}) {
        std::vector<int> group = numbers;
        std::erase_if(group, [&](int number) { return campaign.isHard(number) != hard; });
        std::vector<Fitting> fittings = survey(campaign, group, trials);
        // In the first round every fitting is open, so best() has something to choose from by the
        // time save() asks.
        for (int round = 0; round < kMostRounds; ++round) playRound(fittings, hard ? seeds * 2 : seeds, trials);
        for (const Fitting& fitting : fittings) {
            // A stage outside its band still gets the best allowance found.
            save(fitting, campaign);
            if (!fitting.succeeded()) outside.push_back(fitting.number());
        }
    }
    return outside;
}

}  // namespace campaign
