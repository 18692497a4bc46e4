/*
 * Turns an animation element into tracks of eased keys, each for one bone and one channel. read()
 * hands each child to addTracks(), which picks swayTrack() or keyedTrack() and runs it for each
 * listed bone and each channel that the element sets. A bone's place in the list multiplies the
 * lag. The helpers throw a plain ValueError, which read() reports through the child element.
 */
#include "tools/bake/skeleton/AnimationSource.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

using Keys = std::vector<AnimationSource::Key>;

constexpr std::string_view kChannels[] = {"x", "y", "rotate", "sx", "sy", "scale", "alpha"};
constexpr std::string_view kEases[] = {"smooth", "linear", "in", "out", "back", "bounce", "elastic", "step"};
// Bounds the loop in swayTrack(), which makes two keys a cycle, to about 2000 keys a track.
constexpr double kMostCycles = 1000;

Keys parseKeys(const std::string& text) {
    Keys keys;
    for (const std::string& word : splitWords(text)) {
        std::vector<std::string> fields = split(word, ':');
        if (fields.size() == 2) fields.emplace_back("smooth");
        if (fields.size() != 3) throw ValueError(fmt::format("'{}' is not time:value or time:value:ease", word));
        if (std::ranges::count(kEases, fields[2]) == 0)
            throw ValueError(fmt::format("there is no ease '{}'", fields[2]));
        const double time = toNumber(fields[0]);
        // Equal times pass; only a step back is refused. wrapped() relies on this order when it
        // checks just the first and last keys.
        if (!keys.empty() && time < keys.back().time) throw ValueError(fmt::format("'{}' is out of order", word));
        keys.push_back({time, toNumber(fields[1]), fields[2]});
    }
    if (keys.empty()) throw ValueError("there are no keys");
    return keys;
}

Keys delayed(Keys keys, double seconds) {
    for (AnimationSource::Key& key : keys) key.time += seconds;
    return keys;
}

// The keys as they show in a loop: this round's, after what is left over from the rounds before.
Keys wrapped(Keys keys, double delay, double length) {
    if (keys.front().time < 0 || keys.back().time > length) throw ValueError("wrapped keys must lie within the length");
    // Brings the delay to at least 0 and below the length. With a length of 2, a delay of 5
    // becomes 1 and one of -0.5 becomes 1.5.
    delay -= length * std::floor(delay / length);
    keys.front().ease = "step";
    Keys rounds;
    // Round -2 puts a key before time 0 whatever the delay. With a length of 2, a delay of 1 and
    // keys at 1.5 and 1.8, round -1 gives 0.5 and 0.8, so only round -2, at -1.5 and -1.2, covers
    // the start.
    for (const int round : {-2, -1, 0}) {
        const Keys shifted = delayed(keys, delay + round * length);
        rounds.insert(rounds.end(), shifted.begin(), shifted.end());
    }
    return rounds;
}

Keys keyedTrack(const Element& element, std::string_view channel, size_t place, double length) {
    const Keys keys = parseKeys(element.require(channel));
    const double delay = element.numberOr("delay", 0) + element.numberOr("lag", 0) * static_cast<double>(place);
    return element.numberOr("wrap", 0) != 0 ? wrapped(keys, delay, length) : delayed(keys, delay);
}

// Smooth keys on the crests and troughs make an exact sine. They reach past both ends of the animation.
Keys swayTrack(const Element& element, std::string_view channel, size_t place, double length) {
    const std::vector<double> amplitudes = element.numbers(channel);
    if (amplitudes.size() > 1 && place >= amplitudes.size())
        throw ValueError("give one amplitude, or one for each bone");
    const double amplitude = amplitudes[amplitudes.size() > 1 ? place : 0];
    const double cycles = element.numberOr("cycles", 1);
    if (cycles <= 0 || cycles > kMostCycles) throw ValueError("'cycles' is out of range");
    // Lag counts in cycles here, not in seconds as in keyedTrack(), because the sum is multiplied
    // by length / cycles below.
    const double phase = element.numberOr("phase", 0) - element.numberOr("lag", 0) * static_cast<double>(place);

    // Alpha only dips from 1: an amplitude of 0.4 runs between 0.6 on a crest and 1 in a trough.
    // The scales swing around 1, the other channels around 0.
    const auto valueAt = [&](double sine) {
        if (channel == "alpha") return 1 - amplitude * (1 + sine) / 2;
        return (channel.starts_with('s') ? 1 : 0) + amplitude * sine;
    };
    // Above -1 and at most 0, so the first key is never after the start. A phase of 0 gives crests
    // at -0.75 and 0.25 cycles, with a trough at -0.25 between them.
    const double firstCrest = 0.25 - phase - std::ceil(0.25 - phase);
    Keys keys;
    for (int half = 0; keys.empty() || keys.back().time < length; ++half) {
        keys.push_back({(firstCrest + half / 2.0) * length / cycles, valueAt(half % 2 == 0 ? 1 : -1), "smooth"});
    }
    return keys;
}

void addTracks(AnimationSource& animation, const Element& element, const Rig& rig) {
    if (element.name == "sway") {
        element.allowOnly({"bones", "x", "y", "rotate", "sx", "sy", "scale", "alpha", "lag", "cycles", "phase"});
    } else if (element.name == "keys") {
        element.allowOnly({"bones", "x", "y", "rotate", "sx", "sy", "scale", "alpha", "lag", "delay", "wrap"});
    } else {
        element.fail("an animation holds <keys> and <sway>");
    }
    const auto makeTrack = element.name == "sway" ? swayTrack : keyedTrack;
    const std::vector<std::string> bones = splitWords(element.require("bones"));
    for (size_t place = 0; place < bones.size(); ++place) {
        const int bone = rig.boneIndex(bones[place], element);
        for (const std::string_view channel : kChannels) {
            if (!element.find(channel)) continue;
            const Keys keys = makeTrack(element, channel, place, animation.length);
            // 'scale' does not get a track of its own: it becomes sx and sy with the same keys.
            animation.tracks.push_back({bone, std::string(channel == "scale" ? "sx" : channel), keys});
            if (channel == "scale") animation.tracks.push_back({bone, "sy", keys});
        }
    }
}

}  // namespace

AnimationSource AnimationSource::read(const Element& element, const Rig& rig) {
    element.allowOnly({"name", "length"});
    AnimationSource animation{element.require("name"), element.numbers("length", 1)[0]};
    if (animation.length <= 0) element.fail("an animation's length is above 0");
    for (const Element& child : element.children) {
        try {
            addTracks(animation, child, rig);
        } catch (const ValueError& error) {
            child.fail(error.what());
        }
    }
    return animation;
}

}  // namespace bake
