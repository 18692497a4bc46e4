/*
 * Throws the pieces of something broken, each as a hidden sprite whose flight is settled when it
 * is created. throwPieces makes the sprites for both throwDebris overloads and asks a launch
 * function for the flight, which starts once the delay has passed. Both kinds of flight run
 * hopAndFall, driftBy, a fade and two turns side by side, and hopAndFall ends them by removing the
 * sprite. Make_fragment_Effect_NoGravity stands apart: its scraps scatter around one point and
 * have a removal of their own.
 */
#include "game/board/fx/Debris.h"

#include <cmath>

#include "engine/core/Log.h"

namespace shoalkin {
namespace {

// A piece's number, modulo 4, picks the corner that it leaves from and how it flies.
struct FallingCorner {
    Vec2 start;
    int leastHop;
    int mostHop;
    float lightDepth;
    float heavyDepth;
    int drift;  // the most, and to which side
};
constexpr FallingCorner kFallingCorners[] = {{{-10, -10}, 10, 30, 700, 500, -300},
                                             {{10, 10}, 5, 20, 750, 550, 150},
                                             {{-10, 10}, 10, 30, 700, 500, 300},
                                             {{10, -10}, 5, 20, 750, 550, -150}};

// `side` gives the signs of the start offset, and `driftReach` stretches only the upper end of the
// drift range.
struct ShapedCorner {
    Vec2 side;
    int leastHop;
    int mostHop;
    float depth;
    float driftReach;
};
constexpr ShapedCorner kShapedCorners[] = {
    {{1, -1}, 10, 15, 500, 2}, {{-1, 1}, 5, 10, 850, 1}, {{1, 1}, 10, 15, 800, 2}, {{-1, -1}, 5, 10, 850, 1}};

// `launch` places a piece and answers how it flies.
template <class Launch>
void throwPieces(Node& parent, const Debris& debris, Launch launch) {
    for (int round = 1; round <= debris.repeats; ++round) {
        for (int number = 1; number <= debris.pieces; ++number) {
            SpriteFrame frame = SpriteFrame::named(stringf(debris.format.c_str(), number));
            if (!frame) continue;
            Sprite& piece = addSprite(parent, std::move(frame), debris.at, block_z::kDebris);
            piece.setScale(debris.scale);
            piece.setVisible(false);
            // `launch` runs now and not after the delay, so the random draws and the start
            // position are settled while the piece is still hidden. Numbers begin at 1, so piece 1
            // takes corner 1 and piece 4 takes corner 0.
            piece.run(sequence(delay(debris.delay), show(), launch(piece, number % 4, round)));
        }
    }
    // Runs on the parent, so it is called once, even when no picture was found.
    if (debris.onStart) parent.run(after(debris.delay, debris.onStart));
}

Action launchShaped(Sprite& piece, int cornerIndex, const DebrisSpec& shape) {
    const ShapedCorner& corner = kShapedCorners[cornerIndex];
    const bool straightDown = cornerIndex == 0;
    if (shape.scale.low != shape.scale.high) piece.setScale(piece.scale() * shape.scale.draw());

    Vec2 offset{shape.startOffset.draw(), shape.startOffset.draw()};
    if (corner.side.y < 0) offset = {std::trunc(offset.x), std::trunc(offset.y)};
    piece.setPosition(piece.position() + Vec2{corner.side.x * offset.x, corner.side.y * offset.y});

    // Corner 0 ignores this side for its drift, but the slow turn follows it for every corner.
    const float side = cosmeticRng().between(0, 1) == 1 ? 1.f : -1.f;
    const float hop = std::trunc(wholeBetween(corner.leastHop, corner.mostHop) * shape.hopFactor);
    const float fallSeconds = (straightDown ? 0.5f : shape.fallTime.draw()) * shape.hopTimeFactor;
    // With a drift range of 15 to 60, a reach of 2 and a factor of 1, the draw is from 15 to 120
    // and the result from 30 to 240.
    const float drift = Range{shape.drift.low, shape.drift.high * corner.driftReach}.draw() * shape.driftFactor * 2;
    // Squared below, so a draw of 1.2 gives a turn of 1.44 s.
    const float turnRoot = shape.turnTime.draw();
    // The fade shows only if it begins before the fall removes the piece: a wait of 0.1 s at a
    // factor of 3 starts it at 0.3 s, but 0.8 s at a factor of 8 would mean 6.4 s.
    return spawn(driftBy(shape.driftTime.draw() * shape.driftTimeFactor, straightDown ? drift : drift * side),
                 hopAndFall(hop, shape.hopTime.draw() * shape.hopTimeFactor, corner.depth, fallSeconds),
                 sequence(delay(shape.fadeWait.draw() * shape.fadeFactor), fadeOut(0.1f)),
                 rotateBy(shape.spinTimeFactor * 0.6f, wholeBetween(560, 720)),
                 rotateBy(turnRoot * turnRoot, side * wholeBetween(200, 400)));
}

}  // namespace

float wholeBetween(int low, int high) {
    return static_cast<float>(cosmeticRng().between(low, high));
}

// The second move covers `hop - depth`, so a hop of 20 with a depth of 700 ends 660 below the
// start.
Action hopAndFall(float hop, float hopSeconds, float depth, float fallSeconds) {
    return sequence(eased(ease::rateIn(0.5f), moveBy(hopSeconds, {0.f, hop})),
                    eased(ease::rateOut(0.4f), moveBy(fallSeconds, {0.f, hop - depth})), removeSelf());
}

// Moves x alone while hopAndFall moves y alone, so the two can run on one piece at once.
Action driftBy(float seconds, float distance) {
    return eased(ease::rateIn(0.9f), moveBy(seconds, {distance, 0.f}));
}

void throwDebris(Node& parent, const Debris& debris, DebrisWeight weight, float spread) {
    const bool heavy = weight == DebrisWeight::Heavy;
    // Capturing by reference is enough, because throwPieces makes its calls before it returns.
    throwPieces(parent, debris, [&](Sprite& piece, int cornerIndex, int round) {
        const FallingCorner& corner = kFallingCorners[cornerIndex];
        piece.setPosition(debris.at + corner.start);
        if (!heavy) piece.setGlobalZ(10.f);
        // The round is a factor: a hop of 30 in round 1 would be 60 in round 2.
        const float hop = wholeBetween(corner.leastHop, corner.mostHop) * static_cast<float>(round) * spread;
        const float drift = std::copysign(wholeBetween(0, std::abs(corner.drift)), static_cast<float>(corner.drift));
        // Hop and fall take 0.55 s. The fade is done at 0.5 s, just before the removal, which cuts
        // the 1.8 s drift and turn short.
        return spawn(hopAndFall(hop, 0.05f, heavy ? corner.heavyDepth : corner.lightDepth, 0.5f),
                     driftBy(1.8f, heavy ? 2 * drift * spread : drift), sequence(delay(0.4f), fadeOut(0.1f)),
                     rotateBy(0.6f, wholeBetween(heavy ? 560 : 360, 720)), rotateBy(1.8f, wholeBetween(-400, 400)));
    });
}

void throwDebris(Node& parent, const Debris& debris, const DebrisSpec& shape) {
    throwPieces(parent, debris,
                [&](Sprite& piece, int cornerIndex, int) { return launchShaped(piece, cornerIndex, shape); });
}

void Make_fragment_Effect_NoGravity(Node& parent, std::string_view prefix, int images, int count, float wait, Vec2 at) {
    constexpr Range kScatter{-100.f, 100.f};
    for (int i = 0; i < count; ++i) {
        // Eight scraps from four pictures take 1, 2, 3, 4, 1, 2, 3, 4. `images` must not be 0 when
        // `count` is positive, since it is a divisor.
        SpriteFrame frame = SpriteFrame::named(std::string(prefix) + stringf("%02d.png", i % images + 1));
        if (!frame) continue;
        Sprite& scrap = addSprite(parent, std::move(frame), at, 102);
        scrap.setGlobalZ(20001.f);
        scrap.setScale(Range{0.5f, 1.f}.draw());
        scrap.setRotation(wholeBetween(0, 360));
        scrap.setOpacity(0);
        // A negative x scale mirrors the scrap, so some of them turn over while their height stays
        // the same.
        const Action flip = eased(ease::kSineOut, scaleTo(0.3f, Range{-0.5f, 1.f}.draw(), scrap.scale()));
        const Action scatter = eased(ease::kSineOut, moveTo(0.5f, at + Vec2{kScatter.draw(), kScatter.draw()}));
        // The parts end together 0.5 s after the wait, and the removal follows 0.05 s later.
        scrap.run(
            sequence(delay(wait),
                     spawn(fadeIn(0.1f), sequence(delay(0.4f), fadeOut(0.1f)), sequence(delay(0.2f), flip), scatter),
                     delay(0.05f), removeSelf()));
    }
}

}  // namespace shoalkin
