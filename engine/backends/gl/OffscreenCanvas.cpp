/*
 * Draws into a hidden window's framebuffer and reads it back as an image with the top row first.
 */
#include "engine/backends/gl/OffscreenCanvas.h"

#include <algorithm>

namespace engine {

// The window is declared before the renderer, so a context is current when the renderer is made.
OffscreenCanvas::OffscreenCanvas(Size pixels) : size_(pixels), window_("", pixels, GlWindow::Kind::Offscreen) {}

void OffscreenCanvas::draw(const DrawList& list) {
    renderer_.draw(list, {{}, size_});
    glFinish();
}

Image OffscreenCanvas::pixels() const {
    Image image{static_cast<int>(size_.width), static_cast<int>(size_.height)};
    const std::ptrdiff_t pitch = image.width * 4;
    image.pixels.resize(static_cast<std::size_t>(pitch * image.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // OpenGL gives the bottom row first.
    const auto row = [&](int y) { return image.pixels.begin() + y * pitch; };
    // With 5 rows this swaps 0 with 4 and 1 with 3, and leaves 2.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

}  // namespace engine
