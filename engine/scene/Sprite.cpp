#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"

namespace engine {

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(anchor::kMiddle);
    setFrame(std::move(frame));
}

Ref<Sprite> Sprite::fromFile(std::string_view path) {
    return spriteOf(SpriteFrame::fromFile(path));
}

Ref<Sprite> Sprite::fromFrame(std::string_view frameName) {
    return spriteOf(SpriteFrame::named(frameName));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    uv_ = frame_ ? frame_.uv() : Rect{};
    setContentSize(frame_.rect.size);
}

Vec2 Sprite::uvAt(Vec2 fraction) const {
    return uv_.origin +
           uv_.size.at(flippedX_ ? 1.f - fraction.x : fraction.x, flippedY_ ? fraction.y : 1.f - fraction.y);
}

void Sprite::draw(DrawList& list, const Affine& toWorld, Color tint) {
    if (!frame_) return;
    const Vec2 topLeft = uvAt(anchor::kTopLeft);
    const Vec2 span = uvAt(anchor::kBottomRight) - topLeft;
    list.addQuad(frame_.texture.get(), blend_,
                 makeQuad(toWorld, {{}, contentSize()}, {topLeft, {span.x, span.y}}, tint.premultiplied()));
}

}  // namespace engine
