/*
 * Builds small shared pieces for popups: resized frames, fitted icons and a corner close button.
 * Fitting goes through `scaleWithin`, which leaves a body that already fits at its given scale.
 */
#include "game/meta/MetaLayout.h"

#include <algorithm>

#include "engine/core/View.h"
#include "game/core/services/GameMath.h"

namespace shoalkin {
namespace {

constexpr float kIconShareOfHolder = 0.85f;
constexpr Vec2 kCloseButtonMargin{30.f, 15.f};

}  // namespace

Sprite* addDiamond(Node& parent, Vec2 position, float side, Color color) {
    Sprite* diamond = addFineFrame(parent, "bg_color.png", {side, side}, position);
    if (!diamond) return nullptr;
    diamond->setRotation(45.f);
    diamond->setColor(color);
    return diamond;
}

Sprite* addFineFrame(Node& parent, std::string_view frameName, Size size, Vec2 position, int localZ) {
    Sprite* sprite = addFrame(parent, frameName, position, localZ);
    if (sprite) sprite->setContentSize(size);
    return sprite;
}

Sprite* addFittedIcon(Node& holder, const Ref<Sprite>& icon) {
    // The starting scale of 1 means that small icons are not enlarged. A 170-pixel square icon in
    // a 100-pixel holder has 85 to fill and gets 0.5.
    if (icon) icon->setScale(scaleWithin(icon->contentSize(), 1.f, holder.contentSize() * kIconShareOfHolder));
    return place(holder, icon, holder.contentSize().centre());
}

Button& addScreenCloseButton(Node& popup) {
    Button& button = addFrameButton(popup, "bt_exit.png", {});
    // Half the button plus the margin, inward from the corner: a 60 by 60 button gives (-60, -45).
    const Vec2 fromCorner = -button.contentSize().centre() - kCloseButtonMargin;
    button.setPosition(GameMath::fnFixPosForUI(view().visibleSize().at(1.f, 1.f), fromCorner));
    button.setScale(GameMath::fnScreenViewSizeScale());
    return button;
}

float scaleWithin(Size body, float scale, Size room, float share) {
    if (body.width * scale <= room.width && body.height * scale <= room.height) return scale;
    // The tighter side decides: a 200 by 100 body in a 100 by 100 room gets 0.5 at full share.
    return share * std::min(room.width / body.width, room.height / body.height);
}

}  // namespace shoalkin
