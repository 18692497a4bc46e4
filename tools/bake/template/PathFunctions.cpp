/*
 * Writes SVG path data for shapes given by numbers. The plain shapes fill in a formula, while
 * blob, curve and taper gather their coordinates into points and lay a spline of cubic Bezier
 * segments through them. taper then samples that spline and walks it once to build both edges of a
 * stroke of changing width. Points are complex numbers, so that lengths and directions come from
 * std::abs and std::arg.
 */
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"
#include "tools/bake/template/Functions.h"

namespace bake {
namespace {

using Point = std::complex<double>;
using Points = std::vector<Point>;

std::string format(Point point) {
    return formatNumber(point.real()) + " " + formatNumber(point.imag());
}

// Coordinates may come as one text, as lists or as single numbers.
std::vector<double> flatten(Arguments a) {
    // A list's text joins nested items with spaces, so the arguments 1 and "2 3" become 1 2 3
    // before they are parsed.
    return toNumbers(Value::list({a.begin(), a.end()}).text());
}

Points pointsOf(Arguments a) {
    const std::vector<double> numbers = flatten(a);
    if (numbers.size() < 4 || numbers.size() % 2 != 0) throw ValueError("a path needs two or more x y pairs");
    Points points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

struct Bezier {
    Point from, leave, arrive, to;

    Point at(double t) const {
        const double u = 1 - t;
        return u * u * u * from + 3 * u * u * t * leave + 3 * u * t * t * arrive + t * t * t * to;
    }
};

// A Catmull-Rom spline whose handles are in proportion to their own segment, so that uneven spacing makes no loops.
std::vector<Bezier> spline(const Points& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed path wraps round, so -1 is the last point. An open one repeats its end point, which
    // makes the handle there a third of the segment.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto handle = [](Point behind, Point here, Point ahead) {
        const double length = std::abs(ahead - here);
        // With points at 0, 90 and 120 on a line, the handle of the short segment is 120 * (30 /
        // 120) / 3 = 10, a third of its length.
        return (ahead - behind) * (length / (length + std::abs(here - behind)) / 3);
    };
    std::vector<Bezier> segments;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point from = point(i);
        const Point to = point(i + 1);
        // A repeated point would give a segment without length, and handle() could divide zero by
        // zero.
        if (from == to) continue;
        segments.push_back({from, from + handle(point(i - 1), from, to), to + handle(point(i + 2), to, from), to});
    }
    if (segments.empty()) throw ValueError("a path needs two different points");
    return segments;
}

template <bool Closed>
Value smoothPath(Arguments a, FunctionState&) {
    const Points points = pointsOf(a);
    std::string path = "M" + format(points[0]);
    for (const Bezier& segment : spline(points, Closed)) {
        path += fmt::format("C{} {} {}", format(segment.leave), format(segment.arrive), format(segment.to));
    }
    return Closed ? path + "Z" : path;
}

Points sampleCurve(const Points& points) {
    constexpr int kSteps = 14;
    Points samples{points[0]};
    for (const Bezier& segment : spline(points, false)) {
        for (int step = 1; step <= kSteps; ++step) samples.push_back(segment.at(double(step) / kSteps));
    }
    return samples;
}

double widthAt(const std::vector<double>& widths, double share) {
    const int last = static_cast<int>(widths.size()) - 1;
    const auto width = [&](int i) { return Point(widths[std::clamp(i, 0, last)]); };
    const int i = static_cast<int>(share * last);
    // A neighbour past either end is clamped, so the difference spans one step there and two
    // elsewhere, hence 3 and 6.
    const Bezier blend{width(i), width(i) + (width(i + 1) - width(i - 1)) / (i == 0 ? 3.0 : 6.0),
                       width(i + 1) - (width(i + 2) - width(i)) / (i + 1 == last ? 3.0 : 6.0), width(i + 1)};
    // The blend can dip below zero: widths 10 0 0 10 reach -1.25 between the two zeros.
    return std::max(0.0, blend.at(share * last - i).real());
}

Value taper(Arguments a, FunctionState&) {
    const Points spine = sampleCurve(pointsOf(a.first(1)));
    const std::vector<double> widths = flatten(a.subspan(1));
    if (widths.empty()) throw ValueError("taper() needs a width");
    // Lengths add up from the start, so that widths spread by distance and not by sample.
    std::vector<double> along{0};
    for (size_t i = 1; i < spine.size(); ++i) along.push_back(along.back() + std::abs(spine[i] - spine[i - 1]));

    // One edge runs from start to end in out. The other is built by prepending, so back runs from
    // end to start, and the two arcs join them into one closed outline.
    std::string out;
    std::string back;
    for (size_t i = 0; i < spine.size(); ++i) {
        const Point heading = spine[std::min(i + 1, spine.size() - 1)] - spine[i > 0 ? i - 1 : 0];
        const Point side =
            std::polar(widthAt(widths, along[i] / along.back()) / 2, std::arg(heading) + std::numbers::pi / 2);
        out += format(spine[i] + side) + " ";
        // Each end is capped by a half circle, which an arc too small for its chord grows into.
        back = format(spine[i] - side) + (i > 0 ? "L" : "") + back;
        if (i == 0) back += "A.01 .01 0 0 0 " + format(spine[0] + side);
    }
    return "M" + out + "A.01 .01 0 0 0 " + back + "Z";
}

Value ellipse(Arguments a, FunctionState&) {
    const Point centre(a[0].number(), a[1].number());
    const double across = a[2].number();
    // Two half arcs are needed because an arc that ends where it began draws nothing. circle()
    // passes three arguments, so its last one serves as both radii.
    return fmt::format("M{0}A{2} 0 1 1 {1}A{2} 0 1 1 {0}Z", format(centre - across), format(centre + across),
                       format({across, a.back().number()}));
}

Value rect(Arguments a, FunctionState&) {
    const double width = a[2].number();
    const double height = a[3].number();
    // Limiting the radius to half of the shorter side keeps the straight parts from turning
    // negative: a 10 by 4 box with radius 5 gets 2, leaving 6 and 0.
    const double radius = std::min({a.size() > 4 ? a[4].number() : 0, width / 2, height / 2});
    return fmt::format(
        "M{0}h{1}a{3} {3} 0 0 1 {3} {3}v{2}a{3} {3} 0 0 1 -{3} {3}h-{1}a{3} {3} 0 0 1 -{3} -{3}v-{2}"
        "a{3} {3} 0 0 1 {3} -{3}Z",
        format({a[0].number() + radius, a[1].number()}), formatNumber(width - 2 * radius),
        formatNumber(height - 2 * radius), formatNumber(radius));
}

// The first point is at the top. Roundness 1 curves each edge all the way to its middle.
Value star(Arguments a, FunctionState&) {
    const int corners = 2 * static_cast<int>(a[0].number());
    if (corners < 4) throw ValueError("a star needs two or more points");
    const double cut = a.size() > 3 ? a[3].number() / 2 : 0;
    const auto corner = [&](int i) {
        // Even corners lie on the first radius and odd ones on the second, around the origin.
        // Index -1 counts as odd, since its remainder is -1 and not 0.
        return a[i % 2 == 0 ? 1 : 2].number() * std::polar(1.0, std::numbers::pi * (2.0 * i / corners - 0.5));
    };
    std::string path;
    for (int i = 0; i < corners; ++i) {
        const Point tip = corner(i);
        path += fmt::format("{}{}Q{} {}", i == 0 ? 'M' : 'L', format(tip + (corner(i - 1) - tip) * cut), format(tip),
                            format(tip + (corner(i + 1) - tip) * cut));
    }
    return path + "Z";
}

constexpr Function kFunctions[] = {
    {"circle", 3, 3, ellipse},
    {"ellipse", 4, 4, ellipse},
    {"rect", 4, 5, rect},
    {"star", 3, 4, star},
    {"blob", 1, Function::kMany, smoothPath<true>},
    {"curve", 1, Function::kMany, smoothPath<false>},
    {"taper", 2, Function::kMany, taper},
};

}  // namespace

std::span<const Function> pathFunctions() {
    return kFunctions;
}

}  // namespace bake
