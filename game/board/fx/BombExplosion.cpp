/*
 * Shows a bomb's explosion as a stack of sprites driven by the table kLayers. Each row gives a
 * picture, a starting beat, sizes, an opacity, a blend and the function that builds its motion.
 * Create_Eff_Boom turns every row into a sprite that waits for its beat, plays and removes itself.
 * All times are counted in beats, so changing kBeat alters the pace of the whole explosion and
 * keeps its layers in step.
 */
#include "game/board/fx/BombExplosion.h"

namespace shoalkin {
namespace {

// The explosion is timed in beats of this length.
constexpr float kBeat = 0.07f / 3;
// Lower than kOverBoardZ, so the layer that uses it lies behind the other fourteen.
constexpr int kBehindTheRestZ = 7999;

constexpr float beats(float count) {
    return count * kBeat;
}

Action flashOut(float size) {
    return sequence(scaleTo(beats(3), 0.82f), scaleTo(beats(5), size));
}

Action swell(float size) {
    return sequence(scaleTo(beats(6), size), delay(beats(4)));
}

Action fireball(float size) {
    return sequence(spawn(scaleTo(beats(8), size), fadeIn(beats(9))), fadeOut(beats(1)));
}

// The glow stops growing after 7 beats but goes on fading in until 12. The fade out waits for the
// longer of the two, which makes 15 beats in all.
Action fireGlow(float size) {
    return sequence(spawn(fadeIn(beats(12)), scaleTo(beats(7), size)), fadeOut(beats(2)), delay(beats(1)));
}

// Holds the layer at its starting size. The unused parameter is there so that the function fits
// the `play` pointer.
Action linger(float /*size*/) {
    return delay(beats(20));
}

Action disperse(float size) {
    return spawn(sequence(delay(beats(5)), fadeOut(beats(3))), scaleTo(beats(8), size));
}

// Takes 8 + 3 + 11 = 22 beats. slowRing grows for all of them, while quickRing reaches its size at
// 13 and then only fades.
Action riseAndFade() {
    return sequence(fadeIn(beats(8)), delay(beats(3)), fadeOut(beats(11)));
}

Action quickRing(float size) {
    return spawn(riseAndFade(), scaleTo(beats(13), size));
}

Action slowRing(float size) {
    return spawn(riseAndFade(), scaleTo(beats(22), size));
}

Action collapse(float size) {
    return scaleTo(beats(15), size);
}

// Growth and fade follow each other, 15 + 22.5 = 37.5 beats, while the turn runs from beat 4 to
// 27. Started at beat 15, this layer is the last to go, at beat 52.5 or about 1.2 s.
Action afterglow(float size) {
    return spawn(scaleTo(beats(15), size), sequence(delay(beats(15)), fadeOut(beats(22.5f))),
                 sequence(delay(beats(4)), rotateTo(beats(23), 40.f)));
}

Action embers(float size) {
    return spawn(scaleTo(beats(8), size), fadeOut(beats(14)), rotateTo(beats(15), 15.f));
}

struct ExplosionLayer {
    const char* picture;
    float startBeat;
    float startSize;  // both as shares of the explosion's size
    float endSize;
    int opacity;
    Blend blend;
    Action (*play)(float endSize);
    bool fromFile = false;
};

// Rows need not be sorted by starting beat, since every sprite waits out its own delay. The sizes
// are multiplied by the explosion's size when the sprite is made, and fromFile is written only
// where it is true.
constexpr ExplosionLayer kLayers[] = {
    {"eff_bomb_a_1.png", 0, 0.36f, 1.f, 255, kNormalBlend, flashOut},
    {"eff_bomb_a_2.png", 0, 0.36f, 1.f, 255, kScreenBlend, flashOut},
    {"eff_bomb_b_1.png", 4, 0.56f, 1.f, 255, kNormalBlend, swell},
    {"eff_bomb_b_2.png", 4, 0.56f, 1.f, 255, kScreenBlend, swell},
    {"eff_bomb_c_1.png", 7, 0.63f, 1.f, 0, kNormalBlend, fireball},
    {"eff_bomb_c_2.png", 7, 0.76f, 1.22f, 130, kScreenBlend, fireGlow},
    {"eff_bomb_c_3.png", 7, 1.22f, 1.22f, 191, kScreenBlend, linger},
    {"eff_bomb_d_1.png", 17, 1.f, 1.13f, 255, kNormalBlend, disperse},
    {"eff_bomb_d_2.png", 17, 1.f, 1.27f, 255, kScreenBlend, disperse},
    {"eff_bomb_d_3.png", 17, 1.f, 1.27f, 255, kScreenBlend, disperse},
    {"eff_bomb_e_1.png", 12, 0.65f, 1.f, 25, kNormalBlend, quickRing},
    {"eff_bomb_e_2.png", 12, 0.4f, 1.09f, 145, kScreenBlend, slowRing},
    {"eff_bomb_f_1.png", 15, 1.f, 0.f, 255, kNormalBlend, collapse},
    {"effect/eff_bomb_f_3.png", 15, 0.66f, 1.f, 255, kScreenBlend, afterglow, true},
    {"eff_bomb_g_4.png", 19.5f, 0.8f, 1.f, 255, kScreenBlend, embers},
};

}  // namespace

void Create_Eff_Boom(Node& board, Vec2 at, float scale) {
    // A scale of 1.5 gives 1.8, so the first layer starts at 0.36 * 1.8 = 0.648 and ends at 1.8.
    const float size = scale + 0.3f;
    for (const ExplosionLayer& layer : kLayers) {
        Sprite& sprite = layer.fromFile ? addSprite(board, SpriteFrame::fromFile(layer.picture), at, kBehindTheRestZ)
                                        : addSprite(board, layer.picture, at, kOverBoardZ);
        sprite.setScale(layer.startSize * size);
        sprite.setOpacity(layer.opacity);
        sprite.setBlend(layer.blend);
        // Layers of beat 0 are seen right away; the others stay hidden until the show() after
        // their delay.
        sprite.setVisible(layer.startBeat == 0.f);
        sprite.run(sequence(delay(beats(layer.startBeat)), show(), layer.play(layer.endSize * size), removeSelf()));
    }
    playSound("sound/EFF_spec_bl_bomb");
}

}  // namespace shoalkin
