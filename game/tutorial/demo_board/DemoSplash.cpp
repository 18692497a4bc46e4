/*
 * Plays the two shows that close a successful demonstration. The first makes the blocks hop and
 * sends up the logo; the second lays a veil, a banner and a wave over the board and sets off timed
 * bursts. The pieces of the second run side by side on their own timers, stacked by global Z: veil
 * 1000, banner 1001, wave 1004. Horizontal centring comes from shiftOf, since the board need not
 * stand in the middle of the screen.
 */
#include "game/tutorial/demo_board/DemoSplash.h"

#include "engine/core/View.h"
#include "game/board/fx/BoardEffects.h"
#include "game/board/fx/ClearSplash.h"

namespace shoalkin {
namespace {

// Five glyphs stand in the upper line at y 100 and seven in the lower at y -20. The x values are
// relative to the middle of the screen until shiftOf is added.
constexpr Vec2 kGlyphPlaces[] = {{-120, 100}, {-55, 100}, {5, 100},   {65, 100}, {130, 100}, {-210, -20},
                                 {-140, -20}, {-80, -20}, {-20, -20}, {50, -20}, {130, -20}, {210, -20}};
constexpr Vec2 kGlyphEntrance{-20.f, -200.f};
constexpr float kShowGlobalZ = 1000.f;

// One burst: seconds to wait, x on the board, and the distance down from half the visible height.
// With a height of 1280 and belowTop 100, y is 640 - 100 = 540.
struct ResultBoom {
    float wait;
    float x;
    float belowTop;
};
constexpr ResultBoom kResultBooms[] = {{0.6f, -300.f, 100.f}, {1.f, 0.f, 50.f}, {1.4f, 250.f, 140.f}};

// Both shows stand in the middle of the screen, which is this far to the right of the board's.
float shiftOf(const Node& board) {
    return board.toLocal(view().visibleRect().centre()).x;
}

void darken(Node& board) {
    Sprite& veil = addVeil(board, 0);
    veil.setGlobalZ(kShowGlobalZ);
    veil.setOpacity(0);
    // Lasts 0.2 + 2.3 + 0.2 = 2.7 seconds, longer than the banner and the wave at 2.4 each, so
    // both are gone before the veil is.
    veil.run(sequence(show(), fadeTo(0.2f, 180), delay(2.3f), fadeTo(0.2f, 0), removeSelf()));
}

void showBanner(Node& board) {
    const Rect screen = view().visibleRect();
    const Vec2 place = board.toLocal({screen.size.width / 2, 0.75f * screen.size.height}) + screen.origin;
    Sprite& banner = addSprite(board, "result_complete.png", place, 1);
    banner.setGlobalZ(kShowGlobalZ + 1.f);
    banner.setOpacity(0);
    // Cancels the board's scale at the start. On a board scaled to 0.5 the banner starts at 2 and
    // settles at 1 while it fades in.
    banner.setScale(1.f / board.scale());
    banner.run(sequence(delay(0.6f), spawn(fadeIn(0.2f), eased(ease::kSineOut, scaleTo(0.2f, 1.f))), delay(1.4f),
                        fadeOut(0.2f), removeSelf()));
}

void raiseWave(Node& board) {
    const float x = shiftOf(board);
    const auto swellTo = [x](float y, float seconds = 0.5f) { return moveTo(seconds, {x, y}); };
    Sprite& wave = addSprite(board, "eff_wave.png", {x, -400.f}, 1);
    // With the anchor at the top, the y values given to swellTo are the heights of the crest: up
    // from -400 to -220, a short sway, then down to -350.
    wave.setAnchor(anchor::kTop);
    wave.setGlobalZ(kShowGlobalZ + 4.f);
    wave.setScale(1.f / board.scale());
    wave.run(sequence(swellTo(-220.f), swellTo(-240.f), swellTo(-210.f), swellTo(-290.f), swellTo(-350.f, 0.2f),
                      fadeOut(0.2f), removeSelf()));
}

void Action_ResultBoom(Node& board, const ResultBoom& boom) {
    const Vec2 place{boom.x, view().visibleSize().height / 2 - boom.belowTop};
    addParticles(board, "Particles/result_boom.plist", place, 10).setGlobalZ(kShowGlobalZ);
    playSound("sound/EFF_spec_bl_bomb");
}

}  // namespace

void Action_AquaSplash(Node& board, const BoardState& state) {
    for (Cell cell : kAllCells) {
        // Cells without a sprite are skipped, as the grid may have gaps.
        if (state[cell].BlockSprite) state[cell].BlockSprite->run(clearHop(cell.y, state.CellPos[cell]));
    }
    std::vector<Vec2> places;
    for (Vec2 place : kGlyphPlaces) places.push_back(place + Vec2{shiftOf(board), 0.f});
    logoSplash(board, {places, kGlyphEntrance});
    playSound("sound/Growing Bubbles");
}

void Action_AquaSplash2(Node& board) {
    darken(board);
    showBanner(board);
    raiseWave(board);
    for (const ResultBoom& boom : kResultBooms) {
        // The reference outlives this call because kResultBooms is static; a local array would be
        // gone before the bursts go off.
        board.run(sequence(delay(boom.wait), call([&boom](Node& self) { Action_ResultBoom(self, boom); })));
    }
    playSound("sound/Growing Bubbles");
    playSound("sound/Win Bubbles");
}

}  // namespace shoalkin
