/*
 * Bakes short sound and music texts with three simple instruments and checks what comes out.
 * bakeText gives the encoded files, for comparing bytes and catching mistakes; record also sends
 * the first of them through a file and decodes it, for measuring pitch, length and loudness.
 * Expected times follow from the tempo, and expected pitches from the notes.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "tests/tools/bake/sound/Recording.h"
#include "tools/bake/sound/SoundBaker.h"

namespace bake::sound {
namespace {

const SourceText kInstruments{"band.instruments", R"(
instrument organ
  tone release=0.02
instrument gong
  tone decay=6
instrument hiss
  noise decay=0.2
)"};

std::vector<BakedSound> bakeText(const std::string& text) {
    return bakeSounds({"test.sound", text}, kInstruments);
}

Recording record(const std::string& text) {
    // The process number keeps test processes that run at the same time from writing to one file.
    const auto file = std::filesystem::temp_directory_path() / ("sound-test-" + std::to_string(getpid()) + ".ogg");
    // The stream is a temporary, so it is closed and its bytes are written by the end of this
    // statement, before the file is read.
    std::ofstream(file, std::ios::binary) << bakeText(text).at(0).bytes;
    Recording recording(file);
    // The recording already holds all the samples, so the file can go.
    std::filesystem::remove(file);
    return recording;
}

TEST(SoundBaker, ASoundHasTheSameBytesEveryTimeWhateverStandsBeforeIt) {
    // Noise and scatter make the sound depend on chance, which must not run on from the sound
    // before it.
    const std::string spray = "sound \"Sea Spray\"\n  0 hiss C6 repeat=5 step=0.05 scatter=7\n";
    const std::vector<BakedSound> alone = bakeText(spray);
    const std::vector<BakedSound> second = bakeText("sound Other\n  0 hiss C5 scatter=3\n" + spray);
    EXPECT_EQ(alone.at(0).assetPath, "sound/Sea Spray.ogg");
    EXPECT_TRUE(alone.at(0).bytes == second.at(1).bytes);
}

TEST(SoundBaker, ARunPlaysItsNotesInTuneAndInTime) {
    // The # in C#5 belongs to the note, while the one after the spaces starts a comment.
    const Recording run = record("sound Run room=0\n  0 organ A4 C#5 Bb5 1000Hz step=0.5 hold=0.45  # a comment\n");
    // Starts 0.02 into a note and listens for 0.4, so it stays within the hold of 0.45 and clear
    // of the next note.
    double time = 0.02;
    for (double hertz : {440.0, 554.4, 932.3, 1000.0}) {
        EXPECT_NEAR(run.hertz(time, time + 0.4), hertz, 3);
        time += 0.5;
    }
}

TEST(SoundBaker, SectionsInheritRowsThatRepeatAndFollowTheirOwnChords) {
    const Recording tune = record(R"(
music Tune tempo=240
  track lead organ
  chord low  A3 A4
  chord high E4 E5
  section first
    chords low | high
    lead   2 - - .
  section second like first
    chords high
  order first second
)");
    // At 240 beats a minute a bar of four lasts 1 second. The first section has two chords and so
    // two bars, the second has one: 3 seconds.
    EXPECT_EQ(tune.audio().size(), toFrames(3));
    // The lead plays the second note of the chord, A4 of low. Its cells last 0.25 seconds and two
    // dashes hold it until 0.75, so after the release of 0.02 the last cell is silent.
    EXPECT_NEAR(tune.hertz(0.2, 0.7), 440, 3);
    EXPECT_LT(tune.peak(0.85, 0.95), 0.002);
    // The single bar of the lead repeats under the chord high, whose second note is E5.
    EXPECT_NEAR(tune.hertz(1.2, 1.7), 659.3, 3);
    // The second section has no lead row of its own: it takes the one from first and plays it to
    // its own chord.
    EXPECT_NEAR(tune.hertz(2.2, 2.7), 659.3, 3);
}

TEST(SoundBaker, ANoteThatOutlastsTheLoopRingsOnAtItsStart) {
    const Recording tune =
        record("music Tune tempo=120\n track low gong\n chord c C3\n section s\n chords c\n low . . . A4\n order s\n");
    // The loop lasts 2 seconds and the gong starts at 1.5, so it is still ringing at the end. A
    // decay of 6 seconds for 60 decibels loses 1 in a tenth of a second, which is the step
    // expected across the join.
    EXPECT_NEAR(tune.decibels(0, 0.1), tune.decibels(1.9, 2) - 1, 0.5);
}

TEST(SoundBaker, MistakesNameTheirFileAndLine) {
    const std::string band = "music M\n track t organ\n chord c C3\n section s\n";
    const std::pair<std::string, std::string> cases[] = {
        {"\n  0 organ C4", "2: an indented line needs a heading above it"},
        {"noise N\n 0 organ C4", "1: expected 'instrument', 'sound' or 'music'"},
        {"sound Two Words\n 0 organ C4", "1: a name with spaces needs double quotes"},
        {"sound ../S\n 0 organ C4", "1: a name has no folder or extension"},
        {"sound S\n 0 organ C4\nsound S", "3: the sound 'S' is defined twice"},
        {"sound S\n 0 tuba C4", "2: unknown instrument 'tuba'"},
        {"sound S\n 0 organ H4", "2: 'H4' is not a note"},
        {"sound S\n 0 organ C4 gian=3", "2: unknown setting 'gian'"},
        {"sound S\n 0 organ C4 pan=2", "2: '2' is not a number from -1 to 1"},
        {"instrument drone\n tone", "2: a layer needs a decay or a release, or it never ends"},
        {band + " chords d\n t 1\n order s", "5: unknown chord 'd'"},
        {band + " chords c\n t 2\n order s", "6: '2' is not a number from 1 to 1"},
        {band + " chords c\n t 1 . . . . . .", "6: a bar of 7 cells does not fit the beat"},
        {band + " chords c | c | c\n t 1 | 1\n order s", "6: 2 bars do not fill a section of 3"},
        {band + " chords c\n t 1\n order z", "7: unknown section 'z'"},
    };
    for (const auto& mistake : cases) {
        // Eq compares the whole message, so the file, the line and the wording must all match.
        EXPECT_THAT([&] { bakeText(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::Eq("test.sound:" + mistake.second)));
    }
}

}  // namespace
}  // namespace bake::sound
