/*
 * Builds the floor of a theme from one picture used twice, once as an invisible traced shape and
 * once as what the player sees. The shape comes first, since everything else depends on it; it
 * carries the waves of light and yields the triangles and bounds stored in the cell. The scenery
 * is then laid around it by depth. A picture that fails to load is passed over, except the shape's
 * own, without which the cell stays unbuilt.
 */
#include "game/aquarium/tank/TankFloor.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "engine/scene/TracedSprite.h"
#include "game/aquarium/tank/ThemeLook.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr Rect kCellArea{{0.f, 0.f}, {1560.f, 720.f}};
constexpr int kCellZ = 2;
constexpr int kForegroundZ = 10;
constexpr int kWaveZ = 1;
constexpr int kWaveCount = 4;

// Spans the screen's width, `rise` above its bottom edge.
Sprite* addAcross(Node& tank, const Ref<Sprite>& picture, int localZ, float rise = 0.f) {
    if (!picture) return nullptr;
    picture->setAnchor(anchor::kBottomLeft);
    // Scaled by width alone, so the left and right edges always meet the screen's.
    scaleToWidth(*picture, view().visibleSize().width);
    return place(tank, picture, view().visibleOrigin() + Vec2{0.f, rise}, localZ);
}

// Four pictures of light take a second each, fading into one another.
void addWaves(Node& cell) {
    for (int i = 0; i < kWaveCount; ++i) {
        const Ref<Sprite> wave = GameImageMgr::fnCreateImgAtCash(stringf("ani_wave_%02d.png", i + 1), {.glow = true});
        if (!place(cell, wave, cell.contentSize().at(0.5f, 0.15f), kWaveZ)) continue;
        wave->setScale(2.f);
        wave->setOpacity(i == 0 ? 255 : 0);
        // Each loop lasts 4 seconds, which keeps the pictures in step. Picture 2 of 0 to 3 waits 1
        // second, fades in and out during the next two, and rests for 1; picture 3 fades in as it
        // fades out.
        const auto lead = static_cast<float>(i - 1);
        wave->run(forever(i == 0 ? sequence(fadeOut(1.f), delay(2.f), fadeIn(1.f))
                                 : sequence(delay(lead), fadeIn(1.f), fadeOut(1.f), delay(2.f - lead))));
    }
}

void addScenery(Node& tank, eAQUARIUM_THEME theme) {
    const ThemeLook look = lookOf(theme);
    const auto load = [theme](const std::string& name) {
        return GameImageMgr::fnCreateImg(themeFile(theme, name), {.themeDecor = true});
    };
    addAcross(tank, load(stringf("theme_%02d.png", theme)), look.overlayZ, look.overlayRise);
    addAcross(tank, load("01.png"), kForegroundZ);
    if (!look.hasCeiling) return;
    if (Sprite* ceiling = addAcross(tank, load("03.png"), kForegroundZ, view().visibleSize().height)) {
        // It was placed with its bottom on the screen's top edge; the new anchor makes it hang
        // down from there.
        ceiling->setAnchor(anchor::kTopLeft);
    }
}

void widenBounds(tagAQUARIUMBGCELLDATA& cell, Vec2 point) {
    const Rect visible = view().visibleRect();
    // Only x is held to the visible part of the screen: with a left edge at 0, a corner at -50
    // counts as 0. Heights are taken as they are.
    cell.boundsMin = {std::min(cell.boundsMin.x, std::max(point.x, visible.minX())),
                      std::min(cell.boundsMin.y, point.y)};
    cell.boundsMax = {std::max(cell.boundsMax.x, std::min(point.x, visible.maxX())),
                      std::max(cell.boundsMax.y, point.y)};
}

}  // namespace

void fnCreateDecoBGImg(tagAQUARIUMBGCELLDATA& cell, Node& tank, eAQUARIUM_THEME theme) {
    const std::string picture = themeFile(theme, stringf("%02d.png", cell.pictureNumber));
    // The polygon option matters, as the triangles can only be read from a traced sprite.
    cell.sprite = addAcross(
        tank, GameImageMgr::fnCreateImgRect(picture, kCellArea, {.polygon = true, .themeDecor = true}), kCellZ);
    if (!cell.sprite) return;
    cell.sprite->setOpacity(0);
    addWaves(*cell.sprite);
    fnCreateDecoArea(cell);
    addAcross(tank, GameImageMgr::fnCreateImg(picture), 0);
    addScenery(tank, theme);
}

void fnCreateDecoArea(tagAQUARIUMBGCELLDATA& cell, bool debugLines) {
    auto* sprite = dynamic_cast<TracedSprite*>(cell.sprite.get());
    if (!sprite) return;
    for (const TracedSprite::Triangle& triangle : sprite->triangles()) {
        // Triangles are added to those already there, so a second call for the same sprite would
        // list them twice.
        cell.triangles.push_back(triangle);
        // Starting from the last corner closes the outline: for A, B, C the lines are CA, AB and
        // BC.
        Vec2 previous = triangle.back();
        for (const Vec2 corner : triangle) {
            widenBounds(cell, corner);
            if (debugLines) GameImageMgr::fnSetDrawLineInfo(sprite, previous, corner, kWhite);
            previous = corner;
        }
    }
}

}  // namespace shoalkin
