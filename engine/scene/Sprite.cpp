/*
 * Shows a frame of a texture as one quad or several. `setFrame` stores the frame with its texture
 * coordinates, and `draw` turns those, or the covered parts of them, into quads stretched over the
 * content size. Flipping changes only this mapping, so it takes effect at the next draw.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/Texture.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// A picture this large is drawn in pieces that leave out its transparent parts.
constexpr float kLeastAreaWorthCutting = 256.f * 256.f;

// Where a part of the sprite's texture coordinates lies on it. A flipped picture has a negative width or height.
Rect areaOf(const Rect& part, const Sprite& sprite, const Rect& whole) {
    const auto place = [&](float u, float v) {
        const float across = (u - whole.minX()) / whole.size.width, down = (v - whole.minY()) / whole.size.height;
        return sprite.contentSize().at(sprite.isFlippedX() ? 1.f - across : across,
                                       sprite.isFlippedY() ? down : 1.f - down);
    };
    // Texture rows run downwards, so the greatest v is the bottom edge. Flipped in x, a part
    // spanning the first quarter of the picture starts at the right edge and gets a width of minus
    // a quarter.
    const Vec2 corner = place(part.minX(), part.maxY());
    const Vec2 span = place(part.maxX(), part.minY()) - corner;
    return {corner, {span.x, span.y}};
}

}  // namespace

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
    // An empty frame leaves this empty, which is what keeps `draw` from reaching for a texture.
    uv_ = frame_ ? frame_.uv() : Rect{};
    setContentSize(frame_.rect.size);
}

Vec2 Sprite::uvAt(Vec2 fraction) const {
    return uv_.origin +
           uv_.size.at(flippedX_ ? 1.f - fraction.x : fraction.x, flippedY_ ? fraction.y : 1.f - fraction.y);
}

void Sprite::draw(DrawList& list, const Affine& toWorld, Color tint) {
    if (uv_.size.empty()) return;
    const auto drawPart = [&](const Rect& uv) {
        list.addQuad(frame_.texture.get(), blend_, makeQuad(toWorld, areaOf(uv, *this, uv_), uv, tint.premultiplied()));
    };
    const std::vector<Rect>& coverage = frame_.texture->coverage();
    // The frame's own size decides, not the stretched one: 256 by 256 is cut up, 255 by 256 is
    // not.
    if (coverage.empty() || frame_.rect.size.width * frame_.rect.size.height < kLeastAreaWorthCutting)
        return drawPart(uv_);
    for (const Rect& covered : coverage) {
        // Coverage describes the whole texture, so each piece is trimmed to this frame and skipped
        // if nothing is left.
        if (const Rect part = uv_.intersection(covered); !part.size.empty()) drawPart(part);
    }
}

}  // namespace engine
