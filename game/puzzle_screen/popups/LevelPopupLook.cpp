/*
 * Builds the picture tile and the message line shared by several level popups.
 */
#include "game/puzzle_screen/popups/LevelPopupLook.h"

#include "game/ui/Texts.h"

namespace shoalkin {

Tile addTile(Node& panel, std::string_view pictureName, Vec2 position, const TileLook& look) {
    Sprite& backing = *place(panel, make<Sprite>(SpriteFrame::named("ui_item_02.png")), position);
    backing.setColor(look.tint);
    backing.setScale(look.scale);
    // The picture is a child of the backing, so the scales multiply: 1.2 for the tile and 1.4 for
    // the picture show it at 1.68.
    Sprite& picture = *place(backing, make<Sprite>(SpriteFrame::named(pictureName)), backing.contentSize().centre());
    picture.setScale(look.pictureScale);
    return {backing, picture};
}

Label& addMessage(Node& panel, int textId) {
    // Text wraps 40 units short of the panel's width, at 560 on a panel of 600.
    return addLabel(panel, textOf(textId), panel.contentSize().at(0.5f, 0.4f),
                    {.color = kMessageColor, .maxWidth = panel.width() - 40.f, .koreanLineHeight = 33.f});
}

}  // namespace shoalkin
