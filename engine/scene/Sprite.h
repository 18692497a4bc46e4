#pragma once

#include <string_view>

#include "engine/assets/SpriteFrame.h"
#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its middle. Setting its content size stretches it.
class Sprite : public Node {
public:
    // An empty frame draws nothing.
    explicit Sprite(SpriteFrame frame = {});

    // Both give null when there is no such picture.
    static Ref<Sprite> fromFile(std::string_view path);
    static Ref<Sprite> fromFrame(std::string_view frameName);

    const SpriteFrame& frame() const { return frame_; }
    // Takes the frame's size.
    void setFrame(SpriteFrame frame);

    // Mirrors the picture alone, not the children.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;
    // The texture coordinates of a point given in fractions of the picture, from its bottom-left corner.
    Vec2 uvAt(Vec2 fraction) const;

private:
    SpriteFrame frame_;
    Rect uv_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

// Null for an empty frame; otherwise a sprite, or a kind of sprite, that shows it.
template <class Kind = Sprite, class... Arguments>
Ref<Kind> spriteOf(SpriteFrame frame, Arguments&&... arguments) {
    return frame ? make<Kind>(std::move(frame), std::forward<Arguments>(arguments)...) : nullptr;
}

}  // namespace engine
