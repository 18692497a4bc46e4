/*
 * Checks emitters in a running scene, then single particles advanced by hand, then the parser's
 * limits. The emitter tests step whole frames of a sixtieth of a second, so their expected counts
 * follow from rate, life and duration. The particle tests choose start and end values whose
 * midpoint is easy to work out.
 */
#include "engine/particles/ParticleFile.h"
#include "engine/particles/Particles.h"
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

using ParticlesTest = BareEngine;

TEST_F(ParticlesTest, AFiniteEmitterRemovesItselfWhenItsLastParticleDies) {
    const auto burst = make<Particles>(ParticleDefinition{.duration = 0.5f, .count = 100, .rate = 20.f, .life = {1.f}});
    burst->setAutoRemove(true);
    scene->addChild(burst);
    frames(40);
    EXPECT_FALSE(burst->isEmitting());
    // Half a second at 20 a second gives 10 particles. The last is born near 0.5 s and dies near
    // 1.5 s, about frame 90, so the emitter is still there at frame 80 and gone by 95.
    EXPECT_NEAR(burst->living().size(), 10, 1);
    frames(40);
    EXPECT_TRUE(burst->isInScene());
    frames(15);
    EXPECT_FALSE(burst->isInScene());
}

TEST_F(ParticlesTest, AnEndlessEmitterKeepsToItsCountUntilStoppedAndCanStartAgain) {
    Particles& fountain = scene->add<Particles>(ParticleDefinition{.count = 5, .rate = 1000.f, .life = {0.5f}});
    frames(200);
    // The rate offers about 16 particles a frame, so the count of 5 is what holds them back.
    EXPECT_EQ(fountain.living().size(), 5u);
    fountain.stop();
    // 35 frames are about 0.58 s, just longer than a life of 0.5 s.
    frames(35);
    EXPECT_TRUE(fountain.living().empty());
    fountain.restart();
    frames(1);
    EXPECT_EQ(fountain.living().size(), 5u);
}

TEST_F(ParticlesTest, AFastEmitterLeavesAnEvenTrail) {
    // Slightly over 240, so that each frame yields four particles and rounding cannot leave three.
    Particles& trail = scene->add<Particles>(ParticleDefinition{.count = 100, .rate = 241.f});
    frames(1);
    const std::size_t atRest = trail.living().size();
    trail.setPositionX(100.f);
    frames(1);
    ASSERT_EQ(trail.living().size(), atRest + 4);
    // Births are spread along the way moved since the last frame, at 25, 50, 75 and 100, and not
    // bunched at its end.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(trail.living()[atRest + i].birthplace().x, 25.f * static_cast<float>(i + 1));
}

TEST_F(ParticlesTest, EmittingLeavesTheGamesChanceAlone) {
    // A copy taken beforehand: if the emitter drew from the shared generator, the two would no
    // longer agree.
    Random untouched = rng();
    scene->add<Particles>(ParticleDefinition{.count = 50, .speed = {10.f, 5.f}});
    frames(30);
    EXPECT_EQ(rng().next(), untouched.next());
}

TEST(Particle, FliesFallsAndChangesFromItsStartToItsEnd) {
    Random random;
    Particle particle({.life = {2.f},
                       .angle = {0.f},
                       .speed = {100.f},
                       .gravity = {0.f, -100.f},
                       .size = {10.f},
                       .endSize = Varying{30.f},
                       .color = {200, 0, 0, 200},
                       .endColor = Color{0, 0, 100, 0},
                       .align = true},
                      {}, random);
    // Steps of 1/64 add up to exactly one second, half of the life. Speed 100 gives x 100, gravity
    // gives y -100 / 2 = -50, and size and colour stand halfway. The velocity is then (100, -100),
    // hence the 45 degrees.
    for (int frame = 0; frame < 64; ++frame) particle.advance(1.f / 64.f);
    EXPECT_LT(particle.position().distanceTo({100.f, -50.f}), 1.f);
    EXPECT_FLOAT_EQ(particle.size(), 20.f);
    EXPECT_NEAR(particle.rotation(), 45.f, 0.01f);
    EXPECT_EQ(particle.color(), (Color{100, 0, 50, 100}));
}

TEST(Particle, SpiralsInOnItsOrbit) {
    Random random;
    Particle particle({.life = {2.f}, .angle = {0.f}, .radius = {100.f}, .endRadius = Varying{}, .orbit = {90.f}}, {},
                      random);
    particle.advance(1.f);
    // Halfway through its life the radius has shrunk from 100 to 50, and the orbit has turned a
    // quarter.
    EXPECT_LT(particle.position().distanceTo({0.f, 50.f}), 0.01f);
}

TEST(ParticleFile, RejectsNumbersThatAreNoneOrOutOfRange) {
    const auto parseWithCount = [](const std::string& count) {
        return parseParticles("<plist><dict><key>texture</key><string>a.png</string><key>count</key><real>" + count +
                              "</real></dict></plist>");
    };
    EXPECT_EQ(parseWithCount("12").value().count, 12);
    // The whole text must be a number, so "12x" fails despite its valid start.
    for (const char* count : {"0", "999999", "nan", "12x", ""}) EXPECT_FALSE(parseWithCount(count)) << count;
}

}  // namespace
}  // namespace engine
