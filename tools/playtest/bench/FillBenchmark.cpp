// The renderer alone, on the offscreen driver: three layers that fill the screen, under 300 shrunken sprites.
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "tools/playtest/bench/Benchmark.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kLayerCount = 3;
constexpr int kSpriteCount = 300;
constexpr int kFrameCount = 200;

SpriteFrame haze(Size size) {
    // The size is captured by value, so the maker stays valid even when it is called after haze()
    // has returned.
    const auto makePixels = [size] {
        Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
        // Four bytes a pixel, all of them 128: half transparent, so that layers and sprites have
        // to be blended with what lies below.
        image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 128);
        return image;
    };
    return {std::make_shared<Texture>(size, makePixels), {{}, size}};
}

void place(Node& scene, const SpriteFrame& frame, Vec2 position, float scale) {
    auto& sprite = scene.add<Sprite>(frame);
    sprite.setPosition(position);
    sprite.setScale(scale);
}

std::vector<Figure> measure() {
    Session session;
    session.startEmpty();
    // 1560 by 880 at 0.82 is about 1279 by 722, the whole screen around its centre. Each layer has
    // a texture of its own, while the small sprites share one.
    for (int i = 0; i < kLayerCount; ++i) place(session.scene(), haze({1560, 880}), {640, 360}, 0.82f);
    const SpriteFrame block = haze({163, 163});
    for (int i = 0; i < kSpriteCount; ++i)
        place(session.scene(), block, {rng().real(0, 1280), rng().real(0, 720)}, 0.46f);

    Timings frames(Timings::Clock::Wall);
    // Building the list and rendering it are timed together, by a clock that also counts any
    // waiting for the driver.
    for (int i = 0; i < kFrameCount; ++i) frames.time([&] { session.render(session.drawList()); });
    return {{"ms a frame for 3 full layers and 300 sprites, median", frames.percentile(50), 16.7}};
}

const Benchmarks kBenchmarks{{"fill", measure}};

}  // namespace
}  // namespace playtest
