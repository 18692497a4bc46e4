#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A sprite that stretches only its middle, so that a panel keeps its corners at any size. Corners
// that would not fit shrink together.
class NineSlice : public Sprite {
public:
    // `centre` is the part that stretches, from the picture's top-left corner; empty, it is the middle third.
    explicit NineSlice(SpriteFrame frame = {}, const Rect& centre = {}) : Sprite(std::move(frame)), centre_(centre) {}

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    Rect centre_;
};

}  // namespace engine
