#pragma once

#include <memory>
#include <optional>
#include <string>

#include <librsvg/rsvg.h>

namespace bake {

// A parsed SVG document, with its viewport at the origin. What the renderer refuses throws a ValueError.
class SvgDocument {
public:
    SvgDocument(const std::string& svg, double width, double height);

    void draw(cairo_t* canvas) const;
    // The box around an element's fill and stroke; nothing when it has neither.
    std::optional<RsvgRectangle> inkOf(const std::string& id) const;

private:
    std::unique_ptr<RsvgHandle, void (*)(void*)> handle_{nullptr, g_object_unref};
    RsvgRectangle viewport_;
};

}  // namespace bake
