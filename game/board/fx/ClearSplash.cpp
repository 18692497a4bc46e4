/*
 * Runs the show for a cleared stage: rising bubbles, a dark veil, hopping blocks and a logo that
 * flies in glyph by glyph. The parts do not wait for one another; each has its own delays. Global
 * z values put the veil lowest, the bubbles just above it and the logo on top. clearHop only
 * returns its motion for the caller to run, while the others start at once.
 */
#include "game/board/fx/ClearSplash.h"

#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "game/board/fx/BoardEffects.h"
#include "game/board/fx/Debris.h"

namespace shoalkin {
namespace {

constexpr float kVeilGlobalZ = 218.f;
constexpr float kBubblesGlobalZ = 219.f;
constexpr float kLogoGlobalZ = 2000.f;

// The two times are drawn once and then repeat for good, so pieces that each call this sway at
// their own pace.
Action wobble() {
    constexpr Range kSeconds{0.4f, 0.6f};
    return forever(sequence(eased(ease::kSineOut, scaleTo(kSeconds.draw(), 0.9f, 1.1f)),
                            eased(ease::kSineOut, scaleTo(kSeconds.draw(), 1.f, 0.9f))));
}

Action appearAndFloatAway(float wait, Vec2 place) {
    // The piece leaves for a point 200 to 300 above its place. It fades only in the last 0.1 s of
    // that climb, so it is still fully seen for most of the way.
    const Vec2 away = place + Vec2{0.f, 200.f + wholeBetween(0, 100)};
    return sequence(delay(wait), spawn(eased(ease::kSineOut, moveTo(0.5f, place)), fadeIn(0.2f)), delay(1.1f),
                    spawn(eased(ease::kSineIn, moveTo(0.5f, away)), sequence(delay(0.4f), fadeOut(0.1f))),
                    removeSelf());
}

}  // namespace

void raiseClearBubbles(Node& board) {
    const float halfHeight = view().visibleSize().height / 2;
    Particles& bubbles = addParticles(board, "Particles/Missionbubble2.plist", {0.f, -halfHeight}, 100);
    bubbles.setGlobalZ(kBubblesGlobalZ);
    bubbles.run(sequence(eased(ease::kSineOut, moveTo(0.5f, {})), delay(0.8f),
                         eased(ease::kSineIn, moveTo(0.5f, {0.f, halfHeight + 300.f}))));
}

void dimForClear(Node& board, Callback onLifted) {
    Sprite& veil = addVeil(board, 0);
    veil.setGlobalZ(kVeilGlobalZ);
    // addVeil returns the veil hidden, and it must be made clear before it is shown or the board
    // would flash black. The callback comes after 0.2 + 2.1 + 0.2 = 2.5 s, just before the veil
    // goes.
    veil.setOpacity(0);
    veil.setVisible(true);
    veil.run(sequence(fadeTo(0.2f, 70), delay(2.1f), fadeTo(0.2f, 0), callIfSet(std::move(onLifted)), removeSelf()));
}

// Rows start 0.08 s apart, so row 5 waits 0.4 s. The toss is relative and random, but the way down
// aims at the cell's centre, so the block lands there wherever it was thrown.
Action clearHop(int row, Vec2 cellCentre) {
    const Vec2 toss{wholeBetween(-12, 12), wholeBetween(20, 30)};
    const Action up = eased(ease::kSineOut, moveBy(Range{0.3f, 0.4f}.draw(), toss));
    const Action down = eased(ease::kBackOut, eased(ease::kSineIn, moveTo(Range{0.6f, 0.8f}.draw(), cellCentre)));
    return sequence(delay(0.08f * static_cast<float>(row)), up, down);
}

void logoSplash(Node& board, const LogoLayout& layout) {
    for (int glyph = 0; Vec2 place : layout.places) {
        // Built once for both layers, because the height it climbs to is random and two draws
        // would pull the halves of a glyph apart.
        const Action motion = appearAndFloatAway(0.03f * static_cast<float>(glyph), place);
        for (int layer : {0, 1}) {
            // Each glyph uses two pictures in a row: glyph 0 takes 01 and 02, glyph 3 takes 07 and
            // 08. The order of layout.places therefore decides which glyph goes where.
            const std::string frame = stringf("eff_logo_%02d.png", 2 * glyph + layer + 1);
            Sprite& piece = addSprite(board, frame, place + layout.entrance, layer);
            piece.setGlobalZ(kLogoGlobalZ);
            piece.setOpacity(0);
            piece.run(motion);
            // Only the lower layer wobbles; the upper keeps its shape and shares just the flight.
            if (layer == 0) piece.run(wobble());
        }
        ++glyph;
    }
}

void stageClearedLogo(Node& board) {
    constexpr float kOffsets[] = {-450, -385, -325, -265, -205, -50, 20, 90, 160, 230, 300, 370, 440};
    std::vector<Vec2> places;
    // On a narrow screen the glyphs shrink with the board, and so must the gaps between them.
    const Vec2 middle = board.toLocal(view().visibleRect().centre());
    // Dividing by kBoardScale undoes the board's own scale: 450 becomes 500, which a board at 0.9
    // shows as 450 again. The thirteen offsets call for 26 pictures.
    for (float offset : kOffsets) places.push_back(middle + Vec2{offset, 50.f} / kBoardScale);
    logoSplash(board, {places});
}

}  // namespace shoalkin
