// The engine alone: many sprites from one sheet, each moving, turning and fading.
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"
#include "tools/playtest/bench/Benchmark.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kSpriteCount = 2000;
constexpr int kFrameCount = 1200;
constexpr int kFramesInSheet = 8;
constexpr float kFrameSide = 32.f;

void addSprite(Node& scene, const std::shared_ptr<Texture>& sheet) {
    // Picks one of the eight frames in the sheet, so x is a multiple of 32 from 0 to 224.
    const Vec2 corner{kFrameSide * static_cast<float>(rng().between(0, kFramesInSheet - 1)), 0.f};
    auto& sprite = scene.add<Sprite>(SpriteFrame{sheet, {corner, {kFrameSide, kFrameSide}}});
    sprite.setPosition(rng().real(100, 1180), rng().real(100, 620));

    const float seconds = rng().real(0.5f, 2.f);
    const Vec2 reach{rng().real(-80, 80), rng().real(-80, 80)};
    // The way back undoes the way out, so a sprite does not wander off however long this runs.
    // Each has its own duration, which keeps the sprites out of step with one another.
    sprite.run(forever(sequence(eased(ease::kSineInOut, moveBy(seconds, reach)), moveBy(seconds, -reach))));
    sprite.run(forever(sequence(spawn(rotateBy(seconds, 180), fadeTo(seconds, 80)), fadeIn(seconds))));
}

std::vector<Figure> measure() {
    Session session;
    session.startEmpty();
    // Nothing here calls render(), so the sheet needs a size but no pixels.
    const auto sheet = std::make_shared<Texture>(Size{kFrameSide * kFramesInSheet, kFrameSide}, [] { return Image(); });
    for (int i = 0; i < kSpriteCount; ++i) addSprite(session.scene(), sheet);

    Timings frames(Timings::Clock::Processor);
    for (int i = 0; i < kFrameCount; ++i) {
        // A sample holds the step, with all the running actions, and the building of the draw
        // list.
        frames.time([&] {
            session.frames(1);
            session.drawList();
        });
    }
    // All sprites share one sheet and can go into a single batch, hence the goal of 1.
    return {{"draw calls for 2,000 sprites", static_cast<double>(session.drawList().batches().size()), 1},
            {"ms of CPU a frame before GL, median", frames.percentile(50), 1},
            {"ms of CPU a frame before GL, 99th percentile", frames.percentile(99), 1}};
}

const Benchmarks kBenchmarks{{"sprites", measure}};

}  // namespace
}  // namespace playtest
