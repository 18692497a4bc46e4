/*
 * Places, scales and animates the elements from which the HUD's parts are built. Positions go
 * through one corner helper, and buttons get the screen's scale first, so that later scales are
 * factors on top of it.
 */
#include "game/aquarium_screen/hud/HudLook.h"

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "game/core/services/GameMath.h"
#include "game/ui/Layout.h"

namespace shoalkin::hud {

Vec2 fromCorner(Vec2 corner, Vec2 offset) {
    return GameMath::fnFixPosForUI(view().visibleSize().at(corner.x, corner.y), offset);
}

Button& addButton(Node& hud, std::string_view frameName) {
    Button& button = addFrameButton(hud, frameName, {});
    button.setScale(GameMath::fnScreenViewSizeScale());
    return button;
}

Button& addSmallIcon(Node& hud, std::string_view frameName, float belowTop) {
    Button& icon = addButton(hud, frameName);
    icon.setScale(icon.scale() * kSmallIconScale);
    // Half the scaled width cancels out, so with a centred anchor the right edge keeps the same
    // inset of about 21.5 units. A 100 wide icon gets -30 + 0.71 * (12 - 50), about -57.
    icon.setPosition(fromCorner(anchor::kTopRight, {-30.f + kSmallIconScale * (12.f - icon.width() / 2), -belowTop}));
    return icon;
}

Vec2 captionPointOf(const Button& smallIcon) {
    return {smallIcon.width() / 2, 28.f};
}

Sprite& addPicture(Node& parent, std::string_view frameName, Vec2 position) {
    return *place(parent, make<Sprite>(SpriteFrame::named(frameName)), position);
}

Label& addCaptionLabel(Node& parent, std::string_view text, float size, Vec2 position) {
    Label& label = addLabel(parent, text, position, {.size = size, .outline = Color{14, 58, 102}});
    label.setShadow(kBlack.withAlpha(85), {2.f, -2.f});
    return label;
}

Action pulse(float scale) {
    constexpr float kStep = 0.15f;
    // One round lasts 2.6 seconds: two beats of 0.3 and the pause. It never ends by itself, so the
    // caller has to stop it.
    return forever(sequence(repeat(sequence(scaleTo(kStep, 1.2f * scale), scaleTo(kStep, scale)), 2), delay(2.f)));
}

Action bounce(float first, float second, float last) {
    constexpr float kStep = 0.1f;
    return sequence(scaleTo(kStep, first), scaleTo(kStep, second), scaleTo(kStep, last));
}

// Overwrites whatever global z the descendants had, so it belongs after the last child has been
// added.
void raise(Node& node, float globalZ) {
    node.setGlobalZ(globalZ);
    for (const Ref<Node>& child : node.children()) raise(*child, globalZ + 1.f);
}

}  // namespace shoalkin::hud
