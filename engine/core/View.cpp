#include "engine/core/View.h"

#include <algorithm>

namespace engine {

float View::pixelsPerUnit() const {
    return std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Size View::visibleSize() const {
    // The uncropped axis keeps the design length exactly, which dividing by the scale would not.
    const double frameWidth = frameSize_.width, frameHeight = frameSize_.height;
    if (frameWidth * designSize_.height >= frameHeight * designSize_.width) {
        return {designSize_.width, static_cast<float>(designSize_.width * frameHeight / frameWidth)};
    }
    return {static_cast<float>(designSize_.height * frameWidth / frameHeight), designSize_.height};
}

Vec2 View::toDesign(Vec2 pixel) const {
    return visibleOrigin() + Vec2{pixel.x, frameSize_.height - pixel.y} / pixelsPerUnit();
}

}  // namespace engine
