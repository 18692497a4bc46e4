#pragma once

#include <string>
#include <utility>

#include "engine/core/Geometry.h"

namespace engine {

// Fits the design rectangle to the window with no border: it covers the whole window, and what
// overflows on one axis is cropped evenly.
class View {
public:
    explicit View(Size frameSize) : frameSize_(frameSize), designSize_(frameSize) {}

    // The view's own name, which the game gives it. The window keeps the program's title.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    float pixelsPerUnit() const;
    Size visibleSize() const;
    Vec2 visibleOrigin() const { return (designSize_ - visibleSize()).centre(); }
    Rect visibleRect() const { return {visibleOrigin(), visibleSize()}; }

    // `pixel` counts from the window's top-left corner.
    Vec2 toDesign(Vec2 pixel) const;

private:
    std::string name_;
    Size frameSize_;
    Size designSize_;
};

View& view();

}  // namespace engine
