// How often the greedy bot is meant to win each stage. Within every ten stages the aim falls toward the hard one and
// then recovers, and over the campaign it sinks a little.
#pragma once

namespace campaign {

// In percent of the attempts.
struct Band {
    int least;
    int aim;
    int most;

    bool holds(int wins, int attempts) const { return wins * 100 >= least * attempts && wins * 100 <= most * attempts; }
};

Band bandOf(int stage, bool hard);

}  // namespace campaign
