// Draws frames into memory with the same renderer as the window, on a machine that need have no display.
#pragma once

#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/gl/GlWindow.h"

namespace engine {

class OffscreenCanvas {
public:
    // Throws std::runtime_error when there is no OpenGL ES.
    explicit OffscreenCanvas(Size pixels);

    Size size() const { return size_; }
    // Returns when the drawing is finished.
    void draw(const DrawList& list);
    // Makes ready at once what the last drawing used and a window would prepare over the next frames.
    void finishPreparations() { renderer_.finishPreparations(); }
    Image pixels() const;

private:
    Size size_;
    GlWindow window_;
    GlRenderer renderer_;
};

}  // namespace engine
