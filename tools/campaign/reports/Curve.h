// The campaign's difficulty as it was measured: a table, and a plot of the win rates against their bands.
#pragma once

#include <string>
#include <vector>

#include "tools/campaign/Campaign.h"
#include "tools/campaign/tuning/Difficulty.h"
#include "tools/campaign/tuning/Trials.h"

namespace campaign {

class Curve {
public:
    // Plays every stage on the seeds that `playtest stages` uses; the random bot gets a quarter of them.
    Curve(const Campaign& campaign, int seeds, Trials& trials);

    std::string summary() const;
    std::string csv() const;
    std::string svg() const;

private:
    struct Point {
        int stage;
        int moves;
        bool hard;
        Band band;
        Results greedy;
        Results random;

        bool inBand() const { return band.holds(greedy.wins(), greedy.attempts()); }
    };

    double xOf(double stage) const;
    std::string drawBands() const;
    std::string drawAxes() const;
    std::string drawAverage(Results Point::*bot, const char* style) const;

    std::vector<Point> points_;
};

}  // namespace campaign
