/*
 * Measures every stage with both bots and presents the outcome as a sentence, a table and an SVG
 * plot. The constructor does all the playing and stores one Point for each stage; the other
 * methods only format those points and can be called in any order. The plot takes the last point
 * for the highest stage, so the points must stay in ascending order.
 */
#include "tools/campaign/reports/Curve.h"

#include <algorithm>

#include <fmt/format.h>

namespace campaign {
namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 470;
constexpr int kMargin = 55;
constexpr int kAveragedStages = 10;
constexpr int kStagesPerTick = 50;

// The class names tie the plot together: the dots, bands, grid and average lines below, and the
// entries of kKeys, all refer to them by string.
constexpr const char* kStyle = R"(<style>
text { font: 14px sans-serif; fill: #345; }
.band { fill: #e3f1f4; } .grid { stroke: #b8c8ce; stroke-width: 0.5; }
.greedy { fill: #1b7f9e; } .hard { fill: #d9483b; } .random { fill: #a9a9a9; }
.greedy-average { fill: none; stroke: #0d4b5e; stroke-width: 2; }
.random-average { fill: none; stroke: #666; stroke-width: 2; }
</style>
)";

// One entry of the legend: x is where its dot stands, in pixels, and style is a class from kStyle.
struct Key {
    int x;
    const char* style;
    const char* meaning;
};

constexpr Key kKeys[] = {{60, "greedy", "greedy bot"},
                         {180, "hard", "greedy bot, hard stage"},
                         {380, "random", "random bot"},
                         {510, "band", "the greedy bot's band; lines average ten stages"}};

// SVG counts y downwards, so the percentage is subtracted: 0 lies at 415, 50 at 235 and 100 at 55.
double yOf(double percent) {
    return kHeight - kMargin - (kHeight - 2 * kMargin) * percent / 100;
}

std::string dot(double x, double y, double radius, const char* style) {
    return fmt::format(R"(<circle class="{}" cx="{:.1f}" cy="{:.1f}" r="{}"/>)"
                       "\n",
                       style, x, y, radius);
}

std::string label(double x, double y, const char* anchor, const std::string& text) {
    return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}">{}</text>)"
                       "\n",
                       x, y, anchor, text);
}

}  // namespace

Curve::Curve(const Campaign& campaign, int seeds, Trials& trials) {
    std::vector<Trial> all;
    for (const auto& [number, stage] : campaign.stages()) all.push_back({number, stage});
    // Results come back in the order of the trials, which lets the loop below match them to their
    // stages by index.
    const std::vector<Results> greedy = trials.play(all, {1, seeds, playtest::Ending::Watched});
    // Rounded up, so that 40 seeds give the random bot 10 and even a single seed leaves it one
    // game.
    const std::vector<Results> random =
        trials.play(all, {.firstSeed = 1, .count = (seeds + 3) / 4, .bot = playtest::Bot::Random});
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int number = all[i].number;
        const bool hard = campaign.isHard(number);
        points_.push_back(
            {number, all[i].stage.map.header.Move_Count, hard, bandOf(number, hard), greedy[i], random[i]});
    }
}

std::string Curve::summary() const {
    // Takes the bot as a pointer to a member, so one body serves both. Each stage weighs the same.
    const auto average = [&](Results Point::*bot) {
        double sum = 0;
        for (const Point& point : points_) sum += 100.0 * (point.*bot).wins() / (point.*bot).attempts();
        return sum / static_cast<double>(points_.size());
    };
    std::vector<int> outside;
    for (const Point& point : points_) {
        // Judged by exact counts and not by a rounded percentage: with 80 attempts, a band from 45
        // percent needs 36 wins.
        if (!point.inBand()) outside.push_back(point.stage);
    }
    return fmt::format(
        "{} of {} stages lie in their band (outside: {}); the greedy bot wins {:.1f}%, the random {:.1f}%",
        points_.size() - outside.size(), points_.size(), fmt::join(outside, " "), average(&Point::greedy),
        average(&Point::random));
}

std::string Curve::csv() const {
    std::string text = "stage,hard,moves,greedy_percent,random_percent\n";
    for (const Point& point : points_) {
        // The :d prints the flag as 0 or 1 instead of a word.
        text += fmt::format("{},{:d},{},{},{}\n", point.stage, point.hard, point.moves, point.greedy.winPercent(),
                            point.random.winPercent());
    }
    return text;
}

std::string Curve::svg() const {
    std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                   "\n",
                                   kWidth, kHeight);
    // Later shapes cover earlier ones, so the background and the bands come first and the dots,
    // averages and legend follow.
    text += kStyle +
            std::string(R"(<rect width="100%" height="100%" fill="white"/>)"
                        "\n") +
            drawBands() + drawAxes();
    for (const Point& point : points_) {
        // The random bot's dot goes first, so the greedy bot's larger one stays on top where they
        // meet.
        text += dot(xOf(point.stage), yOf(point.random.winPercent()), 1.6, "random");
        text += dot(xOf(point.stage), yOf(point.greedy.winPercent()), 2.4, point.hard ? "hard" : "greedy");
    }
    text += drawAverage(&Point::random, "random-average") + drawAverage(&Point::greedy, "greedy-average");
    for (const Key& key : kKeys) text += dot(key.x, 25, 6, key.style) + label(key.x + 12, 30, "start", key.meaning);
    return text + "</svg>\n";
}

