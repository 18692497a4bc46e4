/*
 * Small helpers that make a sprite, panel, button or label through the image, button and label
 * managers, put it into a parent and hand it back for further changes. Sprites and panels come
 * back as pointers, buttons and labels as references. The last two functions fit a node to a width
 * and turn a design point into a screen point.
 */
#include "game/ui/Layout.h"

#include "engine/core/View.h"
#include "game/core/services/GameMath.h"

namespace shoalkin {

namespace {

HAlign alignmentOf(Vec2 anchor) {
    // Exact comparison: only 0 and 1 align to a side, so an anchor of 0.3 gives centred text.
    if (anchor.x == 0.f) return HAlign::Left;
    return anchor.x == 1.f ? HAlign::Right : HAlign::Centre;
}

}  // namespace

Sprite* addFrame(Node& parent, std::string_view frameName, Vec2 position, int localZ) {
    return place(parent, GameImageMgr::fnCreateImgAtCash(frameName), position, localZ);
}

Sprite* addImage(Node& parent, std::string_view name, Vec2 position, int localZ) {
    return place(parent, GameImageMgr::fnCreateImg(name), position, localZ);
}

NineSlice* addPanel(Node& parent, std::string_view frameName, Size size, Vec2 position, Color color) {
    NineSlice* panel = place(parent, GameImageMgr::fnScale9SpriteCreateImgAtCash(frameName), position);
    if (!panel) return nullptr;
    panel->setContentSize(size);
    panel->setColor(color);
    return panel;
}

Button& addFrameButton(Node& parent, std::string_view frameName, Vec2 position, int localZ) {
    return *place(parent, GameButtonMgr::fnCreateBtn({frameName}, {.fromFrames = true}), position, localZ);
}

Ref<Label> makeLabel(std::string_view text, const LabelLook& look) {
    const Ref<Label> label = GameLabelMgr::fnLabelCreate(text, look.size, {.horizontal = alignmentOf(look.anchor)});
    label->setAnchor(look.anchor);
    label->setTextColor(look.color);
    if (look.outline) label->setOutline(*look.outline, look.outlineWidth);
    if (look.koreanLineHeight > 0.f && GameLabelMgr::fnCheckSameLanguage("ko"))
        label->setLineHeight(look.koreanLineHeight);
    // Fitted last, when outline and line height are already set.
    if (look.maxWidth > 0.f) fitText(*label, text, look.size, look.maxWidth);
    return label;
}

Label& addLabel(Node& parent, std::string_view text, Vec2 position, const LabelLook& look) {
    return *place(parent, makeLabel(text, look), position);
}

void scaleToWidth(Node& node, float width) {
    // A node 200 wide asked for 100 gets scale 0.5; one without width keeps its scale, which
    // avoids a division by zero.
    if (node.width() > 0.f) node.setScale(width / node.width());
}

Vec2 screenPoint(Vec2 designPoint) {
    return GameMath::fnDisPlaySizeToPos(view().visibleSize(), designPoint);
}

}  // namespace shoalkin
