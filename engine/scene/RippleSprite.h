#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A sprite drawn on a grid whose inner points sway, like a picture seen through moving water.
class RippleSprite : public Sprite {
public:
    RippleSprite(SpriteFrame frame, int columns, int rows) : Sprite(std::move(frame)), columns_(columns), rows_(rows) {}

    // An action for a `RippleSprite`: every point sways `waves` times, `amplitude` units each way.
    static Action ripple(float seconds, int waves, float amplitude);

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    Vec2 swayed(int column, int row) const;

    int columns_;
    int rows_;
    float phase_ = 0.f;
    float amplitude_ = 0.f;
};

}  // namespace engine
