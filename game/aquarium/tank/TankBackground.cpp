/*
 * Builds the still parts of a theme and the light effects on top of them, and takes the effects
 * away again when the device proves slow. Loading finds the theme's record, reads its sprite
 * sheets, and then adds far water, effects, floor cells and bubbles in that order. The effects
 * live in two places, a list of nodes and the rays, and are always dropped together. The record
 * found at loading stays in use until release, which needs it to know what to give back.
 */
#include "game/aquarium/tank/TankBackground.h"

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "engine/scene/RippleSprite.h"
#include "game/aquarium/tank/TankFloor.h"
#include "game/aquarium/tank/ThemeLook.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr int kFarWaterZ = -1;
constexpr int kBubbleCount = 20;
constexpr int kLightLineRows = 6;
constexpr std::string_view kLightLineFrame = "theme_bg_line.png";
constexpr std::string_view kGlowFrame = "theme_0.png";

// Loading and release both build the name here, so the sheet that is freed is the one that was
// read.
std::string sheetOf(eAQUARIUM_THEME theme) {
    return "img/" + themeFile(theme, stringf("%02d_theme.plist", theme));
}

// Two bands of three rows of faint dashes, which slant down from the left and slide to and fro.
void addLightLines(Node& farWater) {
    constexpr Vec2 kFrom{0.f, 1151.f};
    constexpr Vec2 kTo{800.f, 845.f};
    // The line is about 857 long, so a row is about 1285 wide and gets 8 dashes.
    const Size rowSize{1.5f * GameMath::fnDistanceOfPointInPoint(kFrom, kTo), 23.f};
    const int dashCount = static_cast<int>(rowSize.width / 200.f + 2.f);

    for (int index = 0; index < kLightLineRows; ++index) {
        // The second band starts 313 lower: the drops are 0, 60, 120, then 493, 553 and 613.
        const int drop = 60 * index + 313 * (index / 3);
        Node& row = *place(farWater, make<Node>(), {-50.f, kFrom.y - static_cast<float>(drop)});
        row.setRotation(GameMath::fnDegreeOfPointInPoint(kFrom, kTo));
        row.setContentSize(rowSize);

        // Neighbouring rows slide in opposite directions. Each dash goes 20 out, 40 back and 20
        // out again, so it ends where it began and the endless loop does not creep.
        const Vec2 slide{index % 2 == 0 ? -20.f : 20.f, 0.f};
        for (int i = 0; i < dashCount; ++i) {
            Sprite* dash = addFrame(row, kLightLineFrame, {});
            if (!dash) return;
            dash->setAnchor(anchor::kBottomLeft);
            dash->setPositionX(dash->width() * static_cast<float>(i));
            dash->setOpacity(51);
            dash->run(forever(sequence(moveBy(1.5f, slide), moveBy(3.f, slide * -2.f), moveBy(1.5f, slide))));
        }
    }
}

}  // namespace

void TankBackground::fnLoadingBackGroundInfo(eAQUARIUM_THEME theme) {
    if (theme == eAQUARIUM_THEME_NONE) return;
    theme_ = gameData().fnFindAquariumBGDataAtIndex(theme);
    if (!theme_) return;

    const ThemeLook look = lookOf(theme);
    if (look.hasSheet()) GameImageMgr::fnImageFileReadPlist(sheetOf(theme));
    GameImageMgr::fnImageFileReadPlist("img/aquarium/theme/light.plist");
    // The water must exist before the effects, because the wave shadow becomes its child.
    addFarWater(theme);
    fnBackGroundEffect(theme);
    for (tagAQUARIUMBGCELLDATA& cell : theme_->allDecoCells) fnCreateDecoBGImg(cell, tank_, theme);
    if (look.bubbles) addRisingBubbles();
}

void TankBackground::addFarWater(eAQUARIUM_THEME theme) {
    removeAndReset(farWater_);
    const std::string picture = themeFile(theme, stringf("%02d_theme_bg_01.png", theme));
    farWater_ = place(tank_, GameImageMgr::fnCreateImg(picture, {.themeDecor = true}), screenPoint({}), kFarWaterZ);
    if (!farWater_) return;
    farWater_->setAnchor(anchor::kBottomLeft);
    // Width and height are fitted separately, so the picture fills the tank whatever its
    // proportions.
    farWater_->setScale(tank_.width() / farWater_->width(), tank_.height() / farWater_->height());
    addLightLines(*farWater_);
}

