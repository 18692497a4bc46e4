/*
 * Turns a mono feed into a stereo wash, frame by frame. Each frame loses its bass, is smeared by
 * short delay stages in series, and enters a ring of longer lines whose damped outputs are mixed
 * back into all of them. The delays and filters remember earlier frames, so the input must be fed
 * in order.
 */
#include "tools/bake/sound/Reverb.h"

#include <algorithm>
#include <array>

namespace bake::sound {
namespace {

// Lengths in frames. They are primes, so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 8> kRingLengths = {887, 1069, 1279, 1493, 1723, 1987, 2251, 2579};
constexpr std::array<std::size_t, 4> kSmearLengths = {113, 163, 277, 389};
constexpr double kSmear = 0.62;
constexpr double kTreblePassed = 0.6;
constexpr double kBassTracking = 0.03;  // keeps what lies below about 200 Hz out of the room
constexpr double kWetGain = 0.35;

// A circular buffer in which `next_` marks the oldest sample, so that sample must be read before a
// push overwrites it.
class DelayLine {
public:
    explicit DelayLine(std::size_t frames) : frames_(frames) {}

    double oldest() const { return frames_[next_]; }
    void push(double sample) {
        frames_[next_] = sample;
        if (++next_ == frames_.size()) next_ = 0;
    }

private:
    std::vector<double> frames_;
    std::size_t next_ = 0;
};

class Room {
public:
    explicit Room(double seconds) {
        for (std::size_t length : kSmearLengths) smears_.emplace_back(length);
        for (std::size_t length : kRingLengths) {
            // The loss grows with the length, so long and short lines fade together: at 2 seconds,
            // a line lasting 0.02 seconds loses 0.6 dB a pass.
            ring_.push_back(
                {DelayLine(length), fromDecibels(-60.0 * static_cast<double>(length) / (seconds * kSampleRate))});
        }
    }

    // Takes one frame in and gives the left and right of one frame out.
    std::array<double, 2> step(double input) {
        bass_ += kBassTracking * (input - bass_);
        const double smeared = smear(input - bass_);

        double sum = 0;
        for (Wall& wall : ring_) {
            wall.echo += kTreblePassed * (wall.line.oldest() * wall.gain - wall.echo);
            sum += wall.echo;
        }
        std::array<double, 2> sides = {};
        for (std::size_t index = 0; index < ring_.size(); ++index) {
            Wall& wall = ring_[index];
            // Taking a quarter of the sum from each keeps the energy: a lone echo of 1 goes back
            // as 0.75 and seven times -0.25, whose squares add up to 1. The sum needs every wall's
            // echo, hence the two loops.
            wall.line.push(smeared + wall.echo - 2 * sum / kRingLengths.size());
            sides[index % 2] += (index % 4 < 2 ? kWetGain : -kWetGain) * wall.echo;
        }
        return sides;
    }

private:
    struct Wall {
        DelayLine line;
        double gain;
        double echo = 0;
    };

    double smear(double sample) {
        for (DelayLine& line : smears_) {
            // The same factor fed back and then forward makes an all-pass filter, which spreads a
            // sound in time but leaves its spectrum level.
            const double fed = sample + kSmear * line.oldest();
            sample = line.oldest() - kSmear * fed;
            line.push(fed);
        }
        return sample;
    }

    std::vector<DelayLine> smears_;
    std::vector<Wall> ring_;
    double bass_ = 0;
};

}  // namespace

void addReverb(Stereo& output, const Samples& input, double seconds) {
    const std::size_t frames = input.size() + toFrames(seconds);
    output.resize(std::max(output.size(), frames));
    Room room(seconds);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Silence after the input's end lets the ring go on sounding through the tail.
        const auto [left, right] = room.step(frame < input.size() ? input[frame] : 0);
        output.left[frame] += static_cast<float>(left);
        output.right[frame] += static_cast<float>(right);
    }
}

}  // namespace bake::sound
