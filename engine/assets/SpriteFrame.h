#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

// A rectangle of a texture. It keeps the texture alive, whatever the caches drop.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    // In design units, from the texture's top-left corner.
    Rect rect;
    // The frame's name in its sheet, or the path of its file.
    std::string name;

    explicit operator bool() const { return texture != nullptr; }
    // `rect` in fractions of the texture.
    Rect uv() const;
    // A part of this frame, given from the frame's own top-left corner.
    SpriteFrame part(const Rect& area) const;

    // Both give an empty frame, and report the miss, when there is no such picture.
    static SpriteFrame fromFile(std::string_view path);
    static SpriteFrame named(std::string_view frameName);
};

}  // namespace engine