// The right margin is half the left one, which has to hold the percentages: stage 0 lies at 55 and
// the last stage at 1172.5. Fractions of a stage are allowed, for the edges of bands and the
// middle of averages. Needs at least one point.
double Curve::xOf(double stage) const {
    return kMargin + (kWidth - 1.5 * kMargin) * stage / points_.back().stage;
}

std::string Curve::drawBands() const {
    std::string outline;
    for (const Point& point : points_) {
        // Each band is a closed rectangle half a stage to either side, so those of neighbouring
        // stages touch. All of them share one path.
        outline += fmt::format("M{:.1f} {:.1f}H{:.1f}V{:.1f}H{:.1f}Z", xOf(point.stage - 0.5), yOf(point.band.most),
                               xOf(point.stage + 0.5), yOf(point.band.least), xOf(point.stage - 0.5));
    }
    return fmt::format(R"(<path class="band" d="{}"/>)"
                       "\n",
                       outline);
}

std::string Curve::drawAxes() const {
    std::string text = label(kWidth / 2.0, kHeight - 10, "middle", "stage");
    for (int percent = 0; percent <= 100; percent += 20) {
        text += fmt::format(R"(<path class="grid" d="M{} {}H{}"/>)"
                            "\n",
                            xOf(0), yOf(percent), xOf(points_.back().stage));
        text += label(kMargin - 6, yOf(percent) + 5, "end", fmt::format("{}%", percent));
    }
    for (int stage = 0; stage <= points_.back().stage; stage += kStagesPerTick) {
        // The first tick stands at 0 but is labelled 1, as there is no stage 0.
        text += label(xOf(stage), yOf(0) + 22, "middle", std::to_string(std::max(stage, 1)));
    }
    return text;
}

std::string Curve::drawAverage(Results Point::*bot, const char* style) const {
    std::string corners;
    // Only full groups of ten count, so 400 stages give 40 corners and a shorter remainder at the
    // end is not drawn.
    for (std::size_t first = 0; first + kAveragedStages <= points_.size(); first += kAveragedStages) {
        double sum = 0;
        for (int i = 0; i < kAveragedStages; ++i) sum += (points_[first + i].*bot).winPercent();
        // The corner stands in the middle of its group: for stages 1 to 10 at 5.5. This takes the
        // stages of a group to be consecutive.
        corners += fmt::format("{:.1f},{:.1f} ", xOf(points_[first].stage + (kAveragedStages - 1) / 2.0),
                               yOf(sum / kAveragedStages));
    }
    return fmt::format(R"(<polyline class="{}" points="{}"/>)"
                       "\n",
                       style, corners);
}

}  // namespace campaign