void TankBackground::addRisingBubbles() {
    for (int i = 0; i < kBubbleCount; ++i) {
        GameCommonActionMgr::fnCreateRepeatBubbleActionSound(addFrame(tank_, "theme_bubble.png", {}));
    }
}

void TankBackground::fnBackGroundEffect(eAQUARIUM_THEME theme) {
    // Clearing first lets this be called again whenever the option changes, without doubling the
    // effects. The frame count starts afresh too, so effects that were switched back on are judged
    // anew.
    removeEffects();
    frameRate_ = {};
    if (userData().isLowSpecification()) return;

    if (const ThemeLook look = lookOf(theme); look.hasSheet() && farWater_) {
        addWaterParticles(look.waterParticles);
        addWaveShadow(theme);
    }
    fnBackGroundLightEffectInit();
}

void TankBackground::addWaterParticles(std::string_view file) {
    if (Node* specks = place(tank_, GameImageMgr::fnParticleCreateImg(file), {}, LightRays::kZ)) {
        effects_.emplace_back(specks);
    }
}

void TankBackground::addWaveShadow(eAQUARIUM_THEME theme) {
    const std::string path = GameImageMgr::fnTransformToFitTheTheme(themeFile(theme, "bg_wave_shadow.png"));
    const Ref<RippleSprite> shadow = spriteOf<RippleSprite>(SpriteFrame::fromFile(path), 8, 7);
    // The shadow hangs under the far water but is listed with the effects, so it can go while the
    // water stays.
    if (!place(*farWater_, shadow, farWater_->contentSize().at(0.5f, 0.8f))) return;
    shadow->setScale(2.f);
    shadow->setOpacity(153);
    shadow->run(forever(RippleSprite::ripple(3.f, 1, 5.f)));
    effects_.emplace_back(shadow);
}

void TankBackground::fnBackGroundLightEffectInit() {
    rays_.addTo(tank_);
    const Ref<Sprite> glow = GameImageMgr::fnCreateImgAtCash(kGlowFrame, {.glow = true});
    if (!place(tank_, glow, screenPoint(kDesignSize.at(1.f, 1.f)), LightRays::kZ)) return;
    glow->setAnchor(anchor::kTopRight);
    glow->setOpacity(204);
    glow->setRotation(LightRays::kSlant);
    glow->setScale(2.f);
    // One breath takes 6.8 seconds and ends at the scale of 2 it started from, so the loop has no
    // jump.
    glow->run(forever(sequence(eased(ease::kSineOut, scaleTo(2.f, 1.75f)), delay(0.3f),
                               eased(ease::kSineOut, scaleTo(3.f, 2.f)), delay(1.5f))));
    effects_.emplace_back(glow);
}

void TankBackground::removeEffects() {
    for (const Ref<Node>& effect : effects_) effect->removeFromParent();
    effects_.clear();
    rays_.remove();
}

void TankBackground::tick(float dt) {
    // Frames are counted only while there are effects to drop. The monitor divides whole numbers,
    // so 249 counted frames give 24 and the effects go, while 250 give 25 and they stay.
    if (!effects_.empty() && frameRate_.countFrame(dt)) removeEffects();
    rays_.fnBackGroundLightEffectAction();
}

void TankBackground::release() {
    // The pointer is cleared at the end, so a second release does nothing. It must stay set until
    // then, as the cells and the sheet's name are reached through it.
    if (!theme_) return;
    gameData().fnThemeFixingDecoImgDestroy();
    for (tagAQUARIUMBGCELLDATA& cell : theme_->allDecoCells) cell.fnDestroy();
    if (lookOf(theme_->index).releasesSheet) GameImageMgr::fnImageFileDestroyPlist(sheetOf(theme_->index));
    theme_ = nullptr;
}

}  // namespace shoalkin
