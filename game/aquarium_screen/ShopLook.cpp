/*
 * Builds small pieces of the shop screens, each hung on the parent that is passed in. The divider
 * and the outline are left out quietly when their picture is missing, so the outline's result
 * needs a null check before use.
 */
#include "game/aquarium_screen/ShopLook.h"

#include <algorithm>

#include "game/ui/GameButtonMgr.h"
#include "game/ui/GameImageMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {

Button& addCard(Node& parent, Size size, Vec2 position) {
    const Ref<Button> card = GameButtonMgr::fnCreateBtn({"popup_bg_01.png"}, {.fromFrames = true, .nineSlice = true});
    card->setContentSize(size);
    return *place(parent, card, position);
}

void addDivider(Node& card, float width, int localZ) {
    Sprite* line = addFrame(card, "bg_color.png", card.contentSize().at(0.5f, 0.3f), localZ);
    if (!line) return;
    line->setContentSize({width, 3.f});
    line->setColor({233, 233, 233});
}

NineSlice* addOutline(Node& parent, Size size, Color color) {
    constexpr Rect kStretch{{30.f, 70.f}, {200.f, 160.f}};
    NineSlice* outline = place(parent, GameImageMgr::fnScale9SpriteCreateImgAtCash("shop_select.png", kStretch),
                               parent.contentSize().centre());
    if (!outline) return nullptr;
    outline->setContentSize(size);
    outline->setColor(color);
    return outline;
}

float scaleToFit(const Node& node, Size room) {
    // Keeps a node without a size from being divided by below.
    if (node.contentSize().empty()) return 1.f;
    // A node of 400 by 200 in a room of 200 by 150 gets min(1, 0.5, 0.75) = 0.5.
    return std::min({1.f, room.width / node.width(), room.height / node.height()});
}

}  // namespace shoalkin
