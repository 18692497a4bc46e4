#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A sprite that shows only a part of its picture: a slice swept from twelve o'clock, or a bar.
class ProgressTimer : public Sprite {
public:
    enum class Fill { Clockwise, CounterClockwise, Rightward, Leftward, Upward, Downward };

    ProgressTimer(SpriteFrame frame, Fill fill) : Sprite(std::move(frame)), fill_(fill) {}

    float percent() const { return percent_; }
    // Kept within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    // A fan around its first point, in fractions of the picture.
    std::vector<Vec2> shownShape() const;

    Fill fill_;
    float percent_ = 0.f;
};

}  // namespace engine
