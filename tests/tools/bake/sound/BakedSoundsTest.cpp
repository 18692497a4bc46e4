/*
 * Measures the baked sound files themselves, decoded again through Recording. Files whose names
 * start with BGM are tunes and are checked for their length and the join of their loop; the rest
 * are effects, checked for a quiet start and end and for similar loudness.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/tools/bake/sound/Recording.h"

namespace bake::sound {
namespace {

const std::filesystem::path kFolder = BAKED_SOUNDS;
// An amplitude, where 1 is full scale: about -54 decibels.
constexpr double kSilence = 0.002;

double loudestMoment(const Recording& sound) {
    double loudest = -100;
    // The windows overlap, so a short burst is not split between two of them. One that runs past
    // the end counts the rest as silence.
    for (double time = 0; time < sound.seconds(); time += 0.02)
        loudest = std::max(loudest, sound.decibels(time, time + 0.15));
    return loudest;
}

// How far the sample at `frame` lies from the line through the two before it, counting round the loop.
double kinkAt(const Samples& loop, std::size_t frame) {
    const auto back = [&](std::size_t steps) { return loop[(frame + loop.size() - steps) % loop.size()]; };
    // 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2, 0.5 gives 0.2. At frame 0 the two samples before it
    // are the last of the loop; adding the size first keeps the unsigned index from going below
    // zero.
    return std::abs(back(0) - 2 * back(1) + back(2));
}

TEST(BakedSounds, EffectsAreMatchedInLoudnessAndNeitherClipNorClick) {
    int effects = 0;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(kFolder)) {
        if (file.stem().string().starts_with("BGM")) continue;
        SCOPED_TRACE(file);
        const Recording sound(file);
        EXPECT_LT(sound.peak(0, sound.seconds()), 0.65);
        EXPECT_LT(sound.peak(0, 0.0002), kSilence);
        EXPECT_LT(sound.peak(sound.seconds() - 0.002, sound.seconds()), kSilence);
        EXPECT_GT(sound.peak(0, 0.1), 2 * kSilence) << "starts late";
        EXPECT_NEAR(loudestMoment(sound), -23.5, 7);
        ++effects;
    }
    // Without this, a folder with no effects would pass.
    EXPECT_GT(effects, 0);
}

TEST(BakedSounds, TunesAreLongAndLoopWithoutAJumpOrAGap) {
    for (const char* name : {"BGM.ogg", "BGM_play.ogg", "BGM_result.ogg"}) {
        SCOPED_TRACE(name);
        const Recording tune(kFolder / name);
        const double end = tune.seconds();
        EXPECT_GE(end, 45);
        EXPECT_LT(tune.peak(0, end), 0.65);
        EXPECT_NEAR(tune.decibels(0, end), -28.5, 2);
        EXPECT_LT(kinkAt(tune.audio().left, 0), kSilence);
        EXPECT_LT(kinkAt(tune.audio().right, 0), kSilence);
        // A fade at either end would be heard as a gap at each round, even with no jump between
        // samples.
        EXPECT_NEAR(tune.decibels(0, 0.02), tune.decibels(end - 0.02, end), 6);
    }
}

}  // namespace
}  // namespace bake::sound
